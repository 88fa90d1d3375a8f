/*
 * Builds one nail and switches what it shows. The shape picture is used twice, as the visible nail
 * that also serves as the stencil, and as a pattern sprite clipped by it. createNail has to run
 * before createFloodFill, or the colour layer finds no clip node to move into. Later choices swap
 * textures and z order, so whichever of pattern and colour was chosen last lies on top.
 */
#include "Classes/paint/Clipping_finger.h"

#include "Classes/paint/PaintKit.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/Kit.h"
#include "Classes/shell/demoClass.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

bool IsLevelHide = false;

namespace {

constexpr Vec2 kNailCentre{384, 512};
// Pattern and colour start at 2 and 4; each later choice puts its own at 4 and the other at 3,
// below the stickers at 20.
constexpr int kPatternZ = 2, kColourZ = 4, kBelowZ = 3, kAboveZ = 4;

const std::string& fileOf(Sprite* sprite) {
    static const std::string none;
    return sprite != nullptr && sprite->texture() != nullptr ? sprite->texture()->debugName() : none;
}

}  // namespace

Clipping_finger::Clipping_finger() = default;
Clipping_finger::~Clipping_finger() = default;

Clipping_finger* Clipping_finger::create() {
    return createInitialised<Clipping_finger>();
}

bool Clipping_finger::init() {
    Director* director = Director::get();
    if (director == nullptr || !Layer::init()) return false;
    heldTag_ = -1;
    stickerTag = kNoSticker;
    GoogleAnalytics::sendScreen("Velmora : Clipping_finger");
    demoClass::QoviPromotion_ShowHomeScreenPopup(false);
    demoClass::QoviPromotion_HideMoreButton();
    touches_.bind(this);
    director->dispatcher().setEnabled(true);
    return true;
}

void Clipping_finger::createNail(Sprite* shape) {
    const std::string& file = fileOf(shape);
    nailSprite = createSprite(this, file, kNailCentre);
    nailSprite->setTag(kNailTag);
    patternSprite = createSprite(this, file, kNailCentre);
    patternSprite->setVisible(false);
    patternSprite->setTag(kPatternTag);
    createClipping(nailSprite);
    // clipNode must be set by now: reparent returns without a word on a null target, and the
    // pattern would stay outside the clipping.
    reparent(patternSprite, clipNode, kPatternZ);
}

void Clipping_finger::createClipping(Node* stencil) {
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setAlphaThreshold(kAlphaThreshold);
    addChild(clipper, 0);
    clipNode = clipper;
}

void Clipping_finger::createFloodFill(Sprite* colour, Vec2 position) {
    const std::string file = fileOf(colour);
    SpriteFloodFill1* layer = SpriteFloodFill1::create();
    if (layer == nullptr) return;
    colourLayer = layer;
    layer->createTexture(colour, file);
    Vec2 layout = layoutScale();
    addChild(layer);
    layer->setPosition(position.x * layout.x, position.y * layout.y);
    layer->paintEnabled = false;
    layer->setTag(kColourLayerTag);
    layer->Change_Texture(file, {1, 1, 1});
    // The position was set as a child of this layer; reparent converts it to the clip node's
    // space.
    if (clipNode != nullptr) reparent(layer, clipNode, kColourZ);
}

void Clipping_finger::createPattern(int n) {
    patternNumber = n;
    // The same pattern again switches it off and on; another one shows it.
    patternShown_ = (n == lastPattern_) ? 1 - patternShown_ : 1;
    // Choosing 3, 3, 3, 5 gives shown, hidden, shown, shown. A first call with 0 equals the
    // initial lastPattern_ but still shows, since 1 - 0 is 1.
    lastPattern_ = n;
    if (patternSprite != nullptr) {
        patternSprite->setVisible(patternShown_ == 1);
        patternSprite->setZ(kAboveZ);
    }
    if (colourLayer != nullptr) {
        colourLayer->setZ(kBelowZ);
        colourLayer->Clear_Texture();
    }
    if (patternSprite != nullptr)
        if (Texture* t = textures().add(getFormatedString("NailView_pattern%d.png", n))) patternSprite->setTexture(t);
}

void Clipping_finger::changeNailShape(int a, int b) {
    if (nailSprite == nullptr) return;
    std::string file = "nailview_nailShape_" + std::to_string(a) + "_" + std::to_string(b) + ".png";
    // The nail sprite is also the stencil, so the clipping outline changes with the picture. A
    // texture that cannot be had leaves the old shape.
    if (Texture* t = textures().add(file)) nailSprite->setTexture(t);
}

void Clipping_finger::changenailcolor(int n) {
    showColourAbovePattern("NailView_color%d.png", n);
}
void Clipping_finger::changenailGlow(int n) {
    showColourAbovePattern("NailView_glow%d.png", n);
}
void Clipping_finger::changeGlitter(int n) {
    showColourAbovePattern("NailView_glitter%d.png", n);
}

// Colour, glow and glitter share the one colour layer. The pattern is only moved below, so
// patternShown_ keeps its value.
void Clipping_finger::showColourAbovePattern(const char* format, int n) {
    if (colourLayer == nullptr) return;
    colourLayer->setZ(kAboveZ);
    if (patternSprite != nullptr) patternSprite->setZ(kBelowZ);
    colourLayer->Change_Texture(getFormatedString(format, n), {1, 1, 1});
}

void Clipping_finger::reparent(Node* node, Node* to, int z) {
    if (node == nullptr || to == nullptr) return;
    // Holds a reference while the node has no parent, as removal may release the last one.
    Ptr<Node> keep(node);
    const Vec2 onScreen = node->parent() ? node->parent()->toWorldSpace(node->position()) : node->position();
    const int tag = node->tag();
    node->removeFromParent(false);
    to->addChild(node, z, tag);
    // Only the position is converted; scale and rotation now count relative to the new parent.
    node->setPosition(to->toNodeSpace(onScreen));
}

void Clipping_finger::onExit() {
    // Leaving with a sticker in the fingers: put it down, or the level's buttons stay hidden on the next visit.
    if (heldTag_ != -1) drop();
    Layer::onExit();
}

}  // namespace velmora
