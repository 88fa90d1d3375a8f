/*
 * Runs the game in an SDL window on a desktop machine. runDesktop reads the command line, finds
 * the assets and the data folder, opens the window, builds the host and the runner, and hands over
 * to Loop until the player quits. Loop turns SDL events into finger, key and lifecycle calls on
 * the runner, and steps the game at a fixed rate however fast the screen draws. What can fail
 * without a window comes first, so a wrong folder is reported before anything appears on screen.
 * The window has to outlive the runner, whose GL objects need its context.
 */
#include "proj.desktop/Desktop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "proj.desktop/DesktopHost.h"
#include "proj.desktop/GameRunner.h"
#include "proj.desktop/HostPaths.h"
#include "proj.desktop/PointerFingers.h"
#include "proj.desktop/WindowIcon.h"
#include "proj.desktop/WindowShape.h"

namespace velmora::hostkit {
namespace {

// Empty folders mean that the option was not given, and runDesktop then looks for a default.
struct CommandLine {
    std::string data;
    std::string assets;
    bool verbose = false;
};

// Far behind (a stall, a breakpoint) the game skips ahead rather than racing through the frames it missed.
constexpr double kLongestCatchUp = 0.25;
// Bounds the steps between two draws, so that a slow machine still shows pictures while it catches
// up. What is left over stays in the schedule for the next pass.
constexpr int kMostFramesPerDraw = 4;
// While the app is in the background the window only waits for the player.
constexpr int kBackgroundWaitMs = 100;

// The one line a player sees when the game cannot start.
void say(const std::string& why) {
    std::fprintf(stderr, "velmora: %s\n", why.c_str());
}

// Returns nothing when the program should end at once, with the exit code in status.
std::optional<CommandLine> readCommandLine(int argc, char** argv, int& status) {
    CommandLine line;
    CLI::App app{"Velmora: a makeover in five rooms, in a window.", "velmora"};
    app.add_option("--data", line.data, "Folder for the game's saved files (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--assets", line.assets, "Folder of the game's pictures and sounds (default: found by itself)")
        ->type_name("DIR");
    app.add_flag("--verbose", line.verbose, "Print the game's log, not only its errors");
    app.footer("Mouse: drag is a finger, Ctrl+drag a second one around the first. Esc is the back key.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a parse error; exit() prints the fitting text and gives
        // 0 for help. Any other code becomes 2, which keeps a bad command line apart from the 1 of
        // a failed start.
        status = app.exit(e) == 0 ? 0 : 2;
        return std::nullopt;
    }
    return line;
}

// Errors are printed with or without --verbose. The line is a string_view with no promised
// terminator, so its length is passed along.
LogSink consoleLog(bool verbose) {
    return [verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            std::fprintf(stderr, "velmora: error: %.*s\n", static_cast<int>(line.size()), line.data());
        } else if (verbose) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    };
}

// SDL's video, a window and its GL context, let go in the right order.
class Window {
public:
    // The context goes before its window, and both before SDL itself. Each step checks its own
    // member, so a window that was only partly opened is cleaned up too.
    ~Window() {
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        if (video_) SDL_Quit();
    }

    // A window on a real display: SDL would otherwise settle for its invisible offscreen driver and the player
    // would see nothing at all. Naming a driver in SDL_VIDEODRIVER is the way to ask for one on purpose.
    bool openVideo(std::string& whyNot) {
        // A driver named by the player skips both display checks, this one and the one after
        // SDL_Init.
        bool chosen = !processEnvironment("SDL_VIDEODRIVER").empty();
        if (!chosen && processEnvironment("DISPLAY").empty() && processEnvironment("WAYLAND_DISPLAY").empty()) {
            whyNot = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return false;
        }
        // Hints are set before SDL_Init so that the video driver starts with them. Auto capture
        // keeps a drag reporting after the pointer leaves the window, and turning off touch-made
        // mouse events stops one touch from arriving twice.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // OpenGL ES through EGL, as on the phone; a machine without a driver then says so instead of an X error.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        video_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (!video_) {
            whyNot = SDL_GetError();
            return false;
        }
        // SDL can start successfully on a driver that shows nothing, so success alone is not
        // enough. video_ is already true here, and the destructor shuts SDL down.
        std::string driver = SDL_GetCurrentVideoDriver();
        if (!chosen && (driver == "offscreen" || driver == "dummy")) {
            whyNot = "no display would take a window";
            return false;
        }
        return true;
    }

