/*
 * Runs a scene with one layer and logs what reaches it. At launch the app calls the host's
 * services first, then runs the scene, and only after that lets the layer add its listeners. Each
 * touch passes through report(), which stores the position that draw() uses for the square and
 * logs it. Going to the background pauses the director and coming back resumes it.
 */
#include "tests/hosts/probe/ProbeApp.h"

#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace velmora;

namespace {

constexpr Color4B kPink{240, 120, 180, 255};
constexpr Color4B kBlue{40, 60, 220, 255};
constexpr float kSquare = 64;
// Touches that end in this corner share a picture.
constexpr Rect kShareCorner{0, 924, 100, 100};

// The corners go left to right along minY and then along maxY, so both arrays must keep the same
// order.
Quad box(Rect r, Color4B c) {
    Quad q;
    const float xs[4] = {r.minX(), r.maxX(), r.minX(), r.maxX()};
    const float ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0, 0, c.r, c.g, c.b, c.a};
    return q;
}

class ProbeLayer : public Layer {
public:
    static ProbeLayer* create() { return autoreleased(new ProbeLayer); }

    void listen() {
        auto* touches = TouchListener::create();
        // The handlers capture this layer by pointer, so they must not run once it is gone.
        touches->onBegan = [this](Touch* t, Event*) {
            report("began", t);
            return true;
        };
        touches->onMoved = [this](Touch* t, Event*) { report("moved", t); };
        touches->onEnded = [this](Touch* t, Event*) {
            report("ended", t);
            // Only finger 0 shares, so lifting a second finger in the corner does not save another
            // picture. The corner spans y 924 to 1024 and is at the top because y grows upward.
            if (t->id() == 0 && kShareCorner.contains(t->location())) share();
        };
        touches->onCancelled = [this](Touch* t, Event*) { report("cancelled", t); };
        Director::get()->dispatcher().add(touches, this);

        auto* keys = KeyListener::create();
        keys->onReleased = [](KeyCode code, Event*) {
            logInfo("probe key %d", static_cast<int>(code));
            if (code == KeyCode::Back) Image::load("Missing.png");
        };
        Director::get()->dispatcher().add(keys, this);
    }

    void draw(Renderer& renderer, const Affine&) override {
        // The square comes second so that it is drawn over the background. Both colours have alpha
        // 255, so their values are the same premultiplied or not.
        Quad quads[2] = {box({0, 0, 768, 1024}, kPink),
                         box({last_.x - kSquare / 2, last_.y - kSquare / 2, kSquare, kSquare}, kBlue)};
        renderer.drawQuads(quads, 2, nullptr, BlendFunc::kPremultiplied);
    }

private:
    void report(const char* what, Touch* t) {
        // Any finger and any phase moves the square, a cancelled touch too. The position is logged
        // rounded to whole units, so a test can match it as plain text.
        last_ = t->location();
        logInfo("probe %s %d %ld %ld", what, t->id(), std::lround(last_.x), std::lround(last_.y));
    }

    static void share() {
        // Every byte is 200, alpha included, which makes an even, slightly transparent grey of
        // 3,145,728 bytes.
        std::vector<uint8_t> pixels(768 * 1024 * 4, 200);
        Image(768, 1024, std::move(pixels)).savePng("Image_Save.png", true);
        // The host is given only the name, so the picture has to be saved under that name first.
        velmora::host().share("Image_Save.png");
    }

    // The middle of the 768 x 1024 scene, where the square sits until the first touch.
    Vec2 last_{384, 512};
};

}  // namespace

bool ProbeApp::didFinishLaunching() {
    velmora::host().setAnalyticsTracker("UA-00000000-0");
    velmora::host().tellLanguageId(13);
    velmora::host().setMultiTouch(true);
    logInfo("probe language %s", velmora::host().languageCode().c_str());
    Scene* scene = Scene::create();
    ProbeLayer* layer = ProbeLayer::create();
    scene->addChild(layer);
    Director::get()->runWithScene(scene);
    layer->listen();
    velmora::host().sendScreenView("Velmora : Probe");
    return true;
}

void ProbeApp::didEnterBackground() {
    Director::get()->pause();
    logInfo("probe background");
}

void ProbeApp::willEnterForeground() {
    Director::get()->resume();
    logInfo("probe foreground");
    // There is no such sound: the host must still report that it started, and the error that follows.
    if (AudioEngine* audio = Director::get()->audio()) audio->playEffect("Welcome back.mp3");
}

// The text is logged as it came, with no parsing, so a test sees exactly what the host passed on.
void ProbeApp::bannerHeight(const std::string& text) {
    logInfo("probe banner %s", text.c_str());
}
void ProbeApp::rewardVideoAvailable() {
    logInfo("probe reward available");
}
void ProbeApp::rewardVideoShown() {
    logInfo("probe reward shown");
}
void ProbeApp::shareDone() {
    logInfo("probe share done");
}
