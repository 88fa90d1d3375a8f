#pragma once
// The fixture of the salon's tests: the menus' fixture (recording host, noted sounds, a finger in the design space)
// and the salon entered as the first scene.

#include "Classes/nails/NailView.h"
#include "Classes/paint/Clipping_finger.h"
#include "menus/MenusTest.h"

namespace velmora::test {

class NailsTest : public MenusTest {
protected:
    NailsTest() { standInFor(Destination::Board); }

    NailView* enter() {
        salon = run<NailView>(&NailView::createScene);
        return salon;
    }
    // Taps the centre of a node as it is drawn, and lets the item lock (0.5 s) run out.
    void press(const Node* node) {
        tap(drawnAt(node));
        wait(0.6f);
    }
    void openCategory(int category) {
        press(salon->categoryThumb(category));
        wait(0.5f);  // the sub panel drops and rises
    }
    // From hand view into finger view of finger i, then to the main page that offers the category, and open it.
    void zoomAndOpen(int finger, int category) {
        if (!salon->inFingerView()) press(salon->fingertipHint(finger));
        int page = category <= nails::kGlitter ? 1 : category == nails::kPattern ? 2 : 3;
        while (salon->panelPage() < page) press(salon->mainArrow(true));
        while (salon->panelPage() > page) press(salon->mainArrow(false));
        openCategory(category);
    }
    // Where the centre of finger i's nail is on the screen.
    Vec2 nailOnScreen(int i) const { return clip[static_cast<size_t>(i)]->toWorldSpace({384, 512}); }
    // Paints a few strokes across the nail of finger i (the finger on screen).
    void paintNail(int i) {
        Vec2 c = nailOnScreen(i);
        for (int row = -150; row <= 150; row += 30) {
            const auto dy = static_cast<float>(row);
            drag(c + Vec2{-110, dy}, c + Vec2{110, dy}, 8);
        }
    }

    NailView* salon = nullptr;
};

}  // namespace velmora::test
