#include <algorithm>

#include "tests/engine/audio/Ear.h"

namespace velmora::test {
namespace {

using Music = Ear;

// The biggest step between neighbouring samples: a click or a cut shows as a jump far above a sine's own slope.
double largestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double largest = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        largest = std::max(largest, double(std::abs(samples[i] - samples[i - 1])));
    return largest;
}

// A 0.5 s sine of whole periods, heard from its start: no stretch of it is quiet and no seam jumps.
void expectSeamless(const std::vector<float>& heard) {
    const std::size_t start = kRate / 20;  // past the fade-in of a starting source
    const std::size_t pass = kRate / 2;
    const double steady = rms(heard, pass / 4, pass / 2);
    ASSERT_GT(steady, 0.1);
    for (std::size_t at = start; at + 256 <= heard.size(); at += 128) {
        ASSERT_GT(rms(heard, at, 256), 0.8 * steady) << "a gap at sample " << at;
    }
    const double sineSlope = largestStep(heard, pass / 4, pass * 3 / 4);
    for (std::size_t seam = pass; seam < heard.size(); seam += pass) {
        EXPECT_LT(largestStep(heard, seam - 300, seam + 300), 1.5 * sineSlope) << "a click at the seam " << seam;
    }
}

// Mono at a constant bit rate, and stereo at a variable one as the game's music is made.
TEST_F(Music, LoopsWithoutAGapOrAClick) {
    for (const char* track : {"loop-490.mp3", "loop-490-stereo.mp3"}) {
        SCOPED_TRACE(track);
        engine->playMusic(track);
        expectSeamless(listen(1.6));  // the track three times over
        EXPECT_TRUE(engine->isMusicPlaying());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Music, PauseSilencesResumeCarriesOnAndStopEnds) {
    engine->playMusic("loop-490.mp3");
    listen(0.2);
    engine->pauseMusic();
    EXPECT_FALSE(engine->isMusicPlaying());
    listen(0.02);
    EXPECT_LT(rms(listen(1.0)), 1e-4);

    engine->resumeMusic();
    EXPECT_TRUE(engine->isMusicPlaying());
    EXPECT_GT(toneLevel(listen(0.8), 490), 0.1);

    engine->stopMusic();
    EXPECT_FALSE(engine->isMusicPlaying());
    listen(0.02);
    EXPECT_LT(rms(listen(0.2)), 1e-4);
    engine->resumeMusic();
    EXPECT_LT(rms(listen(0.2)), 1e-4);
}

TEST_F(Music, ALongStallStarvesTheMusicOnlyWhileItLasts) {
    engine->playMusic("loop-490.mp3");
    listen(0.1);
    listen(3.0, true);
    listen(0.1);
    EXPECT_GT(toneLevel(listen(1.0), 490), 0.1);
    EXPECT_TRUE(engine->isMusicPlaying());
}

TEST_F(Music, VolumeScalesTheMusicAndNotTheEffects) {
    engine->playMusic("loop-490.mp3");
    engine->playEffect("tone-1225.mp3", true);
    listen(0.1);
    const std::vector<float> before = listen(0.25);
    engine->setMusicVolume(0.25f);
    EXPECT_EQ(engine->musicVolume(), 0.25f);
    listen(0.05);
    const std::vector<float> after = listen(0.25);
    EXPECT_NEAR(toneLevel(after, 490) / toneLevel(before, 490), 0.25, 0.02);
    EXPECT_NEAR(toneLevel(after, 1225) / toneLevel(before, 1225), 1.0, 0.02);
}

TEST_F(Music, AOneOffTrackPlaysOutAndANewTrackReplacesTheOld) {
    engine->playMusic("loop-490.mp3", false);
    listen(0.7);
    EXPECT_FALSE(engine->isMusicPlaying());
    EXPECT_LT(rms(listen(0.2)), 1e-4);

    assets["other.mp3"] = fixture("tone-1225.mp3");
    engine->playMusic("loop-490.mp3");
    listen(0.1);
    engine->playMusic("other.mp3");
    listen(0.05);
    const std::vector<float> now = listen(0.3);
    EXPECT_GT(toneLevel(now, 1225), 0.1);
    EXPECT_LT(toneLevel(now, 490), 0.01);
}

}  // namespace
}  // namespace velmora::test
