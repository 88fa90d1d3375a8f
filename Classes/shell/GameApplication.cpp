/*
 * Boots the game and passes the host's call-backs on to the parts that handle them. Start-up
 * settles the language, the layout globals, the banner's bookkeeping and the design resolution
 * before it runs the splash, because scenes read those globals when they are created. Going to the
 * background pauses the director and then the audio, and coming back resumes them in the same
 * order. The reward video's call-backs leave their result in the stored settings.
 */
#include "Classes/shell/GameApplication.h"

#include <memory>

#include "Classes/engine_ext/BannerSqueeze.h"
#include "Classes/engine_ext/SkeletonCache.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/SplashScreen.h"
#include "Classes/shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

#ifndef VELMORA_TRACKING_ID
#error "the build passes the analytics property as VELMORA_TRACKING_ID"
#endif

namespace velmora {
namespace {

constexpr Size kDesignSize{768, 1024};
constexpr float kFrameInterval = 1.0f / 60;

// The two phone screens the spa lays out for on its own, in either orientation.
bool isTallPhoneScreen(Size pixels) {
    // The match is exact, in pixels: 1334 x 750 passes through the swapped half of the test, while
    // 1125 x 2436 fits neither pair and gives false.
    auto is = [&](float w, float h) {
        return (pixels.width == w && pixels.height == h) || (pixels.width == h && pixels.height == w);
    };
    return is(750, 1334) || is(1242, 2208);
}

// A stored choice wins over the device's language. If the flag is set but no id is stored,
// LanguageID becomes 0; without an application object it keeps its starting value.
void pickLanguage() {
    Settings& settings = Settings::shared();
    if (settings.getBool("IsLocalAppLanguage", false)) {
        LanguageID = settings.getInt("MyMultiLanguageID", 0);
    } else if (auto* app = GameApplication::get()) {
        LanguageID = app->getCurrentLanguageID();
    }
    // The host's own screens stay in English whatever the game settled on.
    demoClass::My_LanguageCodeIs(kEnglishLanguageId);
}

// Scenes compute positions from these: with I5_Height at 44 the studio's dialogue board first
// rises to 140 - 2.5 * 44 = 30 and sinks to -190 - 110 = -300.
void setLayoutGlobals() {
    isIphone5 = true;
    I5_Width = 44;
    BtnScaleY = 0.8f;
    I5_Height = 44;
    DrawIphone = 50.0f;
}

// The reward video's news: the host's dialog first, then the stored word.
void rewardVideo(const char* news, bool available) {
    messageBox(news, news);
    Settings::shared().setBool("isAdColonyAdAvailable", available);
    Settings::shared().flush();
}

}  // namespace

GameApplication* GameApplication::get() {
    // The cast gives null as well when the running application is of another type.
    return dynamic_cast<GameApplication*>(Application::get());
}

GLContextAttrs GameApplication::glContextAttrs() {
    return {8, 8, 8, 8, 24, 8};
}

bool GameApplication::didFinishLaunching() {
    Director* director = Director::get();
    // Checked before anything is written, so a failed start leaves the globals and the stored
    // settings as they were.
    if (director == nullptr) {
        logError("start-up needs the host's director and GL surface first");
        return false;
    }
    pickLanguage();
    skeleton_cache::resetStoredFlags();
    towerPositions = readPlist("MultiLanguage.plist");
    // Read before the design resolution is set, so this is the screen itself.
    isIphone6 = isTallPhoneScreen(director->surfaceSize());
    banner::resetStoredKeys();
    GoogleAnalytics::setTrackerWithTrackingId(VELMORA_TRACKING_ID);
    setLayoutGlobals();
    director->setFrameInterval(kFrameInterval);
    director->setDesignResolution(kDesignSize);
    banner::installSceneChangeSteps(*director);
    director->runWithScene(SplashScreen::createScene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQoviPromotion();
    return true;
}

void GameApplication::didEnterBackground() {
    logDebug("application did enter background");
    Director* director = Director::get();
    if (director == nullptr) return;
    director->pause();
    if (AudioEngine* audio = director->audio()) {
        audio->pauseAllEffects();
        audio->pauseMusic();
    }
}

void GameApplication::willEnterForeground() {
    logDebug("application will enter foreground");
    Director* director = Director::get();
    if (director == nullptr) return;
    director->resume();
    if (AudioEngine* audio = director->audio()) {
        audio->resumeAllEffects();
        audio->resumeMusic();
    }
}

int GameApplication::getCurrentLanguageID() {
    return languageIdForCode(host().languageCode());
}

void GameApplication::ShowFullScreenAd() {
    host().showInterstitialAd();
}

void GameApplication::bannerHeight(const std::string& text) {
    banner::onBannerHeight(text);
}

void GameApplication::rewardVideoAvailable() {
    rewardVideo("AdColony ad Available", true);
}

void GameApplication::rewardVideoShown() {
    rewardVideo("AdColony Video Compelte", false);
}

void GameApplication::shareDone() {
    logDebug("Sharing Done");
}

Game makeGame() {
    auto app = std::make_unique<GameApplication>();
    // Taken before the move, which leaves app null; the object itself stays where it is, so the
    // pointer holds for as long as Game::application owns it.
    HostEvents* events = app.get();
    return Game{std::move(app), events};
}

}  // namespace velmora
