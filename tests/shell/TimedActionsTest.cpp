// The game's own steps in action sequences: when a tag changes, when a picture swaps, how long a sound lasts and
// when a skeleton animation is set.

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "Classes/engine_ext/SkeletonCache.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/TimedActions.h"
#include "ShellTest.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

using TimedActions = test::ShellTest;

TEST_F(TimedActions, ATagChangeAtTheEndOfAMoveMarksTheButtonFreeOnlyThen) {
    Scene* scene = runGameScene();
    Node* button = Node::create();
    scene->addChild(button);
    button->setTag(10);
    button->run(sequence(moveTo(0.3f, {50, 0}), TagChange::create(1u)));
    wait(0.25f);
    EXPECT_EQ(button->tag(), 10);
    wait(0.1f);
    EXPECT_EQ(button->tag(), 1);
    EXPECT_EQ(button->position(), Vec2(50, 0));
}

TEST_F(TimedActions, AnImageChangeSwapsThePictureWhenItsTimeIsUpAndOnlyTheSpritesOwnStopCancelsIt) {
    Scene* scene = runGameScene();
    // The two pictures differ in size, so contentSize tells which one the sprite is showing.
    std::string small = solidPng("small.png", 10, 10, {255, 0, 0, 255});
    std::string large = solidPng("large.png", 40, 30, {0, 0, 255, 255});
    struct Case {
        bool stopTheChange;
        bool stopTheSprite;
        Size after;
    };
    // Stopping only the action that run returned still lets the swap happen; stopping all the
    // sprite's actions leaves the small picture in place.
    for (Case c : {Case{false, false, {40, 30}}, Case{true, false, {40, 30}}, Case{false, true, {10, 10}}}) {
        Sprite* sprite = createSprite(scene->children()[0], small, 100, 100);
        Action* change = sprite->run(ImageChange::create(large, 2.0f));
        wait(1.0f);
        if (c.stopTheChange) sprite->stopAction(change);
        if (c.stopTheSprite) sprite->stopAllActions();
        // This makes 1.95 s of the 2 s, so the old picture must still be there; the next wait
        // reaches 2.05 s.
        wait(0.95f);
        EXPECT_EQ(sprite->contentSize(), Size(10, 10));
        wait(0.1f);
        EXPECT_EQ(sprite->contentSize(), c.after) << c.stopTheChange << c.stopTheSprite;
    }
    Sprite* now = createSprite(scene->children()[0], small, 100, 100);
    // Without a time of its own the change happens as soon as the sequence reaches it, after 0.1
    // s.
    now->run(sequence(delay(0.1f), ImageChange::create(large)));
    wait(0.15f);
    EXPECT_EQ(now->contentSize(), Size(40, 30));
}

// Sound heard through a loopback device: the game's effects mixed into memory.
class HeardActions : public test::ShellTest {
protected:
    void SetUp() override {
        auto device = AudioDevice::openLoopback(44100);
        if (device == nullptr) GTEST_SKIP() << "OpenAL has no loopback device here";
        // The engine takes ownership of the device in the next line, so the plain pointer is kept
        // first. It stays good as long as `loud` lives.
        ear = device.get();
        loud = std::make_unique<AudioEngine>(AudioSeams{}, std::move(device));
        director().setAudio(loud.get());
        scene = runGameScene();
    }
    // The director is given back the fixture's own audio before `loud` is destroyed, or it would
    // be left with a dangling pointer. This also runs after a skipped SetUp.
    void TearDown() override { director().setAudio(&audio); }
    // Whether the next twentieth of a second of the mix holds anything above silence.
    bool soundNow() {
        // A twentieth of 44100 frames is 2205, with two samples to a frame for stereo.
        std::vector<float> mix(2 * 2205);
        ear->render(mix);
        loud->update();
        for (float sample : mix) {
            if (std::abs(sample) > 1e-3f) return true;
        }
        return false;
    }
    // The recording has to outlast the moments at which the tests expect silence, or its natural
    // end would pass for a cut.
    static constexpr const char* kLongVoice = "wow my face loks beautiful thank you so much for your help.mp3";
    AudioDevice* ear = nullptr;
    std::unique_ptr<AudioEngine> loud;
    Scene* scene = nullptr;
};

TEST_F(HeardActions, ASoundActionIsCutWhenItsTimeIsUp) {
    Node* speaker = Node::create();
    scene->addChild(speaker);
    // It starts at 0.1 s and is due to end at 0.6 s; the test listens at 0.3 s and at 0.7 s.
    SoundAction* voice = SoundAction::create(kLongVoice, 0.5f, 0);
    speaker->run(sequence(delay(0.1f), voice));
    // The id is 0 until the sequence reaches the action and the sound starts.
    EXPECT_EQ(voice->getID(), 0u);
    wait(0.3f);
    EXPECT_NE(voice->getID(), 0u);
    EXPECT_TRUE(soundNow());
    wait(0.4f);
    EXPECT_FALSE(soundNow());
}

TEST_F(HeardActions, StoppingTheSequenceThatHoldsASoundActionStopsItsSoundAtOnce) {
    Node* speaker = Node::create();
    scene->addChild(speaker);
    // With 5.11 s to run, the action is far from its end at 0.3 s, so the silence can only come
    // from the stop. No time passes between the two.
    speaker->run(SoundAction::create(kLongVoice, 5.11f, 0));
    wait(0.3f);
    EXPECT_TRUE(soundNow());
    speaker->stopAllActions();
    EXPECT_FALSE(soundNow());
}

TEST_F(TimedActions, SetAnimationSetsTrackZeroOnceWithTheNameAsItIsWhenItFires) {
    std::string atlas = writeScratch("Doll.atlas",
                                     "doll.png\nsize: 8,8\nformat: RGBA8888\nfilter: Linear,Linear\n"
                                     "repeat: none\ndot\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n");
    std::string json = writeScratch("Doll.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "dot", "bone": "root", "attachment": "dot"}],
        "skins": [{"name": "default", "attachments": {"dot": {"dot": {"width": 8, "height": 8}}}}],
        "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 0.2, "angle": 10}]}}},
                       "Call": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 0.2, "angle": 20}]}}}}})");
    Scene* scene = runGameScene();
    SkeletonNode* girl = createSkeletonAnimation(scene, json, atlas, 1, {0, 0}, 0);
    ASSERT_TRUE(girl->hasData());
    // SetAnimation reads this buffer when it fires, so the buffer must live until then. It is an
    // array so that the text can be changed in place.
    char name[] = "Idle";
    Node* timeline = Node::create();
    scene->addChild(timeline);
    timeline->run(sequence(delay(0.2f), SetAnimation::create(girl, name, false), delay(2.0f)));
    std::snprintf(name, sizeof name, "Call");  // the story changes its mind before the step is reached
    wait(0.1f);
    EXPECT_EQ(girl->currentAnimation(0), nullptr);
    wait(0.15f);
    ASSERT_NE(girl->currentAnimation(0), nullptr);
    EXPECT_EQ(girl->currentAnimation(0)->name, "Call");
    // The sequence is still inside its closing 2 s delay. If the step fired again on a later
    // frame, "Call" would replace this "Idle".
    girl->setAnimation(0, "Idle", true);
    wait(1.0f);
    EXPECT_EQ(girl->currentAnimation(0)->name, "Idle") << "set once, not on every step";
}

}  // namespace
}  // namespace velmora
