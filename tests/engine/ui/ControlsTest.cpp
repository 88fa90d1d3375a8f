// The image menu, the slider and particle systems, played with the finger.

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace velmora {
namespace {

// Touches are given as design positions and turned into surface ones, so they take the director's
// own path to the controls. Each test gets a fresh fixture, so the count in behind starts at 0.
class Controls : public test::EngineTest {
protected:
    // Down and up at one point before the next frame; call-backs are checked after that frame has
    // run.
    void tapAt(Vec2 design) {
        Vec2 s = director().designToSurface(design);
        director().touchBegan(0, s.x, s.y);
        director().touchEnded(0, s.x, s.y);
        frames(1);
    }
    // The move arrives before the first frame and the release, at the same end point, after it, so
    // the control sees a drag and not two taps.
    void dragTo(Vec2 from, Vec2 to) {
        Vec2 a = director().designToSurface(from), b = director().designToSurface(to);
        director().touchBegan(0, a.x, a.y);
        director().touchMoved(0, b.x, b.y);
        frames(1);
        director().touchEnded(0, b.x, b.y);
        frames(1);
    }
    // Whether a listener behind the controls heard the touch.
    int behind = 0;
    // The listener belongs to the scene itself and claims whatever reaches it, so behind grows
    // only when no control in front has swallowed the touch.
    Scene* stage() {
        Scene* s = runScene();
        auto* l = TouchListener::create();
        l->onBegan = [this](Touch*, Event*) {
            ++behind;
            return true;
        };
        director().dispatcher().add(l, s);
        return s;
    }
};

TEST_F(Controls, AMenuItemCallsBackOnReleaseAndSwallowsTheTouch) {
    Scene* s = stage();
    std::string arrow = solidPng("next.png", 80, 60, {255, 255, 255, 255});
    int next = 0, prev = 0;
    MenuItemImage* p = MenuItemImage::create(arrow, arrow, [&](Node*) { ++prev; });
    MenuItemImage* n = MenuItemImage::create(arrow, arrow, [&](Node*) { ++next; });
    Menu* menu = Menu::with(p, n);
    menu->alignItemsHorizontally(470);
    menu->setPosition(370, 100);
    s->addChild(menu, 7);
    // Two items 80 wide with a gap of 470 take 80 + 470 + 80 = 630, centred on the menu: the right
    // one's middle is at 315 - 40 = 275.
    EXPECT_EQ(n->position(), Vec2(275, 0));
    tapAt({370 + 275, 100});
    EXPECT_EQ(next, 1);
    EXPECT_EQ(prev, 0);
    EXPECT_EQ(behind, 0);
    tapAt({370, 100});  // between the items: not the menu's
    EXPECT_EQ(behind, 1);
    // A hidden menu must neither call back nor swallow: next stays at 1 while the listener behind
    // hears the tap.
    menu->setVisible(false);
    tapAt({370 + 275, 100});
    EXPECT_EQ(next, 1);
    EXPECT_EQ(behind, 2);
}

TEST_F(Controls, ASliderDragStaysWithinTheAllowedValuesWhileSetValueUsesTheWholeRange) {
    Scene* s = stage();
    std::string track = solidPng("track.png", 400, 30, {200, 200, 200, 255});
    std::string thumb = solidPng("thumb.png", 40, 40, {255, 0, 0, 255});
    Slider* slider = Slider::create(track, track, thumb);
    ASSERT_NE(slider, nullptr);
    slider->setMinimumValue(0);
    slider->setMaximumValue(6.8f);
    slider->setMinimumAllowedValue(0.2f);
    slider->setMaximumAllowedValue(6.5f);
    slider->setPosition(384, 500);
    s->addChild(slider, 90);
    std::vector<float> seen;
    slider->onValueChanged = [&](Slider* sl) { seen.push_back(sl->value()); };
    // 0 lies below the allowed minimum of 0.2 and is still kept: the allowed values bind the
    // finger, not setValue.
    slider->setValue(0);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(seen.size(), 1u);  // setting the value runs the call-back too
    // The track spans 184 to 584, so 684 is past its end: the value would be 6.8 and is held at
    // 6.5. The next drag, past the other end, is held at 0.2 in the same way.
    dragTo({384, 500}, {384 + 300, 500});
    EXPECT_EQ(slider->value(), 6.5f);
    dragTo({384, 500}, {0, 500});
    EXPECT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(behind, 0);
    slider->setVisible(false);
    tapAt({384, 500});
    EXPECT_EQ(behind, 1);  // a hidden slider lets the touch through
}

TEST_F(Controls, ARotatedSliderFollowsTheFingerAlongItsTrack) {
    Scene* s = stage();
    std::string track = solidPng("track.png", 400, 30, {200, 200, 200, 255});
    Slider* slider = Slider::create(track, track, solidPng("thumb.png", 40, 40, {255, 0, 0, 255}));
    slider->setMaximumValue(1);
    slider->setRotation(90);  // upright: the track's start at the top
    slider->setPosition(80, 600);
    s->addChild(slider);
    // The finger ends 100 below the middle of a track 400 long that starts at the top: (200 + 100)
    // / 400 = 0.75.
    dragTo({80, 600}, {80, 600 - 100});
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
}

TEST_F(Controls, AParticleBurstRunsFromItsPlistAndItsBoxIsItsPosition) {
    Scene* s = runScene();
    ParticleSystem* burst = ParticleSystem::create("ToolCompleteParticle.plist");
    burst->setPosition(300, 400);
    s->addChild(burst, 10000);
    EXPECT_EQ(burst->boundingBox(), Rect(300, 400, 0, 0));
    // A box without area still intersects when its point lies inside: 300 is within 250-350 and
    // 400 within 350-450.
    EXPECT_TRUE(burst->boundingBox().intersects(Rect(250, 350, 100, 100)));
    wait(0.2f);
    EXPECT_GT(burst->particleCount(), 0u);
    Image screen = drawScreen();
    int lit = 0;
    // Every third pixel each way is looked at, about one in nine, so the count is a loose sign
    // that something was drawn.
    for (int y = 400; y < 1000; y += 3)
        for (int x = 0; x < 768; x += 3) lit += test::pixel(screen, x, y).r > 40;
    EXPECT_GT(lit, 5);
    wait(3.0f);
    EXPECT_EQ(burst->particleCount(), 0u);  // the burst's time is over and its particles have died
    burst->reset();
    wait(0.1f);
    EXPECT_GT(burst->particleCount(), 0u);
    // The count is read only after two more seconds, which gives the particles still alive time to
    // die.
    burst->stop();
    wait(2.0f);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Controls, ADamagedParticleFileGivesOneErrorAndAnEmptyEmitter) {
    Scene* s = runScene();
    struct Case {
        const char* name;
        const char* content;
    };
    // One file breaks off inside an element, the other is well formed but asks for two billion
    // particles.
    const Case cases[] = {
        {"cut.plist", "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><integer>40"},
        {"huge.plist", "<plist><dict><key>maxParticles</key><integer>2000000000</integer></dict></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        ParticleSystem* p = ParticleSystem::create(writeScratch(c.name, c.content));
        ASSERT_NE(p, nullptr);
        s->addChild(p);
        // Several frames pass before the checks, so an error repeated on each frame would show as
        // more than one.
        wait(0.5f);
        EXPECT_EQ(p->particleCount(), 0u);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(c.name), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora
