// Children mash the screen: every scene, reached by its normal taps, takes seeded taps, drags, two fingers, pinches,
// cancels, back keys, pauses and banners, and can still be left by the back key afterwards. The long run is
// soak.py beside this file; here a short, fixed sample of it keeps every build honest.

#include <gtest/gtest.h>

#include "hosts/probe/Programs.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::fs::path;

// A sanitized build on a busy machine is slow, so the sample gets longer than a program's usual minute.
probe::Ran python(const std::vector<std::string>& args, const path& dir, const std::string& input = {}) {
    std::vector<std::string> command = {VELMORA_PYTHON};
    command.insert(command.end(), args.begin(), args.end());
    probe::Program program(command, probe::environmentWith({}), dir, input);
    probe::Ran ran;
    ran.status = program.wait(std::chrono::minutes(4));
    ran.out = program.out();
    ran.err = program.err();
    return ran;
}

std::string script(const char* name) {
    return (path(VELMORA_STURDY_SCRIPTS) / name).string();
}

class MashedScene : public testing::TestWithParam<const char*> {
protected:
    probe::ScratchDir dir_{"sturdy"};
};

// Two seeds of one round each; the second draws every frame on a small surface, so that drawing whatever the mashing
// left is tried too.
TEST_P(MashedScene, SurvivesAndCanBeLeft) {
    probe::Ran ran = python({script("soak.py"), VELMORA_REPLAY, "--scenes", GetParam(), "--events", "400", "--rounds",
                             "1", "--events-total", "800", "--jobs", "2", "--draw-every", "2", "--draw-window",
                             "120x200", "--keep", (dir_ / "failed").string()},
                            dir_.path());
    EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
    EXPECT_NE(ran.out.find(" 0 failing runs"), std::string::npos) << ran.out << ran.err;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MashedScene,
                         testing::Values("title", "story", "board", "spa", "makeup", "nails", "dressup", "photo"));

// The checker itself must fail a run that went wrong, or the sample above proves nothing.
struct BadRun {
    const char* what;
    const char* trace;
    const char* expected;
};

const BadRun kBadRuns[] = {
    {"a level the back key could not leave",
     "0.000 mark enter 1\n1.0 host sendScreen Velmora : Spa\n2.0 mark mash 1\n3.0 mark leave 1\n9.0 mark out 1\n",
     "did not take Velmora : Spa to the board"},
    {"a GL error",
     "0.000 mark enter 1\n1.0 host sendScreen Velmora : Spa\n2.0 mark mash 1\n2.5 error GL error 0x0502\n",
     "error: GL error 0x0502"},
    {"a run that stopped in the middle", "0.000 mark enter 1\n1.0 host sendScreen Velmora : Spa\n2.0 mark mash 1\n",
     "the run stopped before its way out ended"},
    {"a round that never reached the scene",
     "0.000 mark enter 1\n1.0 host sendScreen Velmora : LevelScreen\n2.0 mark mash 1\n3.0 mark leave 1\n"
     "5.0 host sendScreen Velmora : MainScreen\n9.0 mark out 1\n",
     "Velmora : Spa was not showing"},
};

TEST(MashChecker, FailsRunsThatWentWrongAndPassesOneThatDidNot) {
    probe::ScratchDir dir("sturdy-check");
    std::ofstream(dir / "script") << "mark mash 1\ntap 1 2\nglide 3 4 5\nmark leave 1\nback\n";
    for (const BadRun& bad : kBadRuns) {
        probe::Ran ran = python({script("check.py"), "spa", (dir / "script").string()}, dir.path(), bad.trace);
        EXPECT_NE(ran.out.find(bad.expected), std::string::npos) << bad.what << "\n" << ran.out << ran.err;
    }
    probe::Ran good =
        python({script("check.py"), "spa", (dir / "script").string()}, dir.path(),
               "0.000 mark enter 1\n1.0 host sendScreen Velmora : Spa\n2.0 mark mash 1\n"
               "2.1 error banner height \"abc\" is out of range; the screen keeps its scale\n3.0 mark leave 1\n"
               "4.0 host sendScreen Velmora : LevelScreen\n6.0 host sendScreen Velmora : MainScreen\n9.0 mark out 1\n");
    EXPECT_EQ(good.out, "7 mashed events\n") << good.err;
}

}  // namespace

#endif
