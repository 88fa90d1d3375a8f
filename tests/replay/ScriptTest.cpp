/*
 * Parses script text from memory and checks the steps, or the error, that come out. Each command
 * line becomes one Step carrying its arguments and its line number. Comments and blank lines give
 * no step but are still counted, so numbers match what an editor shows. The first line that cannot
 * be read ends the parse with a ScriptError.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/replay/Script.h"

using replay::Command;
using replay::parseScript;
using replay::ScriptError;
using replay::Step;

namespace {

std::vector<Step> parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

// Gives -1 when the script is accepted, which no expected line can equal, since lines count from
// 1.
int badLine(const std::string& text) {
    try {
        parse(text);
    } catch (const ScriptError& e) {
        return e.line();
    }
    return -1;
}

}  // namespace

TEST(ReplayScript, ReadsEveryCommandWithItsArguments) {
    auto steps = parse(
        "# a player's first minute\n"
        "wait 1.5\n"
        "down 384 512\n"
        "move 10.5 -3 1\n"
        "\n"
        "   up 1  \r\n"
        "cancel\n"
        "tap 100 200\n"
        "glide 700 900 12\n"
        "pinch 1 2 3 4\n"
        "back\npause\nresume\n"
        "banner 89\n"
        "shot out/title screen.png\n"
        "mark   after the  story \n");
    ASSERT_EQ(steps.size(), 14u);
    EXPECT_EQ(steps[0].command, Command::Wait);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 1.5);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].at, (replay::Point{384, 512}));
    // The finger may be left out and is then 0; the move on the next line names finger 1.
    EXPECT_EQ(steps[1].finger, 0);
    EXPECT_EQ(steps[2].at, (replay::Point{10.5f, -3}));
    EXPECT_EQ(steps[2].finger, 1);
    EXPECT_EQ(steps[3].command, Command::Up);
    EXPECT_EQ(steps[3].finger, 1);
    EXPECT_EQ(steps[3].line, 6);
    EXPECT_EQ(steps[4].command, Command::Cancel);
    EXPECT_EQ(steps[5].command, Command::Tap);
    EXPECT_EQ(steps[6].moves, 12);
    EXPECT_EQ(steps[7].at, (replay::Point{1, 2}));
    EXPECT_EQ(steps[7].second, (replay::Point{3, 4}));
    EXPECT_EQ(steps[8].command, Command::Back);
    EXPECT_EQ(steps[10].command, Command::Resume);
    EXPECT_EQ(steps[11].text, "89");
    EXPECT_EQ(steps[12].text, "out/title screen.png");
    // A text argument runs to the end of the line: blanks at its ends go, the double blank inside
    // stays.
    EXPECT_EQ(steps[13].text, "after the  story");
}

TEST(ReplayScript, NamesTheFirstBadLine) {
    struct Case {
        const char* script;
        int line;
    };
    // Numbers must be whole words in range: "1s", "nan", a negative wait, half a finger and a
    // glide of 0 moves are refused. So are missing or surplus arguments and a capital letter in a
    // command.
    const Case cases[] = {
        {"jump 1 2", 1},         {"wait 1\nwait", 2}, {"wait -1", 1},      {"wait nan", 1},  {"wait 1s", 1},
        {"down 1", 1},           {"down 1 2 2", 1},   {"down 1 2 0 7", 1}, {"move x 2", 1},  {"up 0.5", 1},
        {"cancel now", 1},       {"tap 1 2 3", 1},    {"glide 1 2 0", 1},  {"glide 1 2", 1}, {"pinch 1 2 3", 1},
        {"# fine\n\nback 1", 3}, {"shot", 1},         {"Wait 1", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(badLine(c.script), c.line) << c.script;
}

TEST(ReplayScript, ErrorMessageCarriesTheLineNumber) {
    try {
        parse("wait 1\n\ntap 1\n");
        FAIL() << "a tap without Y was accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "line 3: tap: missing Y");
    }
}

TEST(ReplayScript, EmptyScriptAndTextWithoutArgumentsAreFine) {
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("# nothing\n\n").empty());
    // Mark and banner may stand without text, unlike shot, which needs a file name. The last line
    // needs no line break.
    auto steps = parse("mark\nbanner");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, "");
}
