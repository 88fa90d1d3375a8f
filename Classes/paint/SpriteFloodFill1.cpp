/*
 * Reveals a source picture under the finger. createTexture makes a clear canvas texture and marks
 * the outline in the canvas grid, Change_Texture fills the source grid, and each move copies
 * stamped cells from the source to the canvas grid and the texture, which is uploaded once at the
 * end. createTexture has to come first: without its canvas size and texture, Change_Texture,
 * Clear_Texture and the strokes return early. Grids are stored by column and the texture by row,
 * so one pixel has a different index in each.
 */
#include "Classes/paint/SpriteFloodFill1.h"

#include <algorithm>

#include "Classes/paint/PaintKit.h"
#include "Classes/paint/RenderAndRead.h"
#include "Classes/shell/Kit.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {

namespace {

constexpr int kOutlineAbove = 79;
constexpr Color4B kOutline{255, 255, 255, 255};
constexpr float kSoundSquare = 5;

bool sameColour(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

SpriteFloodFill1::SpriteFloodFill1() = default;
SpriteFloodFill1::~SpriteFloodFill1() = default;

SpriteFloodFill1* SpriteFloodFill1::create() {
    return createInitialised<SpriteFloodFill1>();
}

bool SpriteFloodFill1::init() {
    Director* director = Director::get();
    if (director == nullptr || !Layer::init()) return false;
    touches_.bind(this);
    brushSprite_ = addBrushSprite(this);
    // Needs brushSprite_, which it scales and then captures the mask from.
    setBrushSize(kBrushSize, 1);
    return true;
}

// Stamps use the captured mask and not the sprite, so a new scale takes effect only through the
// capture that follows it. The type changes nothing.
void SpriteFloodFill1::setBrushSize(float size, int type) {
    brushSprite_->setScale(size);
    Get_BrushData(type);
}

void SpriteFloodFill1::Get_BrushData(int) {
    brush_.capture(brushSprite_);
}

void SpriteFloodFill1::createTexture(Sprite* colourSprite, const std::string& file) {
    if (colourSprite == nullptr) return;
    const Size content = colourSprite->contentSize();
    // Stamps reach one column and one row past the canvas, so the canvas is one smaller than the grids.
    int W = static_cast<int>(content.width), H = static_cast<int>(content.height);
    // With 770 x 1100 cells the canvas can be at most 769 x 1099: a picture 800 wide is cut to
    // 769.
    if (W > kGridColumns - 1 || H > kGridRows - 1) {
        logError("nail picture %s is %d x %d, more than the colour layer's %d x %d; it is cut to fit", file.c_str(), W,
                 H, kGridColumns - 1, kGridRows - 1);
        W = std::min(W, kGridColumns - 1);
        H = std::min(H, kGridRows - 1);
    }
    canvasWidth = W;
    canvasHeight = H;

    colourSprite->setAnchor({0, 0});
    colourSprite->setPosition(0, 0);
    // Read-back rows come top first; drawn flipped, row y counts upward from the bottom, as in the
    // grids.
    colourSprite->setFlippedY(true);
    Sprite* picture = Sprite::create(file);
    if (picture != nullptr) {
        picture->setPosition(content.width / 2, content.height / 2);
        picture->setFlippedY(true);
        colourSprite->addChild(picture);
        // Kept for soundGate, which stays silent while the finger is off this rectangle.
        pictureRect_ = picture->boundingBox();
    }

    Vec2 layout = layoutScale();
    Image drawn;
    // Without a target the image stays empty and textureOfPicture supplies clear pixels: the
    // canvas can still be painted but has no outline marked.
    if (auto* target = RenderTarget::create(static_cast<int>(static_cast<float>(W) * layout.x),
                                            static_cast<int>(static_cast<float>(H) * layout.y)))
        drawn = renderAndRead(colourSprite, target);
    if (canvasSprite_ != nullptr) canvasSprite_->removeFromParent();
    // Reset at once, because the return on a null texture below would otherwise leave it pointing
    // at the removed sprite.
    canvasSprite_ = nullptr;
    texture_ = textureOfPicture(std::move(drawn), W, H);
    // A plain pointer to what texture_ owns, so the two have to be set together.
    canvasTexture = texture_;
    if (!texture_) return;

    Grid& grid = *canvasGrid_;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            const size_t texel = static_cast<size_t>(y) * W + x;
            // The texture still holds the drawn picture here, so each texel has to be read before
            // it is cleared below. With W = 300, pixel (2, 3) is texel 3 * 300 + 2 = 902 and cell
            // 2 * 1100 + 3 = 2203.
            Color4B c = texture_->texel(texel);
            const bool bright = c.r > kOutlineAbove || c.g > kOutlineAbove || c.b > kOutlineAbove;
            // One channel above 79 is enough: (80, 0, 0) is marked white, (79, 79, 79) is left
            // clear.
            setCell(grid[cell(x, y)], bright ? kOutline : Color4B{});
            // Texels are premultiplied: a clear one must be all zero, or it would add its colour to the nail.
            texture_->setTexel(texel, {});
        }
    }
    canvasSprite_ = Sprite::createWithTexture(texture_);
    canvasSprite_->setScale(layout.x, layout.y);
    canvasSprite_->setAnchor({0, 0});
    canvasSprite_->setPosition(0, 0);
    canvasSprite_->setFlippedY(true);
    addChild(canvasSprite_, 0);
    texture_->apply();
    colourSprite->setVisible(false);
    if (picture != nullptr) picture->setVisible(false);
}

