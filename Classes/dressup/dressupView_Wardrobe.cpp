// The wardrobe itself: opening a category, turning the item and category pages, putting an item on or taking it off
// under the dress rule, the praise and prompts through the voice lock, and the hue slider.

#include <algorithm>
#include <span>

#include "Classes/dressup/dressupView.h"
#include "Classes/figure/HueSlider.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/ParticleSetup.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"

namespace velmora {
namespace {

struct Page {
    int first, last;  // item thumbnails, 0 being "none"
};

// What each category asks for and how its items are paged.
struct Category {
    const char* prompt;
    std::span<const Page> pages;
};
constexpr Page kHairPages[] = {{0, 2}, {3, 5}, {6, 8}, {9, 10}};
constexpr Page kHeadPiecePages[] = {{0, 5}, {6, 10}};
constexpr Page kDressPages[] = {{0, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}};
constexpr Page kFourAPageToEleven[] = {{0, 3}, {4, 7}, {8, 11}};  // item 12 of the earrings and necklaces is on none
constexpr Page kFourAPageToTen[] = {{0, 3}, {4, 7}, {8, 10}};
const Category kCategories[kGarmentCount + 1] = {
    {},
    {"choose a nice hair style.mp3", kHairPages},
    {"choose a nice head piece.mp3", kHeadPiecePages},
    {"select  a nice dress.mp3", kDressPages},
    {"choose a nice pair of earings.mp3", kFourAPageToEleven},
    {"select a suitable necklace.mp3", kFourAPageToEleven},
    {"choose a great bottom.mp3", kFourAPageToTen},
    {"Pick a nice top.mp3", kFourAPageToTen},
    {"pick a nice pair of shoes.mp3", kFourAPageToEleven},
};

constexpr uint32_t kSparkleChoices = 3;  // AND mask: one of four

constexpr float kBurstAfter = 0.1f;
constexpr float kWiggleSeconds = 0.5f;
constexpr float kWiggleDegrees = 10;
constexpr uint32_t kEndless = 4294967295u;

void play(const std::string& file) {
    if (AudioEngine* audio = sound()) audio->playEffect(file);
}

bool isCategory(int c) {
    return c >= kHair && c <= kShoes;
}

}  // namespace

// ---- voices ----

bool dressupView::speak(const char* vocal) {
    if (vocalLock) return false;
    vocalLock = true;
    scheduleOnce(&dressupView::funSoundON, kVoiceHoldSeconds);
    play(vocal);
    return true;
}

void dressupView::funMainThumbVocal() {
    if (isCategory(whichMainThumb)) speak(kCategories[whichMainThumb].prompt);
}

// The sparkle always sounds; the spoken praise only when no other line is playing.
void dressupView::appreciation() {
    play(getFormatedString("Sparkle %d.mp3", static_cast<int>((random32() & kSparkleChoices) + 1)));
    if (vocalLock) return;
    speak(anyPraise());
}

// ---- the slider: what it shows is the hue of the open category's garment ----

void dressupView::valueChanged(Slider* sender) {
    int c = whichMainThumb;
    applyHue(sender->value(), isCategory(c) ? HueTarget{girl.worn(c), garmentKind(c).hue} : HueTarget{});
}

// ---- pages ----

void dressupView::hideAllItemThumbs() {
    for (int c = kHair; c <= kShoes; ++c) {
        for (int n = 0; n <= itemCount[ix(c)]; ++n) sideThumb[ix(c)][ix(n)]->setScale(0);
    }
}

void dressupView::showItemThumbs(int c, int first, int last) {
    for (int n = first; n <= std::min(last, itemCount[ix(c)]); ++n) sideThumb[ix(c)][ix(n)]->setScale(1);
}

// Worn items keep wiggling while their page is away, so the mark is there again when the page comes back.
void dressupView::funwhichThumbSelected(int n) {
    subPage = 1;
    mainPanel->run(moveTo(kSlideSeconds, {kCategoriesAsideX, 0}));
    subPanel->run(moveTo(kSlideSeconds, {0, 0}));
    setHueSliderValue(hueSlider, *garmentKind(n).hue);
    ScaleInOutEffectOnce(mainThumb[ix(n)]);
    hideAllItemThumbs();
    const Page& first = kCategories[n].pages.front();
    showItemThumbs(n, first.first, first.last);
}

void dressupView::whichThumbVisible() {
    int c = whichMainThumb;
    if (!isCategory(c)) return;
    std::span<const Page> pages = kCategories[c].pages;
    int count = static_cast<int>(pages.size());
    subPage = std::clamp(subPage, 1, count);
    hideAllItemThumbs();
    subPrev->setOpacity(subPage > 1 ? kArrowActive : kArrowInert);
    subNext->setOpacity(subPage < count ? kArrowActive : kArrowInert);
    const Page& page = pages[ix(subPage - 1)];
    showItemThumbs(c, page.first, page.last);
}

// Only the arrow that leads to the other page is active, so either one turns it.
void dressupView::funmainPanelNextPrevMange() {
    for (int c = kHair; c <= kShoes; ++c) mainThumb[ix(c)]->setScale(0);
    bool toSecond = mainPage == 1;
    mainPage = toSecond ? 2 : 1;
    mainNext->setOpacity(toSecond ? kArrowInert : kArrowActive);
    mainPrev->setOpacity(toSecond ? kArrowActive : kArrowInert);
    for (int c = kHair; c <= kShoes; ++c) {
        bool onSecond = c > kFirstPageCategories;
        if (onSecond == toSecond) mainThumb[ix(c)]->setScale(1);
    }
}

// ---- wearing ----

void dressupView::itemChange(int n) {
    if (!isCategory(whichMainThumb)) return;
    if (n == 0) {
        takeOff(whichMainThumb);
    } else {
        putOn(whichMainThumb, n);
    }
}

// Back to the plain state. The plain dress, bottom and top keep whatever the dress rule made of them.
void dressupView::takeOff(int c) {
    TapSound();
    const GarmentKind& kind = garmentKind(c);
    SpriteWithHue* sprite = girl.worn(c);
    if (kind.plainIsHidden) {
        sprite->setVisible(false);
        showHueSlider(hueSlider, false);
    } else {
        sprite->setImage(kind.startPicture);
    }
    *kind.hue = kResetHue;
    setHueSliderValue(hueSlider, kResetHue);
    *kind.item = 0;
}

void dressupView::putOn(int c, int n) {
    appreciation();
    const GarmentKind& kind = garmentKind(c);
    SpriteWithHue* sprite = girl.worn(c);
    setHueSliderValue(hueSlider, kResetHue);
    showHueSlider(hueSlider, true);
    if (c == kDress || c == kBottom || c == kTop) {
        girl.showDressRule(c);
    } else {
        sprite->setVisible(true);
    }
    if (particles != nullptr) particles->ResetParticle(false, sprite->position(), kBurstAfter, true);
    girl.wear(c, n);
    *kind.item = n;
    if (c == kDress) WhichPentTouch = WhichTopTouch = 0;
    if (c == kBottom || c == kTop) WhichDressTouch = 0;
}

void dressupView::wiggle(Node* thumb) {
    if (thumb == nullptr) return;
    thumb->run(repeat(sequence(rotateTo(kWiggleSeconds, kWiggleDegrees), rotateTo(kWiggleSeconds, -kWiggleDegrees)),
                      kEndless));
}

}  // namespace velmora
