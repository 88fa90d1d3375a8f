#include "Classes/paint/DrawMakeover.h"

#include <algorithm>

#include "Classes/paint/PaintKit.h"
#include "Classes/paint/RenderAndRead.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

struct FaceTool {
    FacePixels* face;
    FacePixels* firstDrawn;  // only the tools whose default picture is worn from the start
    bool keepsDefault;       // whether the level's `keep` applies
};

const FaceTool kFaceTools[kMakeupToolCount + 1] = {
    {nullptr, nullptr, false},
    {&Lips_Buffer, &Lips_Buffer_Orgnl, true},
    {&Blush_Buffer, nullptr, false},
    {&EyeLash_Buffer, &EyeLash_Buffer_Orgnl, true},
    {&EyeLiner_Buffer, nullptr, false},
    {&EyeShadow_Buffer, nullptr, false},
    {&EyeBrow_Buffer, &EyeBrow_Buffer_Orgnl, true},
};

constexpr float kStartingBrushSize = 2;

// A picture is read once, into the colour source and the face layer, and is not drawn again; the makeup pictures
// cover the whole canvas, some 4 MB each in the cache, so the cache lets go of it (a sprite that shows the same
// picture keeps it).
void forgetPicture(const Sprite* picture) {
    Director* director = Director::get();
    Texture* texture = picture != nullptr ? picture->texture() : nullptr;
    if (director == nullptr || texture == nullptr) return;
    TextureCache& cache = director->textures();
    if (cache.find(texture->debugName()) == texture) cache.remove(texture->debugName());
}

}  // namespace

FacePixels& DrawMakeover::faceOf(int tool) {
    return *kFaceTools[tool].face;
}

DrawMakeover::DrawMakeover() = default;
DrawMakeover::~DrawMakeover() = default;

DrawMakeover* DrawMakeover::create() {
    return createInitialised<DrawMakeover>();
}

bool DrawMakeover::init() {
    Director* director = Director::get();
    if (director == nullptr || !Layer::init()) return false;
    brushSprite_ = addBrushSprite(this);
    Vec2 layout = layoutScale();
    canvasSize_ = {768 * layout.x, 1024 * layout.y};
    // Stamps reach one column and one row past the canvas, which the face layers must still hold.
    if (canvasSize_.width > kFaceColumns - 1 || canvasSize_.height > kFaceRows - 1) {
        logError("a makeup canvas of %.0f x %.0f does not fit the face layers; it is cut to them", canvasSize_.width,
                 canvasSize_.height);
        canvasSize_ = {std::min(canvasSize_.width, float(kFaceColumns - 1)),
                       std::min(canvasSize_.height, float(kFaceRows - 1))};
    }
    renderTarget_ = RenderTarget::create(static_cast<int>(canvasSize_.width), static_cast<int>(canvasSize_.height));
    if (renderTarget_ == nullptr) return false;
    renderTarget_->setVisible(false);
    addChild(renderTarget_, 0);
    sourcePixels_ = makeZeroed<FacePixels>();
    setBrushSize(kStartingBrushSize);
    tapEnabled_ = true;

    touches_.bind(this);
    return true;
}

void DrawMakeover::setBrushSize(float size) {
    if (brushSprite_ != nullptr) brushSprite_->setScale(size);
    Get_BrushData();
}

void DrawMakeover::Get_BrushData() {
    brush_.capture(brushSprite_);
}

// ---- tools ----

void DrawMakeover::create_Lips(Sprite* picture, Vec2 position, bool keep) {
    createTool(kLips, picture, position, keep);
}
void DrawMakeover::create_EyeLash(Sprite* picture, Vec2 position, bool keep) {
    createTool(kEyeLash, picture, position, keep);
}
void DrawMakeover::create_EyeBrow(Sprite* picture, Vec2 position, bool keep) {
    createTool(kEyeBrow, picture, position, keep);
}
void DrawMakeover::create_Blush(Sprite* picture, Vec2 position) {
    createTool(kBlush, picture, position, false);
}
void DrawMakeover::create_EyeLiner(Sprite* picture, Vec2 position) {
    createTool(kEyeLiner, picture, position, false);
}
void DrawMakeover::create_EyeShadow(Sprite* picture, Vec2 position) {
    createTool(kEyeShadow, picture, position, false);
}

