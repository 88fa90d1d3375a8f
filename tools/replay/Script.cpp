/*
 * Turns script text into a list of steps, using a table that gives each command its argument
 * letters. parseScript takes the stream line by line and hands each line that holds a command to
 * parseLine, which looks up the name and walks its letters, pulling one value after another from a
 * LineReader. The reader consumes the line from the left, so values must be read in table order.
 * Any mistake throws ScriptError, so a caller gets the whole list or nothing.
 */
#include "tools/replay/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace replay {
namespace {

// What follows a command's name: a letter per argument, '?' before one that may be left out, 'T' for the rest of
// the line. S seconds, X and Y a position, F a finger, N a count.
struct Syntax {
    const char* name;
    Command command;
    const char* arguments;
};

// A new argument letter also needs a case in parseLine. '?' works only at the end of a list, since
// an argument counts as left out when the line has run out.
constexpr Syntax kCommands[] = {
    {"wait", Command::Wait, "S"},     {"down", Command::Down, "XY?F"},   {"move", Command::Move, "XY?F"},
    {"up", Command::Up, "?F"},        {"cancel", Command::Cancel, ""},   {"tap", Command::Tap, "XY"},
    {"glide", Command::Glide, "XYN"}, {"pinch", Command::Pinch, "XYXY"}, {"back", Command::Back, ""},
    {"pause", Command::Pause, ""},    {"resume", Command::Resume, ""},   {"banner", Command::Banner, "T"},
    {"shot", Command::Shot, "T"},     {"mark", Command::Mark, "T"},
};

// A wait longer than a day of play is a typing mistake, not a test.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr int kMostGlideMoves = 100000;

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& rest) {
    // Trimming first means an empty word comes back only when nothing is left, which callers
    // report as missing.
    rest = trim(rest);
    size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Holds views into the caller's line, so it must not outlive that text.
class LineReader {
public:
    LineReader(int line, std::string_view name, std::string_view rest) : line_(line), name_(name), rest_(rest) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ScriptError(line_, std::string(name_) + ": " + what);
    }

    bool atEnd() const { return trim(rest_).empty(); }
    // Emptying rest_ makes atEnd() true afterwards, so text taken by 'T' isn't reported as left
    // over.
    std::string rest() { return std::string(trim(std::exchange(rest_, {}))); }

    double number(const char* what) {
        std::string_view word = nextWord(rest_);
        if (word.empty()) fail(std::string("missing ") + what);
        double value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it can't use, so the end check is what rejects
        // "1.5s". It also accepts "inf" and "nan", hence isfinite.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            fail(std::string("bad ") + what + " '" + std::string(word) + "'");
        }
        return value;
    }

    long whole(const char* what) {
        std::string_view word = nextWord(rest_);
        if (word.empty()) fail(std::string("missing ") + what);
        long value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size()) {
            fail(std::string("bad ") + what + " '" + std::string(word) + "'");
        }
        return value;
    }

    Point point() {
        // Separate statements fix the order: X is consumed before Y.
        float x = static_cast<float>(number("X"));
        float y = static_cast<float>(number("Y"));
        return {x, y};
    }

private:
    int line_;
    std::string_view name_;
    std::string_view rest_;
};

Step parseLine(int line, std::string_view text) {
    std::string_view rest = text;
    std::string_view name = nextWord(rest);
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kCommands) {
        if (name == s.name) syntax = &s;
    }
    if (syntax == nullptr) throw ScriptError(line, "unknown command '" + std::string(name) + "'");

    LineReader reader(line, name, rest);
    Step step;
    step.command = syntax->command;
    step.line = line;
    int points = 0;
    for (const char* a = syntax->arguments; *a != '\0'; ++a) {
        bool optional = *a == '?';
        if (optional) ++a;
        // "down 10 20" ends here with finger still 0, while "down 10 20 1" goes on to read 1.
        if (optional && reader.atEnd()) continue;
        switch (*a) {
            case 'S':
                step.seconds = reader.number("seconds");
                if (step.seconds < 0 || step.seconds > kLongestWait) reader.fail("seconds out of range");
                break;
            // "pinch 1 2 3 4" comes here twice: 1,2 goes to at and 3,4 to second.
            case 'X':
                (points++ == 0 ? step.at : step.second) = reader.point();
                ++a;  // the Y that goes with it
                break;
            case 'F': {
                long finger = reader.whole("finger");
                if (finger != 0 && finger != 1) reader.fail("the finger is 0 or 1");
                step.finger = static_cast<int>(finger);
                break;
            }
            case 'N': {
                long moves = reader.whole("count");
                // Checked while still a long, so the narrowing to int can't change the value.
                if (moves < 1 || moves > kMostGlideMoves) reader.fail("count out of range");
                step.moves = static_cast<int>(moves);
                break;
            }
            case 'T':
                step.text = reader.rest();
                break;
        }
    }
    if (!reader.atEnd()) reader.fail("unexpected '" + reader.rest() + "'");
    // 'T' accepts an empty rest, so banner and mark may stand alone, but a shot needs its name.
    if (step.command == Command::Shot && step.text.empty()) reader.fail("missing file name");
    return step;
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

std::vector<Step> parseScript(std::istream& in) {
    std::vector<Step> steps;
    std::string raw;
    // Counts blank and comment lines too, so reported numbers match the file.
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string_view text = trim(raw);
        if (text.empty() || text.front() == '#') continue;
        steps.push_back(parseLine(line, text));
    }
    if (in.bad()) throw ScriptError(0, "cannot read the script");
    return steps;
}

}  // namespace replay
