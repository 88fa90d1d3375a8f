/*
 * Checks the trace's line format: the time worked out from the frame number, then the kind of
 * event, then its text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/replay/Trace.h"

TEST(ReplayTrace, TimesComeFromTheFrameCount) {
    std::ostringstream out;
    replay::Trace trace(out);
    // Frames over 60, rounded to thousandths: 61 gives 1.017 and 122 gives 2.033. The last row is
    // 25 hours, where the time must still be exact.
    const struct {
        uint64_t frame;
        const char* seconds;
    } cases[] = {{0, "0.000"},
                 {1, "0.017"},
                 {61, "1.017"},
                 {122, "2.033"},
                 {330, "5.500"},
                 {2400, "40.000"},
                 {60ull * 60 * 60 * 25, "90000.000"}};
    for (const auto& c : cases) {
        out.str("");
        trace.setFrame(c.frame);
        trace.write("mark", "x");
        EXPECT_EQ(out.str(), std::string(c.seconds) + " mark x\n");
    }
}

TEST(ReplayTrace, OneLineAnEventAndErrorsAreCounted) {
    std::ostringstream out;
    replay::Trace trace(out);
    trace.setFrame(60);
    // A break inside the text becomes a blank and those at the end are dropped, so an event never
    // spills onto a second line.
    trace.write("log", "two\nlines\r\n\n");
    trace.write("host", "sendScreen Velmora : MainScreen");
    EXPECT_FALSE(trace.sawError());
    trace.error("cannot load Menu.png");
    EXPECT_TRUE(trace.sawError());
    EXPECT_EQ(out.str(),
              "1.000 log two lines\n"
              "1.000 host sendScreen Velmora : MainScreen\n"
              "1.000 error cannot load Menu.png\n");
}