    bool open(const GLContextAttrs& attrs) {
        // These attributes take effect only for windows and contexts created after them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

        // The starting values stand if the display's usable area cannot be read.
        SDL_Rect usable{0, 0, 1280, 1024};
        SDL_GetDisplayUsableBounds(0, &usable);
        size_ = fitPortrait({usable.w, usable.h});
        window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width, size_.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // On failure SDL's error text is left in place for the caller to report, and the
        // destructor frees what was made.
        if (window_ == nullptr) return false;
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) return false;
        // Vsync where there is one; the frame clock keeps the game's pace either way.
        SDL_GL_SetSwapInterval(1);
        return true;
    }

    // Her face from the splash picture; without a picture the desktop's own icon stays.
    void setIcon(const std::string& assetsDir) {
        std::string path = assetsDir + "/" + kAssetsMarker;
        std::ifstream file(path, std::ios::binary);
        std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A file that is missing or shorter than the eight-byte PNG signature stops here, and the
        // size test comes first so that memcmp never reads past the end.
        if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return;
        Image icon = windowIcon(Image::decodePng(png.data(), png.size(), path, Premultiply::No));
        if (icon.empty()) return;
        // The surface borrows the icon's pixels instead of copying them, so icon has to live until
        // the surface is freed. A row is width * 4 bytes, four for each RGBA pixel.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                                                  icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) return;
        // SDL makes its own copy of the icon, so the surface can go right after.
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    SDL_Window* get() const { return window_; }
    PixelSize size() const { return size_; }
    // Only records the size that the next reshape compares against; the window itself is not
    // touched.
    void setSize(PixelSize size) { size_ = size; }

    // The size in pixels, which can be larger than the window's size in points; the game is
    // started and resized with this one.
    Size drawable() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    PixelSize size_;
};

// Takes the player's events to the game and keeps the game's frames at 60 a second.
class Loop {
public:
    Loop(Window& window, GameRunner& runner, DesktopHost& host) : window_(window), runner_(runner), host_(host) {}

