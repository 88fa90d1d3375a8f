// Whole visits to the spa with velmora-replay: the real game, its pictures and its timing, played by touches alone.
// One visit takes the pages in order; the other takes them backwards, breaks treatments off and takes them up again.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "hosts/probe/Programs.h"

#ifdef VELMORA_REPLAY

namespace {

using probe::fs::path;

// Plays a script of touches through the replay program and judges the game by the trace it prints.
// The fixture's replay() runs the script and splits the trace into these records of time, kind and
// text; texts(), firstAt() and count() then search them. The checks common to both visits also
// need the scratch folder and the number of shots asked for, which replay() fills in, so it has to
// run first. All of this is built only where VELMORA_REPLAY is defined.
struct Line {
    double at;
    std::string kind;
    std::string text;
};

class SpaReplay : public testing::Test {
protected:
    // Runs the script with its pictures going to a scratch folder; the trace, line by line.
    std::vector<Line> replay(const std::string& script) {
        std::string text = probe::readFile(path(VELMORA_SPA_SCRIPTS) / script);
        // SHOTS in the script stands for the picture folder, which is known only once the scratch
        // folder exists.
        text = std::regex_replace(text, std::regex("SHOTS"), (dir_ / "shots").string());
        std::istringstream commands(text);
        // Searching backwards from position 0 matches only at the start of the line, and each
        // match adds 1. The total is compared later with the pictures found.
        for (std::string command; std::getline(commands, command);) shotsAsked_ += command.rfind("shot ", 0) == 0;
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the program reads it.
        std::ofstream(dir_ / "script") << text;
        probe::Ran ran = probe::run(
            {VELMORA_REPLAY, "--assets", std::string(VELMORA_SOURCE_DIR) + "/assets", (dir_ / "script").string()},
            probe::environmentWith({}), dir_.path());
        EXPECT_NE(ran.status, 2) << ran.err;  // errors in the trace are checked line by line
        std::vector<Line> lines;
        std::istringstream in(ran.out);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            Line parsed;
            fields >> parsed.at >> parsed.kind;
            // Takes the rest of the line, as sound names contain spaces. Skipping the blank first
            // matters because texts are compared exactly: "12.5 sound nice.mp3" gives 12.5,
            // "sound" and "nice.mp3".
            std::getline(fields >> std::ws, parsed.text);
            lines.push_back(parsed);
        }
        return lines;
    }

    static std::vector<std::string> texts(const std::vector<Line>& trace, const std::string& kind) {
        std::vector<std::string> found;
        for (const Line& line : trace) {
            if (line.kind == kind) found.push_back(line.text);
        }
        return found;
    }
    // Gives -1 when nothing matches, which is earlier than any moment in a visit, so callers have
    // to compare in a way that fails on it. A line exactly at `after` counts.
    static double firstAt(const std::vector<Line>& trace, const std::string& kind, const std::string& text,
                          double after = 0) {
        for (const Line& line : trace) {
            if (line.at >= after && line.kind == kind && line.text == text) return line.at;
        }
        return -1;
    }
    static int count(const std::vector<Line>& trace, const std::string& kind, const std::string& text) {
        return static_cast<int>(std::count_if(
            trace.begin(), trace.end(), [&](const Line& line) { return line.kind == kind && line.text == text; }));
    }

    // What every complete visit shows: sixteen counts in order, one celebration after the last, the praise in turn,
    // and every picture asked for.
    void expectSixteenCountedAndOneCelebration(const std::vector<Line>& trace) {
        // Comparing with an empty list, rather than checking its size, prints the errors
        // themselves on failure.
        EXPECT_EQ(texts(trace, "error"), std::vector<std::string>{});
        std::vector<std::string> counts;
        for (const std::string& text : texts(trace, "log")) {
            if (text.rfind("phasecomplete", 0) == 0) counts.push_back(text);
        }
        std::vector<std::string> expected;
        for (int n = 1; n <= 16; ++n) expected.push_back("phasecomplete" + std::to_string(n));
        // One comparison catches a count that is missing, repeated or out of turn.
        EXPECT_EQ(counts, expected);

        EXPECT_EQ(count(trace, "sound", "Tool Complete 2.mp3"), 1);
        EXPECT_EQ(count(trace, "sound", "wow my face loks beautiful thank you so much for your help.mp3"), 1);
        // Equal times are allowed, since the celebration may start in the same frame as the
        // sixteenth count.
        EXPECT_GE(firstAt(trace, "sound", "Tool Complete 2.mp3"), firstAt(trace, "log", "phasecomplete16"));

        static const std::vector<std::string> kPraise = {"favourite one.mp3", "lovely.mp3", "marvelous.mp3",
                                                         "nice.mp3",          "superb.mp3", "too good.mp3"};
        std::vector<std::string> praised;
        for (const std::string& sound : texts(trace, "sound")) {
            if (std::find(kPraise.begin(), kPraise.end(), sound) != kPraise.end()) praised.push_back(sound);
        }
        // Six voices take turns, so a seventh is needed to see the round begin again: index 6
        // gives 6 % 6 = 0, "favourite one.mp3".
        ASSERT_GE(praised.size(), 7u);
        for (size_t i = 0; i < praised.size(); ++i) EXPECT_EQ(praised[i], kPraise[i % kPraise.size()]) << i;

        int shots = 0;
        for (const auto& shot : probe::fs::directory_iterator(dir_ / "shots")) {
            EXPECT_EQ(velmora::Image::load(shot.path().string()).width(), 600) << shot.path();
            ++shots;
        }
        // Files are counted, not commands, so two shots saved under one name would fall short
        // here.
        EXPECT_EQ(shots, shotsAsked_);
    }