void DrawMakeover::createTool(int tool, Sprite* picture, Vec2 position, bool keep) {
    const FaceTool& kind = kFaceTools[tool];
    Tool& t = tools_[tool];
    const int W = static_cast<int>(canvasSize_.width), H = static_cast<int>(canvasSize_.height);
    t.position = position;

    // Drawn flipped at the mirrored height, the picture reads back upright around `position`.
    Image drawn;
    if (picture != nullptr) {
        picture->setPosition(position.x, static_cast<float>(H) - position.y);
        picture->setFlippedY(true);
        pictureRect_ = picture->boundingBox();
        drawn = renderAndRead(picture, renderTarget_, Squeeze::AsItIs);
        forgetPicture(picture);
    } else {
        logError("makeup tool %d made without a picture", tool);
    }
    if (t.sprite != nullptr) t.sprite->removeFromParent();
    t.sprite = nullptr;
    t.texture = textureOfPicture(std::move(drawn), W, H);
    if (!t.texture) return;

    FacePixels& face = *kind.face;
    FacePixels& source = *sourcePixels_;
    const bool fresh = !isMakeupMaintain;
    const bool wearsDefault = kind.keepsDefault && keep;
    int x0 = W, y0 = H, x1 = 0, y1 = 0;  // the box of the face's paint
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            const size_t i = faceIndex(x, y);
            const size_t texel = static_cast<size_t>(y) * W + x;
            if (fresh) {
                setCell(face[i], t.texture->texel(texel));
                if (kind.firstDrawn != nullptr) setCell((*kind.firstDrawn)[i], face[i]);
            }
            setCell(source[i], face[i]);
            if (fresh && !wearsDefault) setCell(face[i], {});
            t.texture->setTexel(texel, face[i]);
            if (face[i] != Color4B{}) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        }
    }
    // A kept makeover's source is the face as painted, not the picture: a later choice of that picture must load it.
    if (fresh && picture != nullptr && picture->texture() != nullptr)
        source_ = {tool, picture->texture()->debugName()};
    else
        source_ = {};

    t.sprite = PaintedSprite::create(t.texture);
    t.sprite->takeInPaint(x0, y0, x1, y1);
    t.sprite->setScale(layoutScale().x, layoutScale().y);
    t.sprite->setAnchor({0, 0});
    t.sprite->setPosition(0, 0);
    t.sprite->setFlippedY(true);
    t.sprite->setBlendFunc(BlendFunc::kPremultiplied);
    addChild(t.sprite, 0);
    t.texture->apply();
    t.adjustment = {};
}

// ---- the colour source ----

void DrawMakeover::changeSource(int tool, const char* file) {
    if (file == nullptr) return;
    // The picture already showing is no change, and takes back a choice that was waiting.
    if (source_.tool == tool && source_.file == file) {
        pending_ = {};
        return;
    }
    if (!tapEnabled_) {
        pending_ = {tool, file};
        return;
    }
    loadSource(tool, file);
}

void DrawMakeover::loadSource(int tool, const std::string& file) {
    pending_ = {};
    Sprite* picture = Sprite::create(file);
    if (picture == nullptr) return;  // the loader has named the file; the source stays as it was
    Disable_Tap();
    const int W = static_cast<int>(canvasSize_.width), H = static_cast<int>(canvasSize_.height);
    const Vec2 place = tools_[tool].position;
    picture->setScale(layoutScale().x, layoutScale().y);
    picture->setPosition(place.x, static_cast<float>(H) - place.y);
    picture->setFlippedY(true);
    pictureRect_ = picture->boundingBox();
    Image drawn = renderAndRead(picture, renderTarget_);
    forgetPicture(picture);
    FacePixels& source = *sourcePixels_;
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) setCell(source[faceIndex(x, y)], imagePixel(drawn, x, y));
    source_ = {tool, file};
}

void DrawMakeover::Disable_Tap() {
    tapEnabled_ = false;
    unschedule(&DrawMakeover::Enable_Tap);
    scheduleOnce(&DrawMakeover::Enable_Tap, kTapLockSeconds);
}

void DrawMakeover::Enable_Tap() {
    tapEnabled_ = true;
    if (pending_.tool != kNoMakeupTool) {
        Choice waiting = std::move(pending_);
        pending_ = {};
        loadSource(waiting.tool, waiting.file);
    }
}

}  // namespace velmora
