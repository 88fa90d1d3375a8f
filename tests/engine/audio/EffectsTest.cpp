/*
 * Plays short sounds through the engine on a loopback device and judges the result from the mixed
 * samples. Each test starts or changes sounds, lets listen() render the next stretch while calling
 * update(), then measures one pitch with toneLevel() or overall loudness with rms(). The 440 and
 * 1225 Hz files can be told apart inside one mix. Time moves on only inside listen(), so its
 * calls, even those whose result is dropped, set the timing.
 */
#include "tests/engine/audio/Ear.h"

namespace velmora::test {
namespace {

using Effects = Ear;

TEST_F(Effects, TwoOverlappingEffectsAreBothHeard) {
    engine->playEffect("tone-440.mp3");
    engine->playEffect("tone-1225.mp3");
    const std::vector<float> mix = listen(0.3);
    // The first 4410 samples (0.1 s) are cut off, so the start of the sounds does not blur the
    // levels. 800 Hz is a pitch nobody plays: a level there would mean distortion.
    const std::vector<float> middle(mix.begin() + kRate / 10, mix.end());
    EXPECT_GT(toneLevel(middle, 440), 0.1);
    EXPECT_GT(toneLevel(middle, 1225), 0.1);
    EXPECT_LT(toneLevel(middle, 800), 0.01);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Effects, OneShotEndsAndLoopGoesOnUntilStoppedById) {
    engine->playEffect("tone-1225.mp3");
    const SoundId loop = engine->playEffect("tone-440.mp3", true);
    listen(0.6);  // well past the 0.4 s both files last
    const std::vector<float> later = listen(0.4);
    EXPECT_GT(toneLevel(later, 440), 0.1);
    EXPECT_LT(toneLevel(later, 1225), 0.01);

    engine->stopEffect(loop);
    listen(0.05);
    EXPECT_LT(rms(listen(0.2)), 1e-4);
}

TEST_F(Effects, IdsCountUpAndStoppingZeroOrAFinishedIdTouchesNothingElse) {
    const SoundId first = engine->playEffect("tone-1225.mp3");
    listen(0.5);
    const SoundId loop = engine->playEffect("tone-440.mp3", true);
    // The table has no such file, yet the failed start still uses up id 3, and the next play gets
    // 4.
    const SoundId third = engine->playEffect("missing.mp3");
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(loop, 2u);
    EXPECT_EQ(third, 3u);

    engine->stopEffect(0);
    engine->stopEffect(first);
    engine->stopEffect(third);
    engine->stopEffect(99);
    EXPECT_GT(toneLevel(listen(0.2), 440), 0.1);

    engine->stopEffect(loop);
    EXPECT_EQ(engine->playEffect("tone-440.mp3"), 4u);
}

TEST_F(Effects, VolumeScalesPlayingAndLaterEffects) {
    engine->playEffect("tone-440.mp3", true);
    listen(0.1);
    const double full = rms(listen(0.2));
    engine->setEffectsVolume(0.5f);
    listen(0.05);
    const double half = rms(listen(0.2));
    EXPECT_NEAR(half / full, 0.5, 0.03);

    engine->stopAllEffects();
    // Set before the play, so this checks that a new effect starts at the current volume.
    engine->setEffectsVolume(0.0f);
    engine->playEffect("tone-1225.mp3");
    EXPECT_LT(rms(listen(0.2)), 1e-4);
}

TEST_F(Effects, PauseAllSilencesAndResumeCarriesOnWhereItWas) {
    engine->playEffect("tone-440.mp3");
    listen(0.1);
    engine->pauseAllEffects();
    listen(0.02);
    // The silent stretch is longer than the whole 0.4 s tone. Had the pause merely muted it,
    // nothing would be left to resume.
    EXPECT_LT(rms(listen(0.5)), 1e-4);

    engine->resumeAllEffects();
    // 0.3 s of the 0.4 s tone were left when it paused, so it is heard again and then ends.
    EXPECT_GT(toneLevel(listen(0.2), 440), 0.1);
    listen(0.15);
    EXPECT_LT(rms(listen(0.1)), 1e-4);
}

TEST_F(Effects, StopAllAndUnloadSilenceEverythingAndAReloadPlaysAgain) {
    engine->preloadEffect("tone-440.mp3");
    engine->playEffect("tone-440.mp3", true);
    engine->playEffect("tone-1225.mp3", true);
    listen(0.1);
    // Unloading also stops the loop playing from that file; the other loop goes on.
    engine->unloadEffect("tone-440.mp3");
    listen(0.02);
    const std::vector<float> rest = listen(0.2);
    EXPECT_LT(toneLevel(rest, 440), 0.01);
    EXPECT_GT(toneLevel(rest, 1225), 0.1);

    engine->stopAllEffects();
    listen(0.02);
    EXPECT_LT(rms(listen(0.2)), 1e-4);
    engine->playEffect("tone-440.mp3");
    EXPECT_GT(toneLevel(listen(0.2), 440), 0.1);
}

TEST_F(Effects, ManyMoreEffectsThanVoicesStillPlayTheNewest) {
    const SoundId loop = engine->playEffect("tone-440.mp3", true);
    // No listen() in between, so all the starts pile up with no update() to free finished voices.
    // The ids still count each one: 1 loop + 100 + 1 = 102.
    for (int i = 0; i < 100; ++i) engine->playEffect("tone-1225.mp3");
    EXPECT_EQ(engine->playEffect("tone-1225.mp3"), 102u);
    const std::vector<float> mix = listen(0.2);
    EXPECT_GT(toneLevel(mix, 1225), 0.1);
    EXPECT_GT(toneLevel(mix, 440), 0.1) << "a looping sound must outlive a crowd of one-shots";
    engine->stopEffect(loop);
}

TEST_F(Effects, ObserverHearsEveryStart) {
    std::vector<std::string> trace;
    engine->setObserver([&](SoundStart kind, const std::string& name) {
        trace.push_back((kind == SoundStart::Music ? "music " : "sound ") + name);
    });
    engine->playEffect("tone-440.mp3");
    engine->playMusic("loop-490.mp3");
    engine->playEffect("missing.mp3");
    EXPECT_EQ(trace, (std::vector<std::string>{"sound tone-440.mp3", "music loop-490.mp3", "sound missing.mp3"}));
}

}  // namespace
}  // namespace velmora::test
