/*
 * Sets up a makeup level that a test can play by touch, and measures what the play leaves behind.
 * The constructor resets the global state, a test may then change those globals, and enter()
 * builds the level from them. The touch helpers turn design-space points into surface pixels for
 * the director and run a frame after each event, so the level has reacted by the time they return.
 * They share the last finger position, which is where up() lifts. The geometry helpers work
 * backwards from a spot on the face to the finger position that paints it.
 */
#include "MakeupTest.h"

#include <algorithm>
#include <memory>

#include "Classes/paint/DrawMakeover.h"
#include "Classes/shell/Globals.h"
#include "engine/render/Image.h"

namespace velmora::test {
namespace {

// The project's assets, with a 60 x 60 square for a makeup picture that is not there yet.
class FilesWithStandIns final : public Files {
public:
    using Files::Files;
    // A file that exists wins, so a delivered picture replaces its square with no change here.
    // Other missing names still come back empty.
    std::optional<Bytes> read(std::string_view name) const override {
        std::optional<Bytes> bytes = Files::read(name);
        if (bytes || !standsIn(name)) return bytes;
        constexpr int kSide = 60;
        std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4, 200);
        return Image(kSide, kSide, std::move(pixels), false).encodePng(true);
    }
    // Has to agree with read(), or code that asks before loading would pass over a picture that
    // read() can supply.
    bool exists(std::string_view name) const override { return Files::exists(name) || standsIn(name); }

private:
    static bool standsIn(std::string_view name) {
        // The length test comes first because substr needs a start inside the name; a bare ".png"
        // is refused too.
        bool picture = name.size() > 4 && name.substr(name.size() - 4) == ".png";
        return picture && (name.starts_with("M_") || name == "DropShadow.png" || name == "makeup_bg.png");
    }
};

// Takes the board's place when the level is left. Tests read the counter to see that the level was
// left exactly once.
Scene* boardStandIn() {
    ++scenesMade;
    Scene* scene = Scene::create();
    scene->addChild(Layer::create());
    return scene;
}

}  // namespace

MakeupTest::MakeupTest() {
    // The new files take their directories from the ones they replace, so those are read before
    // the swap.
    setFiles(std::make_unique<FilesWithStandIns>(files().assetsDir(), files().writableDir()));
    // What start-up leaves, and a makeover just begun.
    BtnScaleY = 0.8f;
    isIphone5 = true;
    I5_Width = I5_Height = 44;
    DrawIphone = 50;
    music = effects = 1;
    WhichLevel = 2;
    WhichEyeBallTouch = WhichHairTouch = WhichCrownTouch = WhichEaringTouch = WhichNecklaceTouch = 0;
    hair_hue_color = Nack_hue_color = headwear_hue_color = earing_hue_color = kResetHue;
    isMakeupMaintain = false;
    navigation::overrideScene(Destination::Board, &boardStandIn);
    director().dispatcher().setEnabled(true);
}

MakeupTest::~MakeupTest() {
    director().dispatcher().setEnabled(true);
}

// The first visit starts the director and a later one replaces the running scene. The globals are
// not reset in between, which is what lets a second visit find the first one's face. Pointers
// taken from the earlier visit must not be used afterwards.
Makeup* MakeupTest::enter() {
    banner::installSceneChangeSteps(director());
    if (director().runningScene() == nullptr) {
        director().runWithScene(Makeup::createScene());
    } else {
        director().replaceScene(Makeup::createScene());
    }
    frames(2);
    Scene* running = director().runningScene();
    makeup = dynamic_cast<Makeup*>(running->children()[0]);
    return makeup;
}

void MakeupTest::down(Vec2 at) {
    finger = at;
    Vec2 p = director().designToSurface(at);
    director().touchBegan(0, p.x, p.y);
    frames(1);
}

void MakeupTest::moveTo(Vec2 at) {
    finger = at;
    Vec2 p = director().designToSurface(at);
    director().touchMoved(0, p.x, p.y);
    frames(1);
}

void MakeupTest::up() {
    Vec2 p = director().designToSurface(finger);
    director().touchEnded(0, p.x, p.y);
    frames(1);
}

void MakeupTest::backKey() {
    director().keyPressed(KeyCode::Back);
    director().keyReleased(KeyCode::Back);
    frames(1);
}

void MakeupTest::tap(Vec2 at) {
    down(at);
    up();
}

// Makes 9 rows of 13 points. Odd rows run backwards, so each row starts on the side where the last
// one ended and the finger never jumps across the area. Over 300 x 70 the points are 25 apart and
// the rows 8.75.
void MakeupTest::paintWith(Vec2 from, Rect area, float hold) {
    down(from);
    wait(hold);
    constexpr int kRows = 8, kSteps = 12;
    for (int row = 0; row <= kRows; ++row) {
        float y = area.origin.y + area.size.height * static_cast<float>(row) / kRows;
        for (int step = 0; step <= kSteps; ++step) {
            float across = static_cast<float>(row % 2 == 0 ? step : kSteps - step) / kSteps;
            moveTo({area.origin.x + area.size.width * across, y});
        }
    }
    up();
}

void MakeupTest::tapNextPage(int times) {
    for (int i = 0; i < times; ++i) {
        tap(drawnAt(makeup->bottomNext()));
        wait(0.6f);  // the arrow's squeeze and the tools' pop-in
    }
}

// This is the node's anchor point, which is the centre only when the anchor is (0.5, 0.5). Going
// through world space counts in the parents' position and scale.
Vec2 MakeupTest::drawnAt(const Node* node) {
    Size size = node->contentSize();
    Vec2 anchor = node->anchor();
    return node->toWorldSpace({size.width * anchor.x, size.height * anchor.y});
}

// The stamp lands at the finger plus the offset, so the offset is taken away first: for (320, 486)
// with offset (0, 160) the finger belongs at (320, 326) in the layer's own space.
Vec2 MakeupTest::fingerFor(Vec2 faceAt, Vec2 offset) const {
    return makeup->drawMakeover()->toWorldSpace(faceAt - offset);
}

// Both corners are converted, not just the centre, so a scaled layer gives a scaled area. A 150 x
// 80 area around (320, 486) runs from (245, 446) to (395, 526) on the face.
Rect MakeupTest::strokeArea(Vec2 faceAt, Vec2 offset, Size size) const {
    Vec2 low = fingerFor(faceAt - Vec2{size.width / 2, size.height / 2}, offset);
    Vec2 high = fingerFor(faceAt + Vec2{size.width / 2, size.height / 2}, offset);
    return Rect(low, Size{high.x - low.x, high.y - low.y});
}

int MakeupTest::played(const std::string& file) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
}

int paintedPixels(const FacePixels& layer) {
    return static_cast<int>(std::count_if(layer.begin(), layer.end(), [](Color4B p) { return p.a != 0; }));
}

// Returns the live buffer, which changes with the next stroke; copy it to compare later. Any
// number without a case gives the eyebrow layer.
FacePixels& faceLayer(int tool) {
    switch (tool) {
        case kLips:
            return Lips_Buffer;
        case kBlush:
            return Blush_Buffer;
        case kEyeLash:
            return EyeLash_Buffer;
        case kEyeLiner:
            return EyeLiner_Buffer;
        case kEyeShadow:
            return EyeShadow_Buffer;
        default:
            return EyeBrow_Buffer;
    }
}

}  // namespace velmora::test
