/*
 * Drives the running scene with made-up input and swaps destinations for empty scenes that leave a
 * record of being made. Points come in design space, are converted to the surface for the
 * director, and each touch is followed by one frame so the scene can react before the next. The
 * scene makers are functions without parameters, so they record in static members, and the
 * constructor clears the counter because statics outlive a test.
 */
#include "MenusTest.h"

#include <algorithm>

#include "Classes/shell/Globals.h"

namespace velmora::test {
namespace {

// The destination is a template argument because a maker takes no parameters and could not learn
// otherwise whom it stands for.
template <Destination To>
Scene* standInScene() {
    ++MenusTest::standInsMade;
    MenusTest::lastStandIn = To;
    Scene* scene = Scene::create();
    scene->addChild(Layer::create());
    return scene;
}

}  // namespace

int MenusTest::standInsMade = 0;
// Not reset between tests, so it means something only once standInsMade has risen.
Destination MenusTest::lastStandIn = Destination::Title;

MenusTest::MenusTest() {
    // What start-up leaves for every scene.
    BtnScaleY = 0.8f;
    I5_Height = 44;
    music = effects = 1;
    WhichLevel = 0;
    standInsMade = 0;
    // Play leaves the dispatcher off until the story arrives, so a test may end in that state.
    director().dispatcher().setEnabled(true);
}

MenusTest::~MenusTest() {
    director().dispatcher().setEnabled(true);
}

void MenusTest::down(Vec2 at) {
    Vec2 p = director().designToSurface(at);
    director().touchBegan(0, p.x, p.y);
    frames(1);
}

void MenusTest::moveTo(Vec2 at) {
    Vec2 p = director().designToSurface(at);
    director().touchMoved(0, p.x, p.y);
    frames(1);
}

void MenusTest::up(Vec2 at) {
    Vec2 p = director().designToSurface(at);
    director().touchEnded(0, p.x, p.y);
    frames(1);
}

void MenusTest::tap(Vec2 at) {
    down(at);
    up(at);
}

void MenusTest::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    // The cast avoids integer division. From y 500 to 450 in 6 steps the finger stops at about
    // 491.7 first and at 450 last.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    up(to);
}

void MenusTest::backKey() {
    director().keyPressed(KeyCode::Back);
    director().keyReleased(KeyCode::Back);
    frames(1);
}

Vec2 MenusTest::drawnAt(const Node* node) {
    Size size = node->contentSize();
    Vec2 anchor = node->anchor();
    // This is the anchor point, which is the middle of the box only for an anchor of (0.5, 0.5).
    return node->toWorldSpace({size.width * anchor.x, size.height * anchor.y});
}

int MenusTest::played(const std::string& file) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
}

void MenusTest::standInFor(Destination to) {
    // Turns the runtime value into the template argument; a destination without a case here would
    // keep its real scene.
    switch (to) {
        case Destination::Title:
            navigation::overrideScene(to, &standInScene<Destination::Title>);
            break;
        case Destination::Story:
            navigation::overrideScene(to, &standInScene<Destination::Story>);
            break;
        case Destination::Board:
            navigation::overrideScene(to, &standInScene<Destination::Board>);
            break;
        case Destination::Spa:
            navigation::overrideScene(to, &standInScene<Destination::Spa>);
            break;
        case Destination::Makeup:
            navigation::overrideScene(to, &standInScene<Destination::Makeup>);
            break;
        case Destination::Nails:
            navigation::overrideScene(to, &standInScene<Destination::Nails>);
            break;
        case Destination::DressUp:
            navigation::overrideScene(to, &standInScene<Destination::DressUp>);
            break;
        case Destination::Photo:
            navigation::overrideScene(to, &standInScene<Destination::Photo>);
            break;
    }
}

}  // namespace velmora::test
