// Emma's full-length figure: her parts, and the rebuild of the makeover onto them.

#include "Classes/figure/Figure.h"

#include <string>
#include <utility>
#include <vector>

#include "Classes/paint/FaceLayers.h"
#include "Classes/paint/RenderAndRead.h"
#include "Classes/paint/SpriteWithHue.h"
#include "Classes/paint/Texture2DMutable.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velmora {
namespace {

const GarmentKind kGarments[kGarmentCount + 1] = {
    {},
    {"dressup_hair%d.png", "dressup_hair0.png", false, true, &WhichHairTouch, &hair_hue_color},
    {"dressup_bow%d.png", "dressup_bow1.png", true, false, &WhichCrownTouch, &headwear_hue_color},
    {"dressup_dress_%d.png", "dressup_dress_15.png", false, true, &WhichDressTouch, &dress_hue_color},
    {"dressup_earing%d.png", "dressup_earing1.png", true, false, &WhichEaringTouch, &earing_hue_color},
    {"Dressup_neckless_%d.png", "Dressup_neckless_1.png", true, false, &WhichNecklaceTouch, &Nack_hue_color},
    {"dressup_pent%d.png", "dressup_pent11.png", false, false, &WhichPentTouch, &bottom_hue_color},
    {"dressup_top%d.png", "dressup_top11.png", false, false, &WhichTopTouch, &top_hue_color},
    {"dressup_shoes%d.png", "dressup_shoes0.png", false, true, &WhichShoesTouch, &shoes_hue_color},
};

// The makeup canvas drawn at a quarter of its size over her face (the canvas centre lands at (407, 853)).
struct FacePicture {
    int tool;
    Sprite* GirlFigure::*member;
    Vec2 at;
    Vec2 scale;
    int z;
};
constexpr FacePicture kFacePictures[] = {
    {kLips, &GirlFigure::lipsPhoto, {407, 853}, {0.27f, 0.26f}, 20},
    {kEyeShadow, &GirlFigure::eyeShadowPhoto, {406, 853}, {0.27f, 0.26f}, 1},
    {kEyeLash, &GirlFigure::eyeLashPhoto, {406, 852}, {0.26f, 0.27f}, 1},
    {kEyeLiner, &GirlFigure::eyeLinerPhoto, {407, 854}, {0.27f, 0.26f}, 1},
    {kEyeBrow, &GirlFigure::eyeBrowPhoto, {405, 856}, {0.25f, 0.25f}, 1},
    {kBlush, &GirlFigure::blushPhoto, {403, 850}, {0.27f, 0.26f}, 1},
};

constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
// The rebuilt blush stands where the blush picture stands, upright, so it lies on her cheeks.
constexpr Vec2 kBlushAt{403, 850};
constexpr Vec2 kBlushScale{0.27f, 0.26f};
constexpr int kBlushZ = 10;

// In the order the rebuild puts them on: what is worn over what follows from the dress rule.
constexpr Garment kRebuildOrder[] = {kNecklace, kHair, kEarrings, kHeadPiece, kDress, kBottom, kTop, kShoes};

SpriteWithHue* hueSprite(Node* layer, const char* file, Vec2 at, int z) {
    SpriteWithHue* sprite = SpriteWithHue::create(file);
    if (sprite == nullptr) sprite = autoreleased(new SpriteWithHue());
    sprite->setPosition(at);
    layer->addChild(sprite, z);
    return sprite;
}

// The sprites of a layer are made at scale 1 whatever the layout scale: the layer carries it.
Sprite* partOf(Node* layer, const char* file, Vec2 at) {
    Sprite* sprite = createSprite(layer, file, at);
    sprite->setScale(1);
    return sprite;
}

}  // namespace

const GarmentKind& garmentKind(int garment) {
    return kGarments[garment >= kHair && garment <= kShoes ? garment : 0];
}

void GirlFigure::build(Node* layer, const FigurePlacement& placement) {
    layer_ = layer;
    girlShadow = partOf(layer, "Dressup_girlShadow.png", {405, 111});
    whitePart = partOf(layer, "dressup_white_part.png", {389, 882});
    eyeBall = partOf(layer, "Dv_EyeBallused0.png", kEyeRest);
    body = partOf(layer, "dressup_charecter.png", {384, 512});
    eyeBrow = partOf(layer, "dressup_eye_brow.png", {389, 900});
    eyeLash = partOf(layer, "dressup_Eye_Lash.png", {390, 882});
    shoes = hueSprite(layer, garmentKind(kShoes).startPicture, placement.shoesAt, 0);
    pent = hueSprite(layer, garmentKind(kBottom).startPicture, {414, 405}, 0);
    top = hueSprite(layer, garmentKind(kTop).startPicture, {385, 712}, 0);
    dress = hueSprite(layer, garmentKind(kDress).startPicture, {396, 487}, 0);
    neckless = hueSprite(layer, garmentKind(kNecklace).startPicture, {391, 798}, 0);
    hair = hueSprite(layer, garmentKind(kHair).startPicture, {378, 815}, placement.hairZ);
    earing = hueSprite(layer, garmentKind(kEarrings).startPicture, {389, 836}, placement.earringZ);
    bow = hueSprite(layer, garmentKind(kHeadPiece).startPicture, {396, 952}, placement.headPieceZ);
    for (int g = kHair; g <= kShoes; ++g) worn(g)->setVisible(garmentKind(g).shownAtStart);
}

