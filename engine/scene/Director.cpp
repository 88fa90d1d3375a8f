/*
 * Runs the game's frame, its stack of scenes and its touch input around one global director.
 * Replace, push and pop only record the wanted scene in stack_ and next_; the following frame()
 * makes the switch once the scheduler has ticked, and draw() then shows running_. Popping the last
 * scene is the exception, as it ends everything at once. Touch moves are stored per finger and go
 * out at the next frame, or earlier when another touch event must not overtake them.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace velmora {

namespace {
Director* gDirector = nullptr;
// Also the capacity reserved for fingers_. As touchBegan refuses an eleventh finger, push_back
// never reallocates, so the Touch pointers put in batch_ aren't left dangling by an added finger.
constexpr size_t kMaxFingers = 10;
}  // namespace

Director* Director::get() {
    return gDirector;
}

Size winSize() {
    return gDirector ? gDirector->winSize() : Size{768, 1024};
}
// Needs a live director, unlike winSize(), which falls back to 768 by 1024 without one.
TextureCache& textures() {
    return gDirector->textures();
}

Director::Director(Size surface)
    : surface_(surface),
      scheduler_(std::make_unique<Scheduler>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      textures_(std::make_unique<TextureCache>()),
      programs_(std::make_unique<ProgramCache>()) {
    check(gDirector == nullptr, "a second director");
    // Set before the renderer is made, so get() already answers while the renderer's constructor
    // runs.
    gDirector = this;
    renderer_ = std::make_unique<Renderer>();
    fingers_.reserve(kMaxFingers);
    batch_.reserve(kMaxFingers);
}

Director::~Director() {
    end();
    AutoreleasePool::current().drain();
    // Nodes still held by running actions die with the scheduler; they must not find a half-gone director.
    gDirector = nullptr;
    scheduler_.reset();
    // Frees what the scheduler's end autoreleased while the dispatcher still exists.
    AutoreleasePool::current().drain();
    dispatcher_.reset();
    textures_->clear();
    programs_->clear();
}

void Director::end() {
    // The local handle keeps the scene alive through its exit and cleanup, while running_ is
    // already null for whatever those hooks call.
    Ptr<Scene> running = running_;
    running_.reset();
    next_.reset();
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    for (auto& s : stack_) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    stack_.clear();
    fingers_.clear();
}

// ---- frames ----

void Director::frame(float dt) {
    // Moves go out even when paused, and before the tick, so scheduled code sees this frame's
    // finger positions.
    deliverMoves();
    if (!paused_) {
        scheduler_->tick(dt);
        totalTime_ += dt;
    }
    // Switching after the tick means a scene asked for by a touch handler or a scheduled callback
    // starts in this same frame, with no callback of the old scene still on the call stack.
    if (next_) applyNextScene();
    ++frames_;
    AutoreleasePool::current().drain();
    // A scene made in this frame has had its pictures decoded alongside; they are all uploaded before it is drawn.
    textures_->finishLoading();
}

void Director::draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(surface_.width), static_cast<GLsizei>(surface_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // glClear obeys the stencil write mask and the scissor box, so both are reset first; a
    // leftover mask would keep old stencil bits.
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_->invalidateState();
    renderer_->setProjection(design_.width, design_.height);
    if (running_) running_->visit(*renderer_, Affine::identity());
    renderer_->endFrame();
    if (checkGL_) gl::reportErrors("the frame");
}

void Director::resize(Size s) {
    surface_ = s;
}

// Stops only the scheduler and totalTime_; touches, scene changes and drawing go on.
void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::setDesignResolution(Size d) {
    if (d.width > 0 && d.height > 0) design_ = d;
}

void Director::setMultiTouch(bool on) {
    multiTouch_ = on;
    // Turning it off ends every finger but the first, so no second finger is left half-delivered.
    if (!on && fingers_.size() > 1) {
        deliverMoves();
        while (fingers_.size() > 1) {
            // The pointer leads into fingers_, so the finger is removed only after its dispatch.
            // With three fingers down, the third is cancelled, then the second.
            batch_.assign(1, &fingers_.back().touch);
            dispatcher_->dispatchTouches(EventDispatcher::Phase::Cancelled, batch_);
            fingers_.pop_back();
        }
    }
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    if (!check(scene != nullptr, "runWithScene with no scene")) return;
    if (!check(running_ == nullptr && stack_.empty(), "runWithScene while a scene runs")) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!check(scene != nullptr, "replaceScene with no scene")) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Read before next_ is overwritten, so the hook can tell a repeated request from a new one.
    bool alreadyNext = next_ == scene;
    // Holds the scene until the hook has returned, even if the hook asks for yet another scene.
    Ptr<Scene> keep = scene;
    sendCleanupToOld_ = true;
    stack_.back() = scene;
    next_ = scene;
    if (sceneHook_) sceneHook_(SceneChange::Replace, running_, scene, alreadyNext);
}

void Director::pushScene(Scene* scene) {
    if (!check(scene != nullptr, "pushScene with no scene")) return;
    bool alreadyNext = next_ == scene;
    // The covered scene stays on the stack to be returned to, so it gets onExit but no cleanup.
    // The flag is shared, so the last request before the switch decides.
    sendCleanupToOld_ = false;
    stack_.emplace_back(scene);
    next_ = scene;
    if (sceneHook_) sceneHook_(SceneChange::Push, running_, scene, alreadyNext);
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToOld_ = true;
    Scene* top = stack_.back();
    bool alreadyNext = next_ == top;
    next_ = top;
    if (sceneHook_) sceneHook_(SceneChange::Pop, running_, top, alreadyNext);
}

void Director::applyNextScene() {
    Ptr<Scene> old = running_;
    Ptr<Scene> incoming = next_;
    // Cleared before the hooks below run, so a scene requested from onExit or onEnter stays in
    // next_ for the next frame.
    next_.reset();
    // Pushing B over A and popping it within one frame leads back to A, which then runs on without
    // an exit or enter.
    if (old == incoming) return;
    // A transition takes the old scene along as its outgoing one, still running until the transition ends; a
    // transition that ends hands over an incoming scene that is already running.
    if (old && !incoming->isTransition()) {
        if (old->isRunning()) old->onExit();
        if (sendCleanupToOld_) old->cleanup();
    }
    running_ = incoming;
    if (!running_->isRunning()) running_->onEnter();
}

// ---- input ----

Vec2 Director::toDesign(float x, float y) const {
    // Surface y grows downwards and design y upwards, hence the flip. With a 1536 by 2048 surface
    // and a 768 by 1024 design, (384, 512) becomes (192, 768). A surface without area returns the
    // point unscaled.
    if (surface_.width <= 0 || surface_.height <= 0) return {x, y};
    return {x * design_.width / surface_.width, (surface_.height - y) * design_.height / surface_.height};
}

Vec2 Director::surfaceToDesign(Vec2 s) const {
    return toDesign(s.x, s.y);
}

Vec2 Director::designToSurface(Vec2 d) const {
    if (design_.width <= 0 || design_.height <= 0) return d;
    return {d.x * surface_.width / design_.width, (design_.height - d.y) * surface_.height / design_.height};
}

int Director::touchIndex(int finger) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].id == finger) return static_cast<int>(i);
    return -1;
}

void Director::deliverMoves() {
    bool anyMoved = false;
    for (const Finger& f : fingers_) anyMoved = anyMoved || f.movePending;
    if (!anyMoved) return;
    // A move carries every finger that is down, as a phone's move event does, so that a finger held still is the
    // pivot of a turn or a pinch rather than missing from it.
    batch_.clear();
    for (Finger& f : fingers_) {
        f.touch.moveTo(f.movePending ? f.pending : f.touch.location());
        // Cleared before the dispatch, so a nested call from a handler doesn't deliver the same
        // move twice.
        f.movePending = false;
        batch_.push_back(&f.touch);
    }
    dispatcher_->dispatchTouches(EventDispatcher::Phase::Moved, batch_);
}

void Director::touchBegan(int finger, float x, float y) {
    if (touchIndex(finger) >= 0 || fingers_.size() >= kMaxFingers) return;
    // While multi-touch is off only the first finger counts.
    if (!multiTouch_ && !fingers_.empty()) return;
    // Earlier moves of the other fingers must arrive before this touch begins.
    deliverMoves();
    Finger f{finger, {}, false, {}};
    f.touch.set(finger, toDesign(x, y));
    fingers_.push_back(f);
    batch_.assign(1, &fingers_.back().touch);
    dispatcher_->dispatchTouches(EventDispatcher::Phase::Began, batch_);
}

void Director::touchMoved(int finger, float x, float y) {
    int i = touchIndex(finger);
    if (i < 0) return;
    // Only the last position of a frame is delivered: at most one move per finger per frame.
    fingers_[static_cast<size_t>(i)].pending = toDesign(x, y);
    fingers_[static_cast<size_t>(i)].movePending = true;
}

void Director::touchEnded(int finger, float x, float y) {
    int i = touchIndex(finger);
    if (i < 0) return;
    deliverMoves();
    // Handlers run by deliverMoves may have changed fingers_, so the index is looked up again.
    i = touchIndex(finger);
    if (i < 0) return;
    Finger& f = fingers_[static_cast<size_t>(i)];
    Vec2 at = toDesign(x, y);
    if (at != f.touch.location()) f.touch.moveTo(at);
    // Erasing shifts the later fingers down and would leave f naming another one, so the handlers
    // get a copy. They run with this finger already gone from the list.
    Finger ended = f;
    fingers_.erase(fingers_.begin() + i);
    batch_.assign(1, &ended.touch);
    dispatcher_->dispatchTouches(EventDispatcher::Phase::Ended, batch_);
}

void Director::touchCancelled() {
    if (fingers_.empty()) return;
    deliverMoves();
    std::vector<Finger> gone;
    // The list is empty before any handler runs. The swap also takes the reserved storage away, so
    // it is reserved anew.
    gone.swap(fingers_);
    fingers_.reserve(kMaxFingers);
    batch_.clear();
    for (Finger& f : gone) batch_.push_back(&f.touch);
    dispatcher_->dispatchTouches(EventDispatcher::Phase::Cancelled, batch_);
}

void Director::keyReleased(KeyCode code) {
    dispatcher_->dispatchKey(code, false);
}
void Director::keyPressed(KeyCode code) {
    dispatcher_->dispatchKey(code, true);
}

}  // namespace velmora
