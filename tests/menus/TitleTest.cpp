// The title as a child meets it: the intro, the gate that keeps early taps out, the two switches, share, Play and
// the letters.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Classes/menus/MainScreen.h"
#include "Classes/menus/StoryView.h"
#include "Classes/shell/Globals.h"
#include "MenusTest.h"
#include "engine/audio/AudioDevice.h"

namespace velmora {
namespace {

// Seconds from the start of the scene after which the tests expect the buttons to answer; a tap at
// 3 s is still ignored.
constexpr float kIntroEnds = 4.4f;

// The node's own box starts at its lower left corner, whatever its anchor. Mapping it through
// nodeToWorld brings in the position and scale of the node and its parents, so boxes of nodes with
// different parents can be compared.
Rect worldBox(const Node* node) {
    Size size = node->contentSize();
    return node->nodeToWorld().applyToBox({0, 0, size.width, size.height});
}

std::string pictureOf(const Sprite* sprite) {
    return sprite->texture()->debugName();
}

class Title : public test::MenusTest {
protected:
    MainScreen* enter() { return title = run<MainScreen>(&MainScreen::createScene); }
    MainScreen* title = nullptr;
};

TEST_F(Title, TheIntroZoomsOutKissesAndRollsTheButtonsToEvenlySpacedSpotsWhollyOnScreen) {
    enter();
    ASSERT_NE(title, nullptr);
    // Looked at after a single frame, so this is the state the zoom starts from.
    EXPECT_FLOAT_EQ(title->scaleX(), 2);
    EXPECT_EQ(title->anchor(), Vec2(0.8f, 0.8f));
    EXPECT_EQ(title->couple()->currentAnimation(1), nullptr) << "the couple waits for the zoom";

    wait(1.9f);
    ASSERT_NE(title->couple()->currentAnimation(1), nullptr);
    EXPECT_EQ(title->couple()->currentAnimation(1)->name, "Kiss");
    EXPECT_EQ(played("main screen.mp3"), 1);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "mainScreenTrue"), host.calls.end());

    wait(kIntroEnds - 1.9f);
    EXPECT_FLOAT_EQ(title->scaleX(), 1);
    EXPECT_FLOAT_EQ(title->scaleY(), 0.8f);
    for (int i = 1; i <= MainScreen::kLetterCount; ++i) EXPECT_FLOAT_EQ(title->letter(i)->scaleX(), 1) << i;

    Rect sound = worldBox(title->soundButton()), music = worldBox(title->musicButton()),
         share = worldBox(title->shareButton());
    // The design space is 768 by 1024, and a button rolled partly over an edge fails even if its
    // middle is inside.
    for (Rect box : {sound, music, share}) {
        EXPECT_GE(box.minX(), 0);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxX(), 768);
        EXPECT_LE(box.maxY(), 1024);
    }
    EXPECT_FLOAT_EQ(sound.midX(), share.midX());
    // Compares the two gaps between neighbouring middles: 100, 200 and 300 would pass, 100, 200
    // and 310 would not.
    EXPECT_NEAR(music.midY() - sound.midY(), share.midY() - music.midY(), 0.5f) << "evenly spaced";
    EXPECT_FALSE(sound.intersects(music));
    EXPECT_FALSE(music.intersects(share));
    EXPECT_FALSE(share.intersects(worldBox(title->playButton())));
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// Zoomed about the couple, the squeezed title must still reach the bottom edge, and the kiss that centres the anchor
// must not make the picture jump.
TEST_F(Title, TheZoomOutCoversTheScreenEveryFrameAndLandsWithoutAJump) {
    enter();
    Rect before = worldBox(title->background());
    // 130 frames are a little under 2.2 s, which takes the loop past the end of the zoom and the
    // start of the kiss.
    for (int frame = 1; frame <= 130; ++frame) {
        frames(1);
        Rect now = worldBox(title->background());
        // The background must reach past every edge; half a unit allows for rounding. ASSERT stops
        // at the first bad frame instead of reporting each one after it.
        ASSERT_LE(now.minY(), 0.5f) << "an empty band along the bottom, frame " << frame;
        ASSERT_GE(now.maxY(), 1023.5f) << frame;
        ASSERT_LE(now.minX(), 0.5f) << frame;
        ASSERT_GE(now.maxX(), 767.5f) << frame;
        // The zoom itself moves the lower edge a little each frame. The limit of 30 leaves room
        // for that and still catches a changed anchor whose shift is not made good.
        ASSERT_LT(std::abs(now.minY() - before.minY()), 30) << "the picture jumps, frame " << frame;
        before = now;
    }
    // Proves that the kiss began inside the loop; without it the check for a jump might have
    // passed with nothing to see.
    ASSERT_NE(title->couple()->currentAnimation(1), nullptr);
    EXPECT_NEAR(before.minY(), 0, 0.5f);
    EXPECT_NEAR(before.maxY(), 1024, 0.5f);
}

