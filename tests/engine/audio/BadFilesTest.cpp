#include <random>

#include "tests/engine/audio/Ear.h"

namespace velmora::test {
namespace {

using BadFiles = Ear;

struct Damage {
    const char* what;
    Bytes (*make)(const Bytes& good);
};

const Damage kDamage[] = {
    {"empty", [](const Bytes&) { return Bytes{}; }},
    {"text", [](const Bytes&) { return Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'}; }},
    {"noise",
     [](const Bytes& good) {
         Bytes bad = good;
         std::mt19937 random(7);
         for (auto& byte : bad) byte = static_cast<std::uint8_t>(random());
         return bad;
     }},
    {"scrambled middle",
     [](const Bytes& good) {
         Bytes bad = good;
         for (std::size_t i = bad.size() / 3; i < bad.size() * 2 / 3; ++i) bad[i] = static_cast<std::uint8_t>(i * 131);
         return bad;
     }},
};

// Each damaged file, as an effect and as looping music: one error line for each use, naming it, the same ids
// as ever, and the game carries on with its good sounds.
TEST_F(BadFiles, OneErrorLineNamesTheFileAndPlayGoesOn) {
    const Bytes good = fixture("loop-490.mp3");
    for (const Damage& damage : kDamage) {
        SCOPED_TRACE(damage.what);
        const std::string name = std::string(damage.what) + ".mp3";
        assets[name] = damage.make(good);
        errors.clear();

        const SoundId id = engine->playEffect(name);
        engine->playEffect(name);
        engine->playMusic(name);
        listen(1.2);  // past a loop of what is left
        ASSERT_EQ(errors.size(), 2u) << "one line for the effect, one for the music";
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find(name), std::string::npos) << errors[1];

        engine->stopMusic();
        EXPECT_EQ(engine->playEffect("tone-440.mp3"), id + 2);
        EXPECT_GT(toneLevel(listen(0.2), 440), 0.1);
        engine->stopAllEffects();
    }
}

// A file cut off anywhere, even a frame into its audio, is reported; looping what is left of it neither hangs nor
// reports again.
TEST_F(BadFiles, EveryCutOffPointIsReportedOnce) {
    const Bytes good = fixture("loop-490.mp3");
    for (std::size_t size = 0; size < good.size(); size += 11) {
        SCOPED_TRACE(size);
        assets["cut.mp3"] = Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        errors.clear();
        engine->unloadEffect("cut.mp3");
        engine->playEffect("cut.mp3");
        engine->playMusic("cut.mp3");
        listen(0.05);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].rfind("cannot decode cut.mp3: ", 0), 0u) << errors[0];
    }
}

TEST_F(BadFiles, AMissingFileIsNamedAndAnsweredLikeAnyOther) {
    const SoundId id = engine->playEffect("gone.mp3", true);
    engine->stopEffect(id);
    engine->playMusic("gone music.mp3");
    EXPECT_FALSE(engine->isMusicPlaying());
    EXPECT_EQ(errors, (std::vector<std::string>{"cannot load gone.mp3", "cannot load gone music.mp3"}));
}

}  // namespace
}  // namespace velmora::test
