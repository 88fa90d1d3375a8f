#pragma once
// Emma at full length, as the wardrobe and the photo studio show her. `build` puts her into a layer in her plain
// state (own brows and lashes, plain eye, hair, dress and shoes); `dressFromMakeover` then brings her to where the
// player left her: the face painted at the makeup table, the eye lens, and the eight garments with their hues. It
// only reads the makeover; the nodes belong to the layer, and the pointers here only look at them.

#include <functional>

#include "engine/core/Types.h"

namespace velmora {

class Node;
class Sprite;
class SpriteWithHue;

// The eight garments, numbered as the wardrobe's categories.
enum Garment : int { kHair = 1, kHeadPiece, kDress, kEarrings, kNecklace, kBottom, kTop, kShoes };
constexpr int kGarmentCount = 8;

// What a garment is made of and where the makeover remembers it.
struct GarmentKind {
    const char* itemPicture;   // item n: the pattern filled with n
    const char* startPicture;  // what the girl is built with
    bool plainIsHidden;        // "none" hides it (head piece, earrings, necklace); else it shows startPicture
    bool shownAtStart;
    int* item;   // 0: the plain state
    float* hue;  // radians
};
const GarmentKind& garmentKind(int garment);  // garment 1-8

// The two scenes stand her alike but for the shoes and the layering of hair and head piece.
struct FigurePlacement {
    Vec2 shoesAt;
    int hairZ, earringZ, headPieceZ;
};
constexpr FigurePlacement kWardrobePlacement{{404, 147}, 10, 11, 11};
constexpr FigurePlacement kStudioPlacement{{402, 139}, 11, 11, 12};

struct GirlFigure {
    // ---- her own parts, back to front ----
    Sprite* girlShadow = nullptr;
    Sprite* whitePart = nullptr;
    Sprite* eyeBall = nullptr;
    Sprite* body = nullptr;
    Sprite* eyeBrow = nullptr;
    Sprite* eyeLash = nullptr;
    SpriteWithHue* shoes = nullptr;
    SpriteWithHue* pent = nullptr;
    SpriteWithHue* top = nullptr;
    SpriteWithHue* dress = nullptr;
    SpriteWithHue* neckless = nullptr;
    SpriteWithHue* hair = nullptr;
    SpriteWithHue* earing = nullptr;
    SpriteWithHue* bow = nullptr;
    // ---- the painted face, null until dressFromMakeover finds it (and each left out if its file is not usable) ----
    Sprite* lipsPhoto = nullptr;
    Sprite* eyeShadowPhoto = nullptr;
    Sprite* eyeLashPhoto = nullptr;
    Sprite* eyeLinerPhoto = nullptr;
    Sprite* eyeBrowPhoto = nullptr;
    Sprite* blushPhoto = nullptr;  // hidden: the blush shows through blushSprite
    Sprite* blushSprite = nullptr;

    static constexpr Vec2 kEyeRest{389, 881};

    // Adds her parts to `layer` (none of them is null afterwards: a picture that will not load gives an empty one).
    void build(Node* layer, const FigurePlacement& placement);

    // Called after each worn garment is put on, in the order of the rebuild (necklace, hair, earrings, head piece,
    // dress, bottom, top, shoes), with its item number.
    using Worn = std::function<void(int garment, int item)>;
    // Face, eye lens and garments from the makeover. `scratchParent` keeps the hidden off-screen target the blush
    // is rebuilt through. Run once, right after build.
    void dressFromMakeover(Node* scratchParent, const Worn& worn = {});

    // The sprite of garment 1-8 (null otherwise).
    SpriteWithHue* worn(int garment) const;

    // Putting on and taking off, shared by the wardrobe and the rebuild: the dress keeps bottom and top away and
    // the other way round.
    void showDressRule(int garment);
    void wear(int garment, int item);  // item n >= 1: its picture; the hue and visibility are the caller's

private:
    Node* layer_ = nullptr;
    void addPaintedFace();
    void rebuildBlush(Node* scratchParent);
};

}  // namespace velmora
