/*
 * Connects the engine to one game and drives it. The constructor installs the log sink, files,
 * message box handler and host and makes the audio; start then makes the director and launches the
 * game. Frames, drawing, resizing and input go to the director, so they need start to have run
 * first.
 */
#include "proj.desktop/GameRunner.h"

#include "engine/platform/Files.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"

namespace velmora::hostkit {
namespace {

// For a game that hears none of the host's call-backs.
class DeafEvents final : public HostEvents {
public:
    void bannerHeight(const std::string&) override {}
    void rewardVideoAvailable() override {}
    void rewardVideoShown() override {}
    void shareDone() override {}
};

}  // namespace

GameRunner::GameRunner(Game& game, Host& host, Setup setup) : game_(game), events_(game.events) {
    // After this events_ is never null, so events() can dereference it unchecked.
    if (events_ == nullptr) {
        ownEvents_ = std::make_unique<DeafEvents>();
        events_ = ownEvents_.get();
    }
    // Set before the other steps so that what they log reaches this sink; the old one is kept for
    // the destructor to put back.
    previousLog_ = setLogSink(std::move(setup.log));
    setFiles(std::make_unique<Files>(setup.assetsDir, setup.dataDir));
    files().removeUnfinishedWrites();
    // The engine passes the text first and the host takes the title first, so the two are swapped.
    // The handler refers to the host, which must outlive it.
    setMessageBoxHandler(
        [&host](const std::string& text, const std::string& title) { host.showMessageBox(title, text); });
    installHost(&host);
    audio_ = std::make_unique<AudioEngine>(AudioSeams{}, std::move(setup.audioDevice));
    if (setup.soundObserver) audio_->setObserver(std::move(setup.soundObserver));
}

GameRunner::~GameRunner() {
    if (director_) director_->end();
    // The director was given a plain pointer to the audio engine, so it goes first.
    director_.reset();
    audio_.reset();
    installHost(nullptr);
    setMessageBoxHandler({});
    setLogSink(std::move(previousLog_));
}

GLContextAttrs GameRunner::contextAttributes() const {
    return game_.application->glContextAttrs();
}

bool GameRunner::start(Size surfacePixels) {
    director_ = std::make_unique<Director>(surfacePixels);
    director_->setAudio(audio_.get());
    return game_.application->didFinishLaunching();
}

void GameRunner::frame() {
    // A call put off now waits for the frame after this one.
    std::vector<std::function<void()>> due;
    // Emptying pending_ before the loop also lets a running call use `later` without growing the
    // vector being walked.
    due.swap(pending_);
    for (auto& call : due) call();
    director_->frame(kFrameSeconds);
    audio_->update();
}

void GameRunner::draw() {
    director_->draw();
}

void GameRunner::resize(Size surfacePixels) {
    director_->resize(surfacePixels);
}

void GameRunner::enterBackground() {
    // The flag lets a window report the same state twice while the game hears of each change once.
    if (background_) return;
    background_ = true;
    game_.application->didEnterBackground();
}

void GameRunner::enterForeground() {
    if (!background_) return;
    background_ = false;
    game_.application->willEnterForeground();
}

void GameRunner::touchBegan(int finger, Vec2 at) {
    director_->touchBegan(finger, at.x, at.y);
}
void GameRunner::touchMoved(int finger, Vec2 at) {
    director_->touchMoved(finger, at.x, at.y);
}
void GameRunner::touchEnded(int finger, Vec2 at) {
    director_->touchEnded(finger, at.x, at.y);
}
void GameRunner::touchCancelled() {
    director_->touchCancelled();
}

void GameRunner::backKeyDown() {
    director_->keyPressed(KeyCode::Back);
}
void GameRunner::backKeyUp() {
    director_->keyReleased(KeyCode::Back);
}

}  // namespace velmora::hostkit
