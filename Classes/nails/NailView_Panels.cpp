// The two panels along the bottom: the main panel of category thumbnails (three in hand view, six on three pages in
// finger view) and the sub panel of item thumbnails, which rises from behind it when a category is opened. Every
// thumbnail exists from the start; paging only shows and hides them by their scale.

#include "Classes/nails/NailView.h"
#include "Classes/nails/NailViewLayout.h"
#include "Classes/paint/Clipping_finger.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {
using namespace nails;

namespace {

constexpr float kPanelStepSeconds = 0.2f;

struct MainPage {
    int firstThumb, lastThumb;
    uint8_t previous, next;
};
// Page p of the main panel in finger view is entry p - 1.
constexpr MainPage kMainPanelPages[kMainPages] = {
    {kColour, kGlitter, kArrowInert, kArrowActive},
    {kPattern, kPattern, kArrowActive, kArrowActive},
    {kDiamond, kClipArt, kArrowActive, kArrowInert},
};

}  // namespace

void NailView::funwhichThumbSelected(int category) {
    stopItemWiggles(true);
    // An open panel drops behind the main panel and rises again; a shut one waits and rises.
    subPanel->run(sequence(moveTo(kPanelStepSeconds, kSubPanelShut), moveTo(kPanelStepSeconds, kSubPanelOpen)));
    if (AudioEngine* audio = Director::get()->audio()) audio->playEffect("Panel Entry.mp3");
    subPage = 1;
    setSubArrows(subPage);
    ScaleInOutEffectOnce(mainThumb[idx(category)]);
    hideAllItems();
    showItems(category, 1, kCategories[idx(category)].perPage);
}

void NailView::whichThumbVisible() {
    // A wiggling item stops where it is: turning back shows it tilted and still.
    stopItemWiggles(false);
    hideAllItems();
    setSubArrows(subPage);
    const int perPage = kCategories[idx(selectedCategory)].perPage;
    showItems(selectedCategory, (subPage - 1) * perPage + 1, subPage * perPage);
}

void NailView::funmainPanelNextPrevManage() {
    shutSubPanel();
    if (mainPage < 1 || mainPage > kMainPages) return;
    const MainPage& page = kMainPanelPages[idx(mainPage - 1)];
    mainPrevious->setOpacity(page.previous);
    mainNext->setOpacity(page.next);
    showMainThumbs(page.firstThumb, page.lastThumb);
    // Patterns and stickers lie on pages 2 and 3: a stroke there must not paint the nail.
    if (mainPage != 1) disarmSelectedFinger();
}

void NailView::stopItemWiggles(bool straighten) {
    for (int n = kFirstCategory; n <= kLastCategory; ++n) {
        for (int j = 1; j <= itemsIn(n); ++j) {
            subThumb[idx(n)][idx(j)]->stopAllActions();
            if (straighten) subThumb[idx(n)][idx(j)]->setRotation(0);
        }
    }
}

void NailView::hideAllItems() {
    for (int n = kFirstCategory; n <= kLastCategory; ++n)
        for (int j = 1; j <= itemsIn(n); ++j) subThumb[idx(n)][idx(j)]->setScale(0);
}

void NailView::showItems(int category, int first, int last) {
    for (int j = first; j <= last && j <= itemsIn(category); ++j)
        subThumb[idx(category)][idx(j)]->setScale(1, BtnScaleY);
}

void NailView::setSubArrows(int page) {
    if (selectedCategory == kNailShape) {
        // One page of shapes: no arrows at all.
        subPrevious->setOpacity(kArrowAbsent);
        subNext->setOpacity(kArrowAbsent);
    } else if (page == 1) {
        subPrevious->setOpacity(kArrowInert);
        subNext->setOpacity(kArrowActive);
    } else if (page == pagesOf(selectedCategory)) {
        subPrevious->setOpacity(kArrowActive);
        subNext->setOpacity(kArrowInert);
    } else {
        subPrevious->setOpacity(kArrowActive);
        subNext->setOpacity(kArrowActive);
    }
}

void NailView::shutSubPanel() {
    // A rise still under way from a quick category tap would carry the panel open again, showing the last
    // category's items in the other view.
    subPanel->stopAllActions();
    subPanel->setPosition(kSubPanelShut);
}

// Shows the category thumbnails first to last; every other one is hidden.
void NailView::showMainThumbs(int first, int last) {
    for (int n = kFirstCategory; n <= kLastCategory; ++n) {
        if (n >= first && n <= last) {
            mainThumb[idx(n)]->setScale(1, BtnScaleY);
        } else {
            // A squeeze still running would give a hidden thumbnail its size back at its end.
            mainThumb[idx(n)]->stopAllActions();
            mainThumb[idx(n)]->setScale(0);
        }
    }
}

void NailView::disarmSelectedFinger() {
    Clipping_finger* finger = clip[idx(selectedFinger)];
    if (finger != nullptr && finger->colourLayer != nullptr) finger->colourLayer->paintEnabled = false;
}

}  // namespace velmora
