#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

// A replay script: one command a line, read whole before anything runs, so a mistake on the last line costs
// nothing. Positions are in the 768 x 1024 design space with the origin at the bottom left.
namespace replay {

enum class Command { Wait, Down, Move, Up, Cancel, Tap, Glide, Pinch, Back, Pause, Resume, Banner, Shot, Mark };

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Step {
    Command command = Command::Wait;
    int line = 0;
    double seconds = 0;  // wait
    Point at;            // down, move, tap, glide; finger 0 of a pinch
    Point second;        // finger 1 of a pinch
    int finger = 0;      // down, move, up
    int moves = 0;       // glide
    std::string text;    // banner, shot, mark
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Throws ScriptError naming the first bad line.
std::vector<Step> parseScript(std::istream& in);

}  // namespace replay