// Each drop splashes on open water, crown and ripple: not on the grassy bank, a lily pad or the couple's legs.
TEST_F(Title, TheDropsSplashOnThePond) {
    enter();
    wait(3.0f);  // the title stands where it stays, and no drop has popped yet
    Image screen = drawScreen();
    auto isWater = [&](Vec2 at) {
        // Image rows count from the top while design points count from the bottom: in a picture
        // 1024 high, y 300 is row 723.
        test::Rgba c = test::pixel(screen, static_cast<int>(at.x), screen.height() - 1 - static_cast<int>(at.y));
        // Water is clearly bluer than red and at least a little bluer than green: (60, 120, 160)
        // counts, a grassy (90, 150, 100) does not.
        return c.b > c.r + 50 && c.b > c.g;
    };
    constexpr Vec2 kRippleBelow{0, -22};  // in the drop's picture
    for (int i = 1; i <= MainScreen::kDropCount; ++i) {
        const Sprite* drop = title->drop(i);
        EXPECT_TRUE(isWater(drawnAt(drop))) << "drop " << i;
        // The offset is added before the conversion, so the title's scale applies to it too: at a
        // vertical scale of 0.8 the 22 units become 17.6 on the screen.
        EXPECT_TRUE(isWater(title->toWorldSpace(drop->position() + kRippleBelow))) << "ripple of drop " << i;
    }
}

TEST_F(Title, TapsBeforeTheIntroEndsAndTheBackKeyLeaveEverythingAsItIs) {
    enter();
    wait(3.0f);
    tap(drawnAt(title->playButton()));
    wait(1.0f);
    EXPECT_EQ(played("particle 1.mp3"), 0);
    // A Play that had counted would be fading by now, and layerOf would give null.
    EXPECT_EQ(layerOf<MainScreen>(), title);

    wait(0.5f);
    // Remembered so that the entry at this index is the first call made after the back key; the
    // size check below keeps the index in range.
    size_t callsBefore = host.calls.size();
    backKey();
    wait(1.5f);
    EXPECT_EQ(layerOf<MainScreen>(), title);
    ASSERT_GT(host.calls.size(), callsBefore);
    EXPECT_EQ(host.calls[callsBefore], "getInstance");
    EXPECT_TRUE(director().dispatcher().enabled());
}

TEST_F(Title, EachVisitStartsAFreshMakeoverButKeepsTheEyeLens) {
    WhichLevel = 4;
    WhichEyeBallTouch = 3;
    // Each of these starts at a value the visit has to change, or the checks after it would prove
    // nothing.
    WhichDressTouch = WhichHairTouch = WhichShoesTouch = 2;
    isMakeupMaintain = true;
    dress_hue_color = Shrugs_hue_color = 1.5f;
    enter();
    EXPECT_EQ(WhichLevel, 0);
    EXPECT_EQ(WhichEyeBallTouch, 3);
    EXPECT_EQ(WhichDressTouch + WhichHairTouch + WhichShoesTouch, 0);
    EXPECT_FALSE(isMakeupMaintain);
    EXPECT_FLOAT_EQ(dress_hue_color, kResetHue);
    EXPECT_FLOAT_EQ(Shrugs_hue_color, kResetHue);
    // The title keeps this one and the fixture does not reset it, so it would carry over into the
    // next test.
    WhichEyeBallTouch = 0;
}

// Member pointers let one test body serve both switches. The setting is the global that outlives a
// scene, the volume is what the audio engine really uses, and the test checks that the two agree.
struct Switch {
    const char* name;
    Sprite* (MainScreen::*button)() const;
    float (AudioEngine::*volume)() const;
    int* setting;
    const char* on;
    const char* off;
};

const Switch kSwitches[] = {
    {"music", &MainScreen::musicButton, &AudioEngine::musicVolume, &music, "bkgOn.png", "bkgOff.png"},
    {"sound", &MainScreen::soundButton, &AudioEngine::effectsVolume, &effects, "micOn.png", "micOff.png"},
};

