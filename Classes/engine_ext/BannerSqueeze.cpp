#include "Classes/engine_ext/BannerSqueeze.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <optional>
#include <string>

#include "Classes/shell/Host.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace velmora {

float ScalePixels = 100.0f;

namespace banner {
namespace {

constexpr float kSqueezeSeconds = 0.5f;
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kBottomCentre{0.5f, 0.0f};

// The whole number at the start of the text, as the host writes it. Nothing when the text does not start with one
// (a garbled message is no banner height, and reading it as 0 would squeeze the game to a hundredth of the screen),
// when it does not fit an int, or when n + 1 would not.
std::optional<int> leadingNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    size_t digits = at;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    if (digits == at) return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + digits, value);
    (void)end;
    if (error != std::errc()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT_MIN || value >= INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

void storeFloat(const char* key, float value) {
    Settings::shared().setFloat(key, value);
    Settings::shared().flush();
}

void storeBool(const char* key, bool value) {
    Settings::shared().setBool(key, value);
    Settings::shared().flush();
}

void unsqueezeOutgoing(Scene* running) {
    running->stopAllActions();  // also ends a squeeze still animating
    running->setScaleY(1.0f);
}

void onReplace(Scene* running, Scene* incoming, bool alreadyNext) {
    if (running == nullptr || incoming == nullptr || alreadyNext) return;
    unsqueezeOutgoing(running);
    float ratio = Settings::shared().getFloat("Scale_Ratio", 1.0f);
    if (incoming->scaleY() != ratio) incoming->setScaleY(ratio);
}

// Push and pop follow the host's own record of its banner, which only a host that stores "AdView" keeps.
void onPushOrPop(Scene* running, Scene* incoming) {
    Settings& settings = Settings::shared();
    if (!settings.getBool("AdView", false)) return;
    if (running != nullptr) unsqueezeOutgoing(running);
    if (incoming != nullptr && settings.getBool("isAdLoaded", false)) {
        incoming->setScaleY(settings.getFloat("AdScaleRatio", 1.0f));
    }
}

}  // namespace

void resetStoredKeys() {
    storeFloat("AdScaleRatio", 1.0f);
    storeFloat("Scale_Ratio", 1.0f);
    storeBool("Ad_Gravity_Bottom", true);
}

void installSceneChangeSteps(Director& director) {
    director.setSceneHook([](SceneChange change, Scene* running, Scene* incoming, bool alreadyNext) {
        if (change == SceneChange::Replace) {
            onReplace(running, incoming, alreadyNext);
        } else {
            onPushOrPop(running, incoming);
        }
    });
}

void onBannerHeight(std::string_view text) {
    std::optional<int> n = leadingNumber(text);
    if (!n) {
        logError("banner height \"%.*s\" is out of range; the screen keeps its scale", static_cast<int>(text.size()),
                 text.data());
        return;
    }
    if (*n + 1 <= 0) {
        logError("banner height %d leaves no room for the game; the screen keeps its scale", *n);
        return;
    }
    ScalePixels = static_cast<float>(*n + 1);
    Director* director = Director::get();
    if (director != nullptr && director->runningScene() != nullptr) {
        squeezeRunningScene();
    } else {
        host().bannerNotApplied();
    }
    logDebug("%d View Scale", *n);
}

void squeezeRunningScene() {
    Director* director = Director::get();
    Scene* scene = director != nullptr ? director->runningScene() : nullptr;
    if (scene == nullptr) return;
    // The library itself always stores a bottom banner; a host that puts its banner on top keeps the ratio.
    bool bottom = Settings::shared().getBool("Ad_Gravity_Bottom", true);
    scene->setAnchor(bottom ? kTopCentre : kBottomCentre);
    float ratio = ScalePixels / 100.0f;
    logDebug("Scale : %f", static_cast<double>(ratio));
    if (scene->scaleY() == ratio) return;
    scene->setScaleY(1.0f);
    scene->run(scaleTo(kSqueezeSeconds, 1.0f, ratio));
    storeFloat("Scale_Ratio", ratio);
}

}  // namespace banner
}  // namespace velmora