SpriteWithHue* GirlFigure::worn(int garment) const {
    switch (garment) {
        case kHair:
            return hair;
        case kHeadPiece:
            return bow;
        case kDress:
            return dress;
        case kEarrings:
            return earing;
        case kNecklace:
            return neckless;
        case kBottom:
            return pent;
        case kTop:
            return top;
        case kShoes:
            return shoes;
        default:
            return nullptr;
    }
}

void GirlFigure::wear(int garment, int item) {
    SpriteWithHue* sprite = worn(garment);
    if (sprite == nullptr || item < 1) return;
    sprite->setImage(getFormatedString(garmentKind(garment).itemPicture, item));
}

void GirlFigure::showDressRule(int garment) {
    bool dressOn = garment == kDress;
    if (!dressOn && garment != kBottom && garment != kTop) return;
    dress->setVisible(dressOn);
    pent->setVisible(!dressOn);
    top->setVisible(!dressOn);
}

void GirlFigure::dressFromMakeover(Node* scratchParent, const Worn& worn) {
    if (isMakeupMaintain) {
        addPaintedFace();
        rebuildBlush(scratchParent);
    }
    if (WhichEyeBallTouch > 0) eyeBall->setImage(getFormatedString("Dv_EyeBallused%d.png", WhichEyeBallTouch));
    logDebug("neck=>%d hair=>%d crown=>%d", WhichNecklaceTouch, WhichHairTouch, WhichCrownTouch);

    for (Garment g : kRebuildOrder) {
        const GarmentKind& kind = garmentKind(g);
        if (*kind.item <= 0) continue;
        wear(g, *kind.item);
        this->worn(g)->setHue(*kind.hue);
        if (kind.plainIsHidden || g == kShoes) this->worn(g)->setVisible(true);
        showDressRule(g);
        if (worn) worn(g, *kind.item);
    }
}

// Each face picture is this makeover's only when the makeup table wrote it; one that is not, or will not load, is
// left out, and where it was the brows or lashes she would be left without, she keeps her own.
void GirlFigure::addPaintedFace() {
    for (const FacePicture& face : kFacePictures) {
        const char* file = kPaintedFaceFiles[face.tool];
        if (!paintedFaceWritten(face.tool)) {
            logInfo("%s is not this makeover's; it is left out", file);
            continue;
        }
        // Stored premultiplied: multiplying again would darken every soft edge.
        Image picture = Image::load(files().writableDir() + file, Premultiply::No);
        if (picture.empty()) continue;  // the loader has named it
        Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(picture));
        if (sprite == nullptr) continue;
        sprite->setPosition(face.at);
        sprite->setScale(face.scale.x, face.scale.y);
        layer_->addChild(sprite, face.z);
        this->*face.member = sprite;
        if (face.tool == kEyeBrow) eyeBrow->setVisible(false);
        if (face.tool == kEyeLash) eyeLash->setVisible(false);
    }
}

// The blush is taken from the painted layer in memory rather than from its picture. Its rows count upward, the
// texture's downward, so each row goes to its mirror.
void GirlFigure::rebuildBlush(Node* scratchParent) {
    RenderTarget* target = RenderTarget::create(kCanvasWidth, kCanvasHeight);
    if (target == nullptr) return;
    scratchParent->addChild(target, 0);
    Image seed = blushPhoto != nullptr ? renderAndRead(blushPhoto, target, Squeeze::AsItIs) : Image{};
    target->setVisible(false);
    if (blushPhoto != nullptr) blushPhoto->setVisible(false);

    std::vector<uint8_t> pixels = seed.width() == kCanvasWidth && seed.height() == kCanvasHeight
                                      ? seed.takePixels()
                                      : std::vector<uint8_t>(static_cast<size_t>(kCanvasWidth * kCanvasHeight) * 4);
    Texture2DMutable* texture =
        Texture2DMutable::create(std::move(pixels), PixelFormat::RGBA8888, kCanvasWidth, kCanvasHeight,
                                 Size{static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)});
    if (texture == nullptr) return;
    for (int x = 0; x < kCanvasWidth; ++x) {
        for (int y = 0; y < kCanvasHeight; ++y) {
            Vec2 texel{static_cast<float>(x), static_cast<float>(kCanvasHeight - 1 - y)};
            texture->setPixelAt(texel, Blush_Buffer[faceIndex(x, y)]);
        }
    }
    texture->apply();
    texture->generateMipmaps();  // drawn at a quarter of its size

    blushSprite = Sprite::createWithTexture(texture);
    if (blushSprite == nullptr) return;
    blushSprite->setPosition(kBlushAt);
    blushSprite->setScale(kBlushScale.x, kBlushScale.y);
    blushSprite->setBlendFunc(BlendFunc::kPremultiplied);
    layer_->addChild(blushSprite, kBlushZ);
}

}  // namespace velmora