TEST_F(Title, EachSwitchTogglesItsVolumeAndPictureOncePerBounceAndHoldsOnTheNextVisit) {
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.name);
        *s.setting = 1;
        enter();
        wait(kIntroEnds);
        Sprite* button = (title->*s.button)();
        // Taps are counted from here, whatever has sounded before.
        int taps = played("tap button.mp3");

        tap(drawnAt(button));
        EXPECT_EQ(*s.setting, 0);
        EXPECT_FLOAT_EQ((audio.*s.volume)(), 0);
        EXPECT_EQ(pictureOf(button), s.off);
        EXPECT_EQ(played("tap button.mp3"), taps + 1);

        wait(0.15f);
        tap(drawnAt(button));  // still bouncing
        // The second tap falls 0.15 s after the first. Were it accepted, the setting would already
        // be back at 1.
        EXPECT_EQ(*s.setting, 0);

        wait(0.4f);
        tap(drawnAt(button));
        EXPECT_EQ(*s.setting, 1);
        EXPECT_FLOAT_EQ((audio.*s.volume)(), 1);
        EXPECT_EQ(pictureOf(button), s.on);

        wait(0.5f);
        // Leaves the switch off on purpose, so that the next visit has something to remember.
        tap(drawnAt(button));
        ASSERT_EQ(*s.setting, 0);
        director().end();
        // The tune of the first visit is in this list too; cleared, the count of 1 below belongs
        // to the second visit.
        sounds.clear();

        // Back on the title later in the run: still off from the first frame, and the tune still starts.
        enter();
        EXPECT_EQ(pictureOf((title->*s.button)()), s.off);
        EXPECT_FLOAT_EQ((audio.*s.volume)(), 0);
        wait(1.1f);
        // Off means a volume of 0, not a tune that was never started, so switching on later has
        // something to make audible.
        EXPECT_EQ(played("main screen.mp3"), 1);
        director().end();
        *s.setting = 1;
        // The same engine and globals serve the next switch in the table, which expects both
        // volumes up.
        audio.setMusicVolume(1);
        audio.setEffectsVolume(1);
    }
}

// The switch as the player hears it: the mix of a loopback device falls silent.
TEST_F(Title, SwitchingTheMusicOffSilencesTheTitleTune) {
    auto device = AudioDevice::openLoopback(44100);
    if (device == nullptr) GTEST_SKIP() << "OpenAL has no loopback device here";
    // Taken before the move, because the engine owns the device from then on; the pointer holds as
    // long as `loud` lives.
    AudioDevice* ear = device.get();
    AudioEngine loud(AudioSeams{}, std::move(device));
    director().setAudio(&loud);
    loud.setEffectsVolume(0);  // only the tune is listened to, not the taps
    auto loudness = [&] {
        // 4410 frames at 44100 a second are a tenth of a second, with two samples for each frame.
        std::vector<float> mix(2 * 4410);
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            loud.update();
            ear->render(mix);
            if (i == 0) continue;  // the mixer eases a change of gain in
            for (float sample : mix) sum += sample * sample;
        }
        // The root mean square over the three blocks that count, 3 times 8820 samples. The first
        // block is rendered but left out of the sum.
        return std::sqrt(sum / (3.0 * static_cast<double>(mix.size())));
    };

    enter();
    wait(kIntroEnds);
    EXPECT_GT(loudness(), 1e-3);
    tap(drawnAt(title->musicButton()));
    EXPECT_LT(loudness(), 1e-6);
    wait(0.5f);
    tap(drawnAt(title->musicButton()));
    EXPECT_GT(loudness(), 1e-3);
    // The scene ends while its engine still exists, and the director gets the fixture's engine
    // back before `loud` goes out of scope.
    director().end();
    director().setAudio(&audio);
}

