/*
 * Runs the engine with a null device and checks that ids, volumes, music state and error lines
 * come out as they would with sound.
 */
#include "tests/engine/audio/Ear.h"

namespace velmora::test {
namespace {

// No device: nothing is heard, but the game gets the same answers and the same error lines.
TEST(SilentAudio, AnswersAsIfItPlayed) {
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    AudioEngine engine({[](const std::string& name) -> std::optional<Bytes> {
                            if (name == "bad.mp3") return Bytes{1, 2, 3};
                            if (name == "music.mp3") return fixture("loop-490.mp3");
                            return std::nullopt;
                        },
                        [&](LogLevel level, std::string_view line) {
                            (level == LogLevel::Error ? errors : notes).emplace_back(line);
                        }},
                       nullptr);
    EXPECT_TRUE(engine.silent());
    EXPECT_EQ(notes.size(), 1u);

    EXPECT_EQ(engine.playEffect("bad.mp3"), 1u);
    EXPECT_EQ(engine.playEffect("bad.mp3", true), 2u);
    engine.stopEffect(2);
    engine.pauseAllEffects();
    engine.resumeAllEffects();
    // Volumes are clamped to 0..1: 3.0 reads back as 1.0, and -1.0 below as 0.0.
    engine.setEffectsVolume(3.0f);
    EXPECT_EQ(engine.effectsVolume(), 1.0f);
    engine.setMusicVolume(-1.0f);
    EXPECT_EQ(engine.musicVolume(), 0.0f);
    engine.playMusic("missing.mp3");
    EXPECT_FALSE(engine.isMusicPlaying());
    engine.update();
    EXPECT_EQ(engine.playEffect("missing.mp3"), 3u);
    engine.playMusic("music.mp3");
    engine.pauseMusic();
    EXPECT_FALSE(engine.isMusicPlaying());
    engine.resumeMusic();
    EXPECT_TRUE(engine.isMusicPlaying());
    // The second play of bad.mp3 adds no line, since errors[1] already names missing.mp3. The
    // missing file is asked for twice, as music and as an effect, and stopping, pausing or
    // updating in silence logs no error.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("cannot decode bad.mp3", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "cannot load missing.mp3");
}

}  // namespace
}  // namespace velmora::test