    void run() {
        // The time at which the next game frame is due. It advances by whole frame lengths instead
        // of being reset to the clock, so small delays do not add up.
        double next = clockSeconds();
        while (!quit_) {
            pollEvents();
            if (quit_) break;
            if (runner_.inBackground()) {
                // Time spent in the background is not owed to the game; without this, coming back
                // would look like a stall. The pass does not spin, as pollEvents waits in the
                // background.
                next = clockSeconds();
                continue;
            }
            double now = clockSeconds();
            // Example with frames of 1/60 s: after a 0.1 s delay, four frames run and next moves
            // on by about 0.067 s, leaving the remaining 0.033 s to the following pass. After a 2
            // s stall, next jumps to now and a single frame runs.
            if (now - next > kLongestCatchUp) next = now;
            int frames = 0;
            for (; now >= next && frames < kMostFramesPerDraw; ++frames) {
                runner_.frame();
                next += GameRunner::kFrameSeconds;
            }
            // Called before the early exit below, so it also happens in passes where no frame was
            // due.
            host_.reapOpeners();
            // With no frame due the picture has not changed, so the loop sleeps a millisecond
            // instead of drawing it again or spinning.
            if (frames == 0) {
                SDL_Delay(1);
                continue;
            }
            runner_.draw();
            SDL_GL_SwapWindow(window_.get());
        }
    }

private:
    void pollEvents() {
        SDL_Event event;
        bool waiting = runner_.inBackground();
        // In the background only the first event is waited for, up to kBackgroundWaitMs; those
        // behind it are drained without waiting. A timeout ends the loop, so run() regains control
        // about ten times a second.
        while (waiting ? SDL_WaitEventTimeout(&event, kBackgroundWaitMs) : SDL_PollEvent(&event)) {
            handle(event);
            waiting = false;
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                windowEvent(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches are left out, as the finger events
                // below already carry them.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
                    apply(fingers_.mouseDown(fromWindow(event.button.x, event.button.y), ctrl));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    // The button state comes with the event itself, so fingers_ learns of moves
                    // both with and without the button held.
                    bool held = (event.motion.state & SDL_BUTTON_LMASK) != 0;
                    apply(fingers_.mouseMoved(fromWindow(event.motion.x, event.motion.y), held));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    apply(fingers_.mouseUp(fromWindow(event.button.x, event.button.y)));
                }
                break;
            case SDL_FINGERDOWN:
                apply(fingers_.touchDown(event.tfinger.fingerId, fromTouch(event.tfinger)));
                break;
            case SDL_FINGERMOTION:
                apply(fingers_.touchMoved(event.tfinger.fingerId, fromTouch(event.tfinger)));
                break;
            case SDL_FINGERUP:
                apply(fingers_.touchUp(event.tfinger.fingerId, fromTouch(event.tfinger)));
                break;
            case SDL_KEYDOWN:
                // A key held down repeats its key-down event; only the first reaches the game, so
                // one press gives one back key.
                if (isBack(event.key) && event.key.repeat == 0) runner_.backKeyDown();
                break;
            case SDL_KEYUP:
                if (isBack(event.key)) runner_.backKeyUp();
                break;
            default:
                break;
        }
    }

    void windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                reshape({event.data1, event.data2});
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // The mouse's finger is dealt with first, so that the runner hears of it before it
                // goes to the background.
                apply(fingers_.mouseLost());
                runner_.enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Maximising a window that was never hidden also leads here, so enterForeground
                // can be called while the game is already in front.
                runner_.enterForeground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // With the button still held the mouse is captured and its release will come; otherwise it was lost.
                if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) apply(fingers_.mouseLost());
                break;
            default:
                break;
        }
    }

    void reshape(PixelSize now) {
        // A window manager that insists on its size (tiling, maximising) gets it: the game stretches rather than
        // the two of them resizing the window back and forth.
        bool insisted = now == refused_;
        // Otherwise keepShape works from the last recorded size and the new one. Say the window
        // becomes 900 x 700 and keepShape answers differently: 900 x 700 is remembered as refused
        // and the window is asked to change. If the very next size is 900 x 700 again, it is
        // accepted as it is.
        PixelSize shaped = insisted ? now : keepShape(window_.size(), now);
        // Cleared once a size is accepted, so that a size refused long ago can be corrected again.
        refused_ = shaped != now ? now : PixelSize{};
        // The corrected size is recorded before it is asked for, so the size event that answers
        // the request is compared with it.
        window_.setSize(shaped);
        if (shaped != now) SDL_SetWindowSize(window_.get(), shaped.width, shaped.height);
        // The game gets the surface's actual pixels, not the size in window points that the event
        // carried.
        runner_.resize(window_.drawable());
    }

    static bool isBack(const SDL_KeyboardEvent& key) {
        return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    }

    // Window points to the GL surface's pixels, which differ on a high-density display.
    Vec2 fromWindow(int x, int y) const {
        // In a 400 x 800 window with an 800 x 1600 surface, the point (100, 200) becomes (200,
        // 400). Both sizes are read on each call, so a resize needs no update here.
        int w = 1, h = 1;
        SDL_GetWindowSize(window_.get(), &w, &h);
        Size pixels = window_.drawable();
        return {static_cast<float>(x) * pixels.width / static_cast<float>(w),
                static_cast<float>(y) * pixels.height / static_cast<float>(h)};
    }

    Vec2 fromTouch(const SDL_TouchFingerEvent& touch) const {
        // SDL gives touch positions as fractions of the window, so 0.5 across an 800-pixel surface
        // is 400.
        Size pixels = window_.drawable();
        return {touch.x * pixels.width, touch.y * pixels.height};
    }

    // One input can yield several finger events, as when Ctrl adds a second finger; they reach the
    // runner in the order given.
    void apply(const std::vector<FingerEvent>& events) {
        for (const FingerEvent& e : events) {
            switch (e.phase) {
                case FingerPhase::Began:
                    runner_.touchBegan(e.finger, e.at);
                    break;
                case FingerPhase::Moved:
                    runner_.touchMoved(e.finger, e.at);
                    break;
                case FingerPhase::Ended:
                    runner_.touchEnded(e.finger, e.at);
                    break;
            }
        }
    }

    // Borrowed, not owned: the window, the runner and the host must outlive the loop.
    Window& window_;
    GameRunner& runner_;
    DesktopHost& host_;
    PointerFingers fingers_;
    PixelSize refused_;  // the size last corrected, in case it comes back
    bool quit_ = false;
};

}  // namespace

