#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace velmora {

// Decodes an MP3 held in memory into signed 16-bit PCM, a piece at a time, so music can stream from a file
// that is never decoded whole. The bytes are borrowed and must outlive the decoder. Damage never throws or
// hangs: the pass ends where the damage is, and problem() says what went wrong, in words fit for a log line.
class Mp3Decoder {
public:
    explicit Mp3Decoder(std::span<const std::uint8_t> bytes);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // False when the bytes are not MP3 audio at all; problem() then says why.
    bool opened() const { return opened_; }
    // The first thing found wrong with the file, or empty.
    const std::string& problem() const { return problem_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Fills `out` with interleaved samples and returns the number of frames written: fewer than asked only at the
    // end of the stream or on damage. The stream's end is checked against the length its header promises, so a
    // cut-off file is reported rather than passed off as a short one.
    std::size_t read(std::span<std::int16_t> out);
    bool ended() const { return ended_; }

    // Back to the first sample, for gap-free looping: the encoder's lead-in and padding stay trimmed.
    bool rewind();
    // Frames decoded since the start or the last rewind.
    long long framesDecoded() const { return framesDecoded_; }

    // Decodes everything that is left.
    std::vector<std::int16_t> readAll();

    // Where the decoder reads from; only its own reader functions touch it.
    struct Source {
        std::span<const std::uint8_t> bytes;
        std::size_t position = 0;
    };

private:
    bool open();
    void note(std::string problem);
    void stopAt(std::string problem);
    void finish();
    bool sameFormat();

    Source source_;
    mpg123_handle_struct* handle_ = nullptr;
    std::string problem_;
    bool opened_ = false;
    int sampleRate_ = 0;
    int channels_ = 0;
    long long framesDecoded_ = 0;
    long long framesPromised_ = -1;
    bool ended_ = false;
};

}  // namespace velmora
