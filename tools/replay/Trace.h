#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// The replay's trace: one line an event, "SECONDS KIND TEXT", on simulated time. Seconds come from the frame count,
// so the same script always prints the same times.
namespace replay {

class Trace {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Trace(std::ostream& out) : out_(out) {}

    void setFrame(uint64_t frame) { frame_ = frame; }
    uint64_t frame() const { return frame_; }

    // Line breaks in the text become blanks, and trailing ones go: an event is one line whatever the game logs.
    void write(std::string_view kind, std::string_view text);
    void error(std::string_view text) { write("error", text); }
    bool sawError() const { return errors_ > 0; }

private:
    std::ostream& out_;
    uint64_t frame_ = 0;
    int errors_ = 0;
};

}  // namespace replay
