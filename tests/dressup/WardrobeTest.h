#pragma once
// The fixture of the wardrobe's tests: the menus' fixture (recording host, noted sounds, a finger in the design space)
// on the assets with the wardrobe's stand-ins, a makeover just begun, and the wardrobe entered as the first scene.

#include <memory>

#include "Classes/dressup/dressupView.h"
#include "Classes/figure/Figure.h"
#include "Classes/figure/HueSlider.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "WardrobeStandIns.h"
#include "engine/ui/Slider.h"
#include "menus/MenusTest.h"

namespace velmora::test {

class WardrobeTest : public MenusTest {
protected:
    WardrobeTest() {
        setFiles(std::make_unique<Files>(wardrobeAssets(), files().writableDir()));
        isIphone5 = true;
        WhichEyeBallTouch = 0;
        for (int g = kHair; g <= kShoes; ++g) {
            *garmentKind(g).item = 0;
            *garmentKind(g).hue = kResetHue;
        }
        isMakeupMaintain = false;
        standInFor(Destination::Board);
    }

    // Enters and waits until the category panel has arrived.
    dressupView* enter(float settle = 1.6f) {
        room = run<dressupView>(&dressupView::createScene);
        wait(settle);
        return room;
    }
    // Taps the centre of a node as it is drawn, and lets the touch lock (0.5 s) and any slide run out.
    void press(const Node* node) {
        tap(drawnAt(node));
        wait(0.6f);
    }
    // From the categories: to the page that holds category c, and open it.
    void openCategory(int c) {
        bool second = c > dressupView::kFirstPageCategories;
        if (second != (room->categoryPage() == 2)) press(room->categoryArrow(second));
        press(room->categoryThumb(c));
    }
    // From the items: back to the categories.
    void backToCategories() { press(room->itemTab()); }
    // In the open category: turns to the page of item n and taps it.
    void pickItem(int n) {
        Sprite* thumb = room->itemThumb(room->openCategory(), n);
        for (int turns = 0; thumb->scaleX() != 1 && turns < 6; ++turns) press(room->itemArrow(true));
        press(thumb);
    }
    void wearItem(int c, int n) {
        openCategory(c);
        pickItem(n);
        backToCategories();
    }
    bool shows(const Sprite* sprite, const std::string& picture) const {
        return sprite->texture() != nullptr && sprite->texture() == Director::get()->textures().find(picture);
    }
    const GirlFigure& girl() const { return room->figure(); }

    dressupView* room = nullptr;
};

}  // namespace velmora::test
