// The round fade: its swap at half time and its end, the mask it closes and opens on rendered pixels, and the
// input it holds while it runs.

#include <gtest/gtest.h>

#include <functional>

#include "Classes/engine_ext/TransitionRoundFade.h"
#include "ShellTest.h"

namespace velmora {
namespace {

constexpr test::Rgba kWhite{255, 255, 255, 255};
constexpr test::Rgba kRed{220, 0, 0, 255};

// Looks at the node itself and then at everything below it, so a mask left at any depth of the new
// scene is found.
bool anyNodeTagged(Node* node, int tag) {
    if (node->tag() == tag) return true;
    for (Node* child : node->children()) {
        if (anyNodeTagged(child, tag)) return true;
    }
    return false;
}

class RoundFade : public test::ShellTest {
protected:
    // Only the outgoing scene is run here. The incoming one waits in its Ptr, which keeps it alive
    // until a fade takes it over.
    RoundFade() {
        outgoing = runGameScene();
        solidCover(outgoing->children()[0], kWhite);
        incoming = sceneCoveredIn(kRed);
    }
    Ptr<Scene> sceneCoveredIn(test::Rgba colour) {
        Ptr<Scene> scene = Scene::create();
        scene->addChild(Layer::create());
        solidCover(scene->children()[0], colour);
        return scene;
    }
    // The scene that has just come in leaves in its turn, for a scene of the other colour.
    void turnRound(test::Rgba colour) {
        // To be called when a fade has ended: the incoming scene is then the one on screen, so it
        // becomes the outgoing one, and a fresh scene takes its place.
        outgoing = incoming;
        incoming = sceneCoveredIn(colour);
    }
    TransitionRoundFade* start(float seconds, Color3B colour = colors::kBlack) {
        TransitionRoundFade* fade = TransitionRoundFade::create(seconds, incoming, colour);
        director().replaceScene(fade);
        // The scene handed to replaceScene takes over with the next frame, so the fade is on
        // screen only after this step.
        frames(1);
        return fade;
    }
    // The mask's own colour, where it covers the screen.
    test::Rgba maskColour() {
        // Read from the picture file, so the expected colour follows the mask's artwork and not
        // the colour passed to the fade.
        Image mask = Image::load(TransitionRoundFade::kMaskFile);
        return test::pixel(mask, 10, 10);
    }
    Ptr<Scene> outgoing, incoming;
};

TEST_F(RoundFade, SwapsAtHalfTimeAndHandsOverAtTheEnd) {
    for (float seconds : {1.0f, 2.0f}) {
        SCOPED_TRACE(seconds);
        if (seconds == 2.0f) turnRound(kRed);
        // Held in a Ptr because the director lets go of the fade when it ends, and the last check
        // still looks at its children.
        Ptr<TransitionRoundFade> fade = start(seconds);
        ASSERT_EQ(director().runningScene(), fade);
        Node* mask = fade->childByTag(TransitionRoundFade::kMaskTag);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->z(), TransitionRoundFade::kMaskZ);
        // The mask starts enlarged more than sixteen times, which puts its hole beyond the
        // screen's edges, and has shrunk below twice its size by the swap.
        EXPECT_GT(mask->scale(), 16.0f);
        EXPECT_FALSE(incoming->visible());

        // Stops about two frames short of half time, and the next wait goes about one frame past
        // it. The swap is thereby held to a window of three frames.
        wait(seconds / 2 - 2.0f / 60);
        EXPECT_TRUE(outgoing->visible());
        EXPECT_FALSE(incoming->visible());
        wait(3.0f / 60);
        EXPECT_FALSE(outgoing->visible()) << "swapped at half time";
        EXPECT_TRUE(incoming->visible());
        EXPECT_LT(mask->scale(), 2.0f);

        // The waits so far add up to the full time less two frames, so the fade must still be
        // running; three more frames take it past the end.
        wait(seconds / 2 - 3.0f / 60);
        EXPECT_EQ(director().runningScene(), fade);
        wait(3.0f / 60);
        EXPECT_EQ(director().runningScene(), incoming);
        EXPECT_FALSE(anyNodeTagged(incoming, TransitionRoundFade::kMaskTag));
        EXPECT_EQ(fade->childByTag(TransitionRoundFade::kMaskTag), nullptr);
    }
}

TEST_F(RoundFade, TheMaskClosesOverTheOldSceneAndOpensOnTheNewOneWhateverTheColour) {
    // Checked first, since every mask colour below is read from this picture.
    ASSERT_FALSE(Image::load(TransitionRoundFade::kMaskFile).empty());
    for (Color3B colour : {colors::kBlack, Color3B{255, 0, 0}}) {
        SCOPED_TRACE(colour.r);
        if (colour.r != 0) {
            turnRound(kRed);
            // The scene that has just come in is red, so it gets a white cover on top. Both rounds
            // then go from white to red and can share the same expected pixels.
            solidCover(outgoing->children()[0], kWhite);
        }
        start(1.0f, colour);
        EXPECT_PRED3(test::near, screenPixel(10, 10), kWhite, 2) << "fully open at the start";
        wait(0.25f);
        EXPECT_PRED3(test::near, screenPixel(10, 10), maskColour(), 2) << "the corners close first";
        EXPECT_PRED3(test::near, screenPixel(384, 512), kWhite, 2);
        wait(0.25f);
        // At half time the hole is at its smallest: a point 212 below the centre is already
        // covered, while the centre itself still looks through to the scene behind.
        EXPECT_PRED3(test::near, screenPixel(384, 300), maskColour(), 2) << "smallest at the swap";
        EXPECT_PRED3(test::near, screenPixel(384, 512), kRed, 2) << "the new scene through the hole";
        wait(0.25f);
        EXPECT_PRED3(test::near, screenPixel(10, 10), maskColour(), 2);
        EXPECT_PRED3(test::near, screenPixel(384, 512), kRed, 2);
        // The waits now come to 1.05 s, just past the end of the one-second fade.
        wait(0.3f);
        EXPECT_PRED3(test::near, screenPixel(10, 10), kRed, 2) << "open again at the end";
    }
}

TEST_F(RoundFade, HoldsEveryTouchUntilTheNewSceneRunsAlone) {
    int touchedOld = 0, touchedNew = 0;
    auto listen = [this](Scene* scene, int& count) {
        TouchListener* listener = TouchListener::create();
        // The comparison is true from the first touch on, so the listener both counts the touch
        // and claims it. The counters are captured by reference and must outlive the listeners'
        // use.
        listener->onBegan = [&count](Touch*, Event*) { return ++count > 0; };
        director().dispatcher().add(listener, scene->children()[0]);
    };
    listen(outgoing, touchedOld);
    listen(incoming, touchedNew);
    start(1.0f);
    // Each tap falls halfway through its wait, at about 0.1, 0.45 and 0.9 s, so two come before
    // the swap and one after it. The waits total 1.1 s, which also carries the fade past its end.
    for (float at : {0.2f, 0.5f, 0.4f}) {
        wait(at / 2);
        director().touchBegan(0, 384, 512);
        frames(1);
        director().touchEnded(0, 384, 512);
        wait(at / 2);
    }
    EXPECT_EQ(touchedOld + touchedNew, 0);
    wait(0.2f);
    // The same touch now arrives, which shows that the listener works and that the zero above was
    // the fade's doing.
    director().touchBegan(0, 384, 512);
    frames(1);
    EXPECT_EQ(touchedNew, 1);
}

}  // namespace
}  // namespace velmora