    probe::ScratchDir dir_{"spa-visit"};
    int shotsAsked_ = 0;
};

TEST_F(SpaReplay, EveryTreatmentInPageOrderCountsOnceAndTheLevelCelebratesOnce) {
    std::vector<Line> trace = replay("in_order.replay");
    expectSixteenCountedAndOneCelebration(trace);
    std::vector<std::string> screens;
    for (const std::string& call : texts(trace, "host")) {
        // "sendScreen " is 11 characters long; what follows is the screen's name.
        if (call.rfind("sendScreen ", 0) == 0) screens.push_back(call.substr(11));
    }
    // The next check reads the last entry but one, so a shorter list must end the test here.
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[screens.size() - 2], "Velmora : Spa");
    EXPECT_EQ(screens.back(), "Velmora : LevelScreen") << "the back key leads to the village";
}

TEST_F(SpaReplay, PagesBackwardsWithTreatmentsBrokenOffStillCountEachOnceAndCelebrateOnce) {
    std::vector<Line> trace = replay("other_order.replay");
    expectSixteenCountedAndOneCelebration(trace);

    // The fade is over after 1 s, but nothing answers until the intro voice has had 2.4 s more.
    double entered = firstAt(trace, "host", "sendScreen Velmora : Spa");
    // The script itself leaves these marks in the trace, around the stretch in which it touches
    // the screen and expects no answer.
    double deaf = firstAt(trace, "mark", "deaf"), awake = firstAt(trace, "mark", "awake");
    ASSERT_GT(entered, 0);
    EXPECT_NEAR(firstAt(trace, "sound", "my face is looking ugly i need a spa treatment.mp3") - entered, 1.5, 0.02);
    for (const Line& line : trace) {
        // The stretch runs from "deaf" up to, but not including, "awake"; a response at the very
        // moment of waking is allowed.
        if (line.at < deaf || line.at >= awake) continue;
        EXPECT_NE(line.text, "tap button.mp3") << line.at;
        EXPECT_EQ(line.text.find("Tool Entry"), std::string::npos) << line.at;
        EXPECT_EQ(line.text.find("sendScreen"), std::string::npos) << "the back key left at " << line.at;
    }
    // Stays -1 if no tap is ever heard, which makes the difference below negative and fails the
    // check.
    double firstTap = -1;
    for (const Line& line : trace) {
        if (line.at > entered && line.text == "tap button.mp3") {
            firstTap = line.at;
            break;
        }
    }
    // The intro voice starts 1.5 s after entry and holds the game for 2.4 s more: 1.5 + 2.4 = 3.9.
    EXPECT_GE(firstTap - entered, 3.9);

    // The page sounds go round in turn; the Menu button leads to the village at the end.
    std::vector<std::string> pageSounds;
    for (const std::string& sound : texts(trace, "sound")) {
        if (sound.rfind("Tool Entry & Exit ", 0) == 0) pageSounds.push_back(sound);
    }
    // Four sounds numbered from 1: index 3 expects "4", and index 4 expects "1" again.
    for (size_t i = 0; i < pageSounds.size(); ++i)
        EXPECT_EQ(pageSounds[i], "Tool Entry & Exit " + std::to_string(i % 4 + 1) + ".mp3") << i;
    double menu = firstAt(trace, "mark", "menu");
    // The search starts at the mark, so an earlier visit to the village cannot count. The strict
    // comparison also fails if the screen never came, as -1 is not above the mark.
    EXPECT_GT(firstAt(trace, "host", "sendScreen Velmora : LevelScreen", menu), menu);
}

}  // namespace

#endif
