// The library's side of the phone: the load hook, the frames, touches, keys and lifecycle that the Java side's
// GameSurface class hands in, and the bridge class's call-backs. Whatever comes from Java is queued and carried
// out on the frame loop's thread, at the start of the next frame; the app's pause and resume, asked for on that
// thread, are carried out at once, as the surface draws no frame while the app is away.

#include <GLES2/gl2.h>
#include <jni.h>

#include <array>
#include <memory>
#include <string>
#include <thread>

#include "Classes/shell/Host.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "proj.android/jni/CallQueue.h"
#include "proj.android/jni/JniCalls.h"
#include "proj.android/jni/JniExports.h"
#include "proj.android/jni/JniHost.h"

namespace velmora::jni {
namespace {

constexpr const char* kGlueClass = "com/Ostrivel/trelvik/jni/GameSurface";
constexpr float kFrameSeconds = 1.0f / 60;

// What lives from the load hook to the end of the process.
struct Process {
    Game game;
    JniHost host;
    CallQueue queue;
    bool launched = false;  // start-up runs once per process
    std::thread::id frameThread;
};
Process* process = nullptr;

// What lives while the surface does.
struct Surface {
    std::unique_ptr<OffscreenContext> offscreen;  // only when the Java side had no GL context current
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<Director> director;
    int height = 0;
    bool background = false;
};
std::unique_ptr<Surface> surface;

void post(std::function<void()> call) {
    if (process != nullptr) process->queue.post(std::move(call));
}

// Carries out what is queued when called on the thread that runs the frames; elsewhere it waits for the next frame.
void carryOutOnFrameThread() {
    if (process != nullptr && surface != nullptr && std::this_thread::get_id() == process->frameThread)
        process->queue.run();
}

// ---- GameSurface's natives ----

void start(JNIEnv* env, jclass, jstring assets, jstring writable, jint width, jint height, jboolean withSound) {
    if (process == nullptr || surface != nullptr) return;
    if (process->launched) {
        logError("the game starts once per process; a second surface is not taken");
        return;
    }
    process->launched = true;
    process->frameThread = std::this_thread::get_id();
    auto next = std::make_unique<Surface>();
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        next->offscreen =
            std::make_unique<OffscreenContext>(width, height, OffscreenContext::Options{.orDefaultDisplay = true});
        if (!next->offscreen->ok()) {
            logError("cannot make the off-screen GL surface: %s", next->offscreen->whyNot().c_str());
            return;
        }
    }
    setFiles(std::make_unique<Files>(text(env, assets), text(env, writable)));
    files().removeUnfinishedWrites();
    Settings::resetShared();
    setMessageBoxHandler(
        [](const std::string& message, const std::string& title) { process->host.showMessageBox(title, message); });
    installHost(&process->host);
    std::unique_ptr<AudioDevice> device = withSound ? AudioDevice::openSpeakers() : nullptr;
    next->audio = std::make_unique<AudioEngine>(AudioSeams{}, std::move(device));
    next->director = std::make_unique<Director>(Size(static_cast<float>(width), static_cast<float>(height)));
    next->director->setAudio(next->audio.get());
    next->height = height;
    surface = std::move(next);
    // Call-backs that came before the surface find no scene, as on a phone that shows its banner early.
    process->queue.run();
    if (!process->game.application->didFinishLaunching()) logError("the game did not start");
}

void resize(JNIEnv*, jclass, jint width, jint height) {
    post([width, height] {
        if (surface == nullptr) return;
        surface->director->resize(Size(static_cast<float>(width), static_cast<float>(height)));
        surface->height = height;
    });
}

void frame(JNIEnv*, jclass) {
    if (process == nullptr || surface == nullptr) return;
    process->frameThread = std::this_thread::get_id();
    process->queue.run();
    surface->director->frame(kFrameSeconds);
    surface->audio->update();
    surface->director->draw();
}

// The colour at (x, y) of the last frame, origin at the top left, as 0xRRGGBBAA.
jint pixel(JNIEnv*, jclass, jint x, jint y) {
    if (surface == nullptr) return 0;
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, surface->height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return static_cast<jint>((static_cast<unsigned>(rgba[0]) << 24) | (rgba[1] << 16) | (rgba[2] << 8) | rgba[3]);
}

void touchBegan(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    post([=] {
        if (surface) surface->director->touchBegan(finger, x, y);
    });
}

void touchMoved(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    post([=] {
        if (surface) surface->director->touchMoved(finger, x, y);
    });
}

void touchEnded(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    post([=] {
        if (surface) surface->director->touchEnded(finger, x, y);
    });
}

void touchCancelled(JNIEnv*, jclass) {
    post([] {
        if (surface) surface->director->touchCancelled();
    });
}

void backKey(JNIEnv*, jclass) {
    post([] {
        if (surface == nullptr) return;
        surface->director->keyPressed(KeyCode::Back);
        surface->director->keyReleased(KeyCode::Back);
    });
}

void pause(JNIEnv*, jclass) {
    post([] {
        if (surface == nullptr || surface->background) return;
        surface->background = true;
        process->game.application->didEnterBackground();
    });
    carryOutOnFrameThread();
}

void resume(JNIEnv*, jclass) {
    post([] {
        if (surface == nullptr || !surface->background) return;
        surface->background = false;
        process->game.application->willEnterForeground();
    });
    carryOutOnFrameThread();
}

void stop(JNIEnv*, jclass) {
    if (surface == nullptr) return;
    surface->director->end();
    surface->director.reset();
    surface->audio.reset();
    surface.reset();
    installHost(nullptr);
    setMessageBoxHandler({});
}

template <class F>
JNINativeMethod native(const char* name, const char* signature, F* fn) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn)};
}

void registerGlue(JNIEnv* env) {
    const JNINativeMethod methods[] = {
        native("start", "(Ljava/lang/String;Ljava/lang/String;IIZ)V", &start),
        native("resize", "(II)V", &resize),
        native("frame", "()V", &frame),
        native("pixel", "(II)I", &pixel),
        native("touchBegan", "(IFF)V", &touchBegan),
        native("touchMoved", "(IFF)V", &touchMoved),
        native("touchEnded", "(IFF)V", &touchEnded),
        native("touchCancelled", "()V", &touchCancelled),
        native("backKey", "()V", &backKey),
        native("pause", "()V", &pause),
        native("resume", "()V", &resume),
        native("stop", "()V", &stop),
    };
    LocalRef<jclass> glue(env, env->FindClass(kGlueClass));
    if (!glue) {
        env->ExceptionClear();
        logError("the host has no %s; nothing can drive the game", kGlueClass);
        return;
    }
    if (env->RegisterNatives(glue.get(), methods, sizeof methods / sizeof methods[0]) != JNI_OK) {
        env->ExceptionClear();
        logError("the host's %s does not declare the game's natives", kGlueClass);
    }
}

}  // namespace
}  // namespace velmora::jni

using namespace velmora;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setVm(vm);
    JNIEnv* env = jni::env();
    if (env == nullptr) return JNI_ERR;
    logDebug("main: the game library is loaded");
    if (jni::process == nullptr) jni::process = new jni::Process{makeGame(), {}, {}, false, {}};
    jni::registerGlue(env);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    std::string height = jni::text(env, text);
    jni::post([height] { jni::process->game.events->bannerHeight(height); });
}

JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    jni::post([] { jni::process->game.events->rewardVideoAvailable(); });
}

JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    jni::post([] { jni::process->game.events->rewardVideoShown(); });
}

JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    jni::post([] { jni::process->game.events->shareDone(); });
}

}  // extern "C"