// Returns 0 after a normal run or a request for help, 2 for a bad command line and 1 when the game
// could not start.
int runDesktop(int argc, char** argv, Game& game) {
    int status = 0;
    std::optional<CommandLine> line = readCommandLine(argc, argv, status);
    if (!line) return status;

    std::optional<std::string> assets = findAssets(line->assets, programDirectory());
    if (!assets) {
        // A folder the player named gets a message about that folder; a failed search gets one
        // that suggests --assets.
        if (!line->assets.empty()) {
            say("no game assets in " + line->assets + " (it should hold " + kAssetsMarker + ")");
        } else {
            say(std::string("cannot find the game's assets: no assets folder holding ") + kAssetsMarker +
                " next to the program or above it; name one with --assets DIR");
        }
        return 1;
    }
    // A folder the game cannot write to does not stop it: it plays, and the player hears once what is lost.
    std::string data = line->data.empty() ? dataDirectory() : line->data;
    // The folder is made before it is tested, since on a first run it may not exist yet.
    makeDirectories(data);
    if (std::optional<std::string> why = whyNotWritable(data)) {
        say("cannot save in " + data + " (" + *why +
            "): the game plays, but keeps no settings, no painted face and no photo");
    }

    // Declared before the host and the runner, so on each early return below it is destroyed after
    // them.
    Window window;
    std::string whyNoWindow;
    if (!window.openVideo(whyNoWindow)) {
        say("cannot open a window: " + whyNoWindow);
        return 1;
    }

    // The application chooses its colour, depth and stencil bits, which have to be known before
    // the window is created.
    if (!window.open(game.application->glContextAttrs())) {
        say(std::string("cannot make an OpenGL ES 2.0 window: ") + SDL_GetError());
        return 1;
    }
    window.setIcon(*assets);

    GameRunner::Setup setup{*assets, data, consoleLog(line->verbose), AudioDevice::openSpeakers(), {}};
    DesktopHost host(galleryDirectory(), localeLanguage());
    auto runner = std::make_unique<GameRunner>(game, host, std::move(setup));
    host.attach(runner.get());
    logInfo("assets from %s, saved files in %s", assets->c_str(), data.c_str());
    // Mixes the time since SDL started with the clock in microseconds and keeps the low 32 bits.
    // It comes before start, so the game's first random choices already use this seed.
    seedRandom(static_cast<uint32_t>(SDL_GetTicks64() ^ static_cast<uint64_t>(clockSeconds() * 1e6)));
    if (!runner->start(window.drawable())) {
        say("the game did not start");
        return 1;
    }
    // The loop is a temporary that ends with this statement, so its reference to the runner is
    // gone before the runner is.
    Loop(window, *runner, host).run();
    // The director's GL objects go while their context is still current.
    runner.reset();
    return 0;
}

}  // namespace velmora::hostkit
