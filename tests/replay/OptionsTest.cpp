/*
 * Runs command lines through parseOptions and checks its two outcomes. Either the options are
 * filled in, or they are absent and a status says how the program should end: 0 after help, 2
 * after a mistake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/replay/Options.h"

namespace {

// Puts a program name in front, since parseOptions takes its arguments as main does, with the
// first entry not an option.
replay::ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora-replay");
    return replay::parseOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(ReplayOptions, DefaultsAndEveryOption) {
    auto plain = parse({"-"});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->script, "-");
    EXPECT_EQ(plain.options->width, 600);
    EXPECT_EQ(plain.options->height, 1000);
    EXPECT_FALSE(plain.options->drawEveryFrame);
    EXPECT_TRUE(plain.options->data.empty());

    auto full = parse({"--data", "/tmp/d", "--assets", "a", "--seed", "42", "--window", "768x1024", "--draw", "s.txt"});
    ASSERT_TRUE(full.options);
    EXPECT_EQ(full.options->data, "/tmp/d");
    EXPECT_EQ(full.options->assets, "a");
    EXPECT_EQ(full.options->seed, 42u);
    EXPECT_EQ(full.options->width, 768);
    EXPECT_EQ(full.options->height, 1024);
    EXPECT_TRUE(full.options->drawEveryFrame);
    EXPECT_EQ(full.options->script, "s.txt");
}

TEST(ReplayOptions, MistakesStopWithStatusTwo) {
    // In order: no script, no height, a zero side, a third side, a side too large, a seed that is
    // no number, an unknown option, two scripts.
    const std::vector<std::vector<const char*>> bad = {
        {},
        {"--window", "600", "s"},
        {"--window", "0x100", "s"},
        {"--window", "600x1000x2", "s"},
        {"--window", "99999x100", "s"},
        {"--seed", "minus", "s"},
        {"--frames", "s"},
        {"a", "b"},
    };
    for (const auto& args : bad) {
        // Keeps the expected complaints out of the test's output. Each capture must be closed
        // before the next begins, as googletest allows one at a time.
        testing::internal::CaptureStderr();
        auto parsed = parse(args);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.status, 2) << (args.empty() ? "(none)" : args[0]);
    }
}

TEST(ReplayOptions, HelpIsNotAMistake) {
    testing::internal::CaptureStdout();
    auto parsed = parse({"--help"});
    std::string help = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.status, 0);
    EXPECT_NE(help.find("--window"), std::string::npos);
}
