#pragma once
// The fixture of the painting layers' tests: the engine on a 768 x 1024 off-screen surface, a running scene to put
// the layers in, pictures the test draws itself and hands out under asset names (the brush among them), and the
// makeover's globals put back as a fresh run has them.

#include <map>
#include <string>
#include <vector>

#include "Classes/shell/Host.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace velmora::test {

// A host that only notes the multi-touch switch.
class TouchHost final : public Host {
public:
    std::vector<bool> multiTouch;
    void showPromotion(bool) override {}
    void showHomeScreenPopup(bool) override {}
    void raiseActivity() override {}
    std::string languageCode() override { return "en"; }
    void tellLanguageId(int) override {}
    void saveToGallery(const std::string&) override {}
    void share(const std::string&) override {}
    void bannerNotApplied() override {}
    void setMultiTouch(bool on) override { multiTouch.push_back(on); }
    void showInterstitialAd() override {}
    void setAnalyticsTracker(const std::string&) override {}
    void sendScreenView(const std::string&) override {}
    void showMessageBox(const std::string&, const std::string&) override {}
};

// Files that answer some asset names with the test's own pictures, and can be told to refuse some writes.
class TestFiles : public Files {
public:
    using Files::Files;
    std::map<std::string, std::string> mapped;
    std::vector<std::string> refused;
    std::string resolve(std::string_view name) const override;
    bool write(std::string_view path, const void* data, size_t size) override;
};

class PaintTest : public EngineTest {
protected:
    PaintTest();
    ~PaintTest() override;

    // A picture of w x h whose pixel (x, y), y counted from the top, is paint(x, y) (straight alpha), served as
    // the asset `name`.
    template <class F>
    void picture(const std::string& name, int w, int h, F paint) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba c = paint(x, y);
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        serve(name, Image(w, h, std::move(px), false));
    }
    void solid(const std::string& name, int w, int h, Rgba c) {
        picture(name, w, h, [c](int, int) { return c; });
    }
    void serve(const std::string& name, const Image& image);

    // Touches in the design space (origin bottom left), each followed by one frame.
    void down(Vec2 p, int finger = 0);
    void move(Vec2 p, int finger = 0);
    void up(Vec2 p, int finger = 0);

    // The screen pixel at a design point.
    Rgba shown(Vec2 p);

    Scene* scene = nullptr;
    TestFiles* files_ = nullptr;
    TouchHost host;
};

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

inline Rgba rgba(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace velmora::test