void SpriteFloodFill1::Change_Texture(const std::string& file, Color3B) {
    if (canvasWidth <= 0 || canvasHeight <= 0) return;
    if (pictureCapture_ == nullptr) {
        pictureCapture_ = RenderTarget::create(canvasWidth, canvasHeight);
        if (pictureCapture_ == nullptr) return;
        pictureCapture_->setVisible(false);
        // As a child the target stays alive for the next picture; hidden, it is not drawn with the
        // layer.
        addChild(pictureCapture_);
    }
    Sprite* picture = Sprite::create(file);
    Grid& source = *sourceGrid_;
    if (picture == nullptr) {
        // The loader has named the file; revealing nothing is better than revealing the last picture. Stamps reach
        // one column and one row past the canvas.
        for (int x = 0; x <= canvasWidth && x < kGridColumns; ++x)
            for (int y = 0; y <= canvasHeight && y < kGridRows; ++y) setCell(source[cell(x, y)], {});
        return;
    }
    Vec2 layout = layoutScale();
    picture->setScale(layout.x, layout.y);
    picture->setAnchor({0, 0});
    picture->setPosition(0, 0);
    picture->setFlippedY(true);
    Image drawn = renderAndRead(picture, pictureCapture_);
    // imagePixel gives transparent outside the image, so after a failed read-back these cells are
    // cleared and do not keep the previous picture.
    for (int x = 0; x < canvasWidth; ++x)
        for (int y = 0; y < canvasHeight; ++y) setCell(source[cell(x, y)], imagePixel(drawn, x, y));
}

// The white outline marks from createTexture are cleared along with the paint.
void SpriteFloodFill1::Clear_Texture() {
    if (!texture_) return;
    // The grid goes with the texels: otherwise the cells painted before could not be painted again with the same
    // picture, and Apply-all would copy colour that is no longer shown.
    Grid& grid = *canvasGrid_;
    for (int x = 0; x < canvasWidth; ++x) {
        for (int y = 0; y < canvasHeight; ++y) {
            setCell(grid[cell(x, y)], {});
            texture_->setTexel(static_cast<size_t>(y) * canvasWidth + x, {});
        }
    }
    texture_->apply();
}

// Called by the timer that soundGate starts, 0.82 seconds after a paint sound or 0.7 after an
// eraser sound.
void SpriteFloodFill1::ChotliSFXManage() {
    sfxBusy_ = false;
}

// ---- touches ----

Vec2 SpriteFloodFill1::locationInLayer(Vec2 location) const {
    return toNodeSpace(location);
}

bool SpriteFloodFill1::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch->location());
    return true;
}

void SpriteFloodFill1::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch->location());
    // Only the sound stops; the gate stays closed until its timer runs out, even if a new stroke
    // starts sooner.
    stopPaintSound(sfxId_);
}

void SpriteFloodFill1::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = locationInLayer(touch->location());
    previousPoint = locationInLayer(touch->previousLocation());
    if (!paintEnabled || !texture_) return;
    const float d = previousPoint.distance(touchPoint);
    // Also keeps d away from zero for the division below.
    if (d <= 1) return;
    // The stamps cover the first half of the way; the next move starts from where the finger was.
    const int half = static_cast<int>(d) / 2;
    // For a move of 21 units half is 10, so stamps fall 0, 4 and 8 units from the previous point.
    // A move shorter than 2 units gives half = 0 and no stamp.
    for (int i = 0; i < half; i += 4) {
        soundGate();
        const Vec2 centre = previousPoint + (touchPoint - previousPoint) * (static_cast<float>(i) / d);
        stampPoint = brushCorner(centre, brush_.box);
        brush_.stamp(stampPoint, canvasWidth, canvasHeight, [this](int x, int y) { stampCell(x, y); });
    }
    // One upload serves all the stamps of the move.
    texture_->apply();
}

// Runs for each cell under the brush mask, so it returns before writing when the grid already
// shows the wanted colour.
void SpriteFloodFill1::stampCell(int x, int y) {
    Color4B& now = (*canvasGrid_)[cell(x, y)];
    Color4B next;
    if (eraserMode) {
        if (now.r == 0 && now.g == 0 && now.b == 0) return;
        next = {};
    } else {
        next = (*sourceGrid_)[cell(x, y)];
        if (sameColour(now, next)) return;
    }
    now = next;
    // The grids reach one past the canvas; the texture shows only the canvas.
    if (x < canvasWidth && y < canvasHeight) texture_->setTexel(static_cast<size_t>(y) * canvasWidth + x, next);
}

// Called for each stamp, but starts at most one effect until the timer reopens the gate. It tests
// touchPoint, the end of the move, and not the stamp's own position.
void SpriteFloodFill1::soundGate() {
    if (sfxBusy_) return;
    Vec2 layout = layoutScale();
    const Rect finger(touchPoint, {kSoundSquare * layout.x, kSoundSquare * layout.y});
    if (!finger.intersects(pictureRect_)) return;
    // Closed whether or not a sound really plays, so without an audio engine the sparkles still
    // come no faster than one per 0.82 seconds.
    sfxBusy_ = true;
    if (eraserMode) {
        sfxId_ = playPaintSound("eraser.mp3");
        scheduleOnce(&SpriteFloodFill1::ChotliSFXManage, kEraserSoundSeconds);
        return;
    }
    sfxId_ = playPaintSound("color paint.mp3");
    scheduleOnce(&SpriteFloodFill1::ChotliSFXManage, kPaintSoundSeconds);
    // A finished sparkle takes itself away, so a long session does not pile them up.
    auto* sparkle = ParticleSystem::create("nail_touch.plist");
    sparkle->setPosition(touchPoint);
    sparkle->setAutoRemoveOnFinish(true);
    addChild(sparkle, 0);
}

}  // namespace velmora