TEST_F(Title, ShareSendsTheTitleWithoutItsButtonsOnceEveryTwoSeconds) {
    enter();
    wait(kIntroEnds + 1.0f);
    // Drawn before the share, as the picture with the buttons that the photo is compared with at
    // the same points.
    Image screen = drawScreen();
    Vec2 play = drawnAt(title->playButton());
    Vec2 music = drawnAt(title->musicButton());
    Vec2 sky{600, 980};
    Vec2 share = drawnAt(title->shareButton());
    tap(share);

    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageAndroidJNI Image_Save.png"), 1);
    Image photo = Image::load(writableDir() + "/Image_Save.png");
    ASSERT_FALSE(photo.empty());
    EXPECT_EQ(photo.width(), 768);
    EXPECT_EQ(photo.height(), 1024);
    auto at = [](const Image& image, Vec2 p) {
        return test::pixel(image, static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
    };
    EXPECT_TRUE(test::near(at(photo, sky), at(screen, sky), 8)) << "the title itself is in the picture";
    // The same point has to differ: with the button hidden, what lies behind it shows there.
    EXPECT_FALSE(test::near(at(photo, play), at(screen, play), 8)) << "but not the Play button";
    EXPECT_FALSE(test::near(at(photo, music), at(screen, music), 8)) << "nor the switches";
    EXPECT_TRUE(title->playButton()->visible());
    EXPECT_EQ(at(photo, sky).a, 255);

    // Locked for two seconds: no second share, and no other button either.
    wait(0.5f);
    // Half a second into the lock. The tap on music shows that the lock covers the other buttons
    // as well as share.
    tap(share);
    tap(music);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageAndroidJNI Image_Save.png"), 1);
    // Qualified because the local point named music hides the global setting.
    EXPECT_EQ(::velmora::music, 1);
    wait(1.6f);
    EXPECT_EQ(host.calls.back(), "showMore");
    // With the waits of 0.5 s and 1.6 s the lock has run out, so this tap counts as the second
    // share.
    tap(share);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageAndroidJNI Image_Save.png"), 2);
}

TEST_F(Title, AShareThatCannotBeWrittenIsNotHandedOn) {
    enter();
    wait(kIntroEnds);
    // A file cannot be written under the name of an existing folder, so the save fails without any
    // change of permissions.
    std::filesystem::create_directory(writableDir() + "/Image_Save.png");  // a folder where the picture goes
    tap(drawnAt(title->shareButton()));
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SaveImageAndroidJNI Image_Save.png"), 0);
    EXPECT_FALSE(errors().empty());
    EXPECT_TRUE(title->playButton()->visible()) << "the buttons come back all the same";
}

TEST_F(Title, PlaySilencesTheTitleAndOpensTheStoryThroughTheFade) {
    enter();
    wait(kIntroEnds);
    tap(drawnAt(title->playButton()));
    EXPECT_EQ(played("particle 1.mp3"), 1);
    EXPECT_FALSE(director().dispatcher().enabled()) << "nothing more acts on the title";
    backKey();
    // Neither the key nor this tap may get through: the music setting stays at 1 and the way to
    // the story goes on.
    tap(drawnAt(title->musicButton()));
    EXPECT_EQ(::velmora::music, 1);

    wait(0.5f);
    EXPECT_TRUE(director().runningScene()->isTransition());
    // The story's tune starts while the fade is still running, not when it ends.
    EXPECT_EQ(played("dj music.mp3"), 1);
    wait(1.05f);
    ASSERT_NE(layerOf<StoryView>(), nullptr);
    // Play switched the dispatcher off; were it still off here, the story could not react to Skip
    // or the back key.
    EXPECT_TRUE(director().dispatcher().enabled());
}

TEST_F(Title, TheLettersWobbleWhereTheyAreDrawnAndNotAgainForThreeSeconds) {
    enter();
    wait(kIntroEnds + 1.0f);
    Sprite* letter = title->letter(1);
    // Inside the first letter's box as it would be without titleLayer's lift, away from every drawn letter.
    tap(title->toWorldSpace({40, 700}));
    // The guard is an action running on the background, so a count of 0 means that the tap hit no
    // letter.
    EXPECT_EQ(title->background()->runningActionCount(), 0u);

    tap(drawnAt(letter));
    EXPECT_EQ(title->background()->runningActionCount(), 1u);
    size_t wobbling = title->titleLayer()->runningActionCount();
    EXPECT_EQ(wobbling, 2u) << "the wobble runs beside the breathing";
    wait(1.0f);
    tap(drawnAt(title->letter(4)));
    // Still the breathing and the first wobble: another letter does not get round the guard.
    EXPECT_EQ(title->titleLayer()->runningActionCount(), 2u);
    wait(2.4f);  // the guard is 3 s, the wobble itself 3.3 s
    EXPECT_EQ(title->background()->runningActionCount(), 0u);
    // About 3.4 s after the first tap both guard and wobble are over and the breathing is left, so
    // the next tap can start a new wobble.
    EXPECT_EQ(title->titleLayer()->runningActionCount(), 1u);
    tap(drawnAt(title->letter(4)));
    EXPECT_EQ(title->titleLayer()->runningActionCount(), 2u);
}

}  // namespace
}  // namespace velmora
