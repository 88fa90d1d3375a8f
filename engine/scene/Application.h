#pragma once
// The application object a host creates once: the game derives from it and overrides the hooks. The host calls
// `glContextAttrs` before it makes its GL context, `didFinishLaunching` once the director exists, and the background
// and foreground hooks when the app is paused and resumed.

namespace velmora {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* get();  // the one made, or null

    virtual GLContextAttrs glContextAttrs() { return {}; }
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

}  // namespace velmora
