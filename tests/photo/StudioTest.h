#pragma once
// The fixture of the studio's tests: the menus' fixture (recording host, noted sounds, a finger in the design space)
// on the project's assets, a makeover just begun, the board stood in for, and the studio entered as the first scene.

#include <algorithm>
#include <string>

#include "Classes/figure/Figure.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/photo/cameraView.h"
#include "Classes/shell/Globals.h"
#include "engine/render/Label.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/ParticleSystem.h"
#include "menus/MenusTest.h"

namespace velmora::test {

class StudioTest : public MenusTest {
protected:
    StudioTest() {
        isIphone5 = true;
        WhichEyeBallTouch = 0;
        for (int g = kHair; g <= kShoes; ++g) {
            *garmentKind(g).item = 0;
            *garmentKind(g).hue = kResetHue;
        }
        isMakeupMaintain = false;
        standInFor(Destination::Board);
    }

    // Enters and lets the scene run for `settle` seconds.
    cameraView* enter(float settle = 3.1f) {
        studio = run<cameraView>(&cameraView::createScene);
        wait(settle);
        return studio;
    }
    void press(const Node* node) { tap(drawnAt(node)); }
    // A place of the studio layer as the finger reaches it on the squeezed screen.
    Vec2 onScreen(Vec2 inLayer) const { return studio->toWorldSpace(inLayer); }

    // By the picture's name, since a photo empties the texture cache.
    static bool shows(const Sprite* sprite, const std::string& picture) {
        return sprite->texture() != nullptr && sprite->texture()->debugName() == picture;
    }
    bool emitting(int from, int to) const {
        for (int e = from; e <= to; ++e)
            if (!studio->emitter(e)->active()) return false;
        return true;
    }
    bool silent(int from, int to) const {
        for (int e = from; e <= to; ++e)
            if (studio->emitter(e)->active()) return false;
        return true;
    }
    static constexpr const char* kPraise[] = {"favourite one.mp3", "lovely.mp3",    "marvelous.mp3",
                                              "nice.mp3",          "superb.mp3",    "too good.mp3",
                                              "very good.mp3",     "wonderful.mp3", "wow.mp3"};
    int praised() const {
        int n = 0;
        for (const char* praise : kPraise) n += played(praise);
        return n;
    }
    int gallerySaves() const {
        return static_cast<int>(std::count(host.calls.begin(), host.calls.end(), "SaveImageToGallery Image_Save.png"));
    }

    cameraView* studio = nullptr;
};

}  // namespace velmora::test
