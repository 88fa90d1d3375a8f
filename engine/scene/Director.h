#pragma once
// The director that a host drives: made with the surface size once a GL context is current, it runs the scenes,
// advances a frame on `frame(dt)` (a frame is 1/60 s), draws on `draw()` (a separate call, so a replay may skip it)
// and takes touches and keys. The design resolution is stretched to the whole surface (exact fit). There is one
// director at a time, reached through `Director::get()`.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/input/Input.h"

namespace velmora {

class AudioEngine;  // engine/audio
class Node;
class ProgramCache;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

enum class SceneChange { Replace, Push, Pop };

class Director {
public:
    explicit Director(Size surfacePixels);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* get();  // null when none exists

    // ---- host side ----
    void frame(float dt);  // timers, actions, the pending scene change, then the autorelease pool
    void draw();           // the running scene into the default framebuffer; in debug, GL errors go to the log
    void resize(Size surfacePixels);
    void pause();  // frames stop advancing timers and actions
    void resume();
    bool paused() const { return paused_; }
    // Touches in surface pixels, origin at the top left as windows give them. Moves are kept and delivered at the
    // start of the next frame, at most one per finger; while multi-touch is off only the first finger counts.
    void touchBegan(int finger, float x, float y);
    void touchMoved(int finger, float x, float y);
    void touchEnded(int finger, float x, float y);
    void touchCancelled();
    void keyReleased(KeyCode code);
    void keyPressed(KeyCode code);
    // Design space (origin bottom left) to surface pixels (origin top left), for hosts that script touches.
    Vec2 designToSurface(Vec2 design) const;
    Vec2 surfaceToDesign(Vec2 surface) const;

    // ---- game side ----
    void runWithScene(Scene* scene);  // the first scene (a push)
    void replaceScene(Scene* scene);  // takes effect at the end of the frame
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const { return running_; }
    Scene* nextScene() const { return next_; }
    size_t sceneCount() const { return stack_.size(); }
    // Steps the game adds to scene changes, run after the engine's own work. `running` is the scene on screen,
    // `incoming` the one that will be; `alreadyNext` is true when that one was already the pending next scene.
    using SceneHook = std::function<void(SceneChange, Scene* running, Scene* incoming, bool alreadyNext)>;
    void setSceneHook(SceneHook hook) { sceneHook_ = std::move(hook); }

    void setDesignResolution(Size design);    // exact fit; 768 x 1024 unless set
    Size winSize() const { return design_; }  // the design size
    Size surfaceSize() const { return surface_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    double totalTime() const { return totalTime_; }
    uint64_t frameCount() const { return frames_; }
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on);

    Scheduler& scheduler() { return *scheduler_; }
    EventDispatcher& dispatcher() { return *dispatcher_; }
    TextureCache& textures() { return *textures_; }
    ProgramCache& programs() { return *programs_; }
    Renderer& renderer() { return *renderer_; }
    AudioEngine* audio() const { return audio_; }
    void setAudio(AudioEngine* audio) { audio_ = audio; }

    // Whether `draw` ends with a glGetError check (on in debug builds).
    void setCheckGLErrors(bool on) { checkGL_ = on; }

    // Removes every scene (the host's end).
    void end();

private:
    void applyNextScene();
    void deliverMoves();
    int touchIndex(int finger) const;
    Vec2 toDesign(float x, float y) const;

    Size surface_;
    Size design_{768, 1024};
    float frameInterval_ = 1.0f / 60;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    bool paused_ = false;
    bool multiTouch_ = false;
    bool sendCleanupToOld_ = true;
#ifdef NDEBUG
    bool checkGL_ = false;
#else
    bool checkGL_ = true;
#endif

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ProgramCache> programs_;
    std::unique_ptr<Renderer> renderer_;
    AudioEngine* audio_ = nullptr;

    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> running_, next_;
    SceneHook sceneHook_;

    struct Finger {
        int id;
        Touch touch;
        bool movePending;
        Vec2 pending;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch*> batch_;
};

// Shorthands for the game: the director's design size and its caches.
Size winSize();
TextureCache& textures();

}  // namespace velmora
