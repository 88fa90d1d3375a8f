#pragma once
// Where the nail salon's pieces stand and what its categories hold: the tables that the set-up, the panels and the
// touches of NailView share. Positions are in the 768 x 1024 design space.

#include <array>

#include "Classes/nails/NailView.h"
#include "engine/core/Types.h"

namespace velmora::nails {

// ---- z on the scene layer ----
constexpr int kMenuZ = 100;
constexpr int kEffectsZ = 1000;
constexpr int kHintHandZ = 10000;

// ---- the hand layer in its two views ----
constexpr float kHandViewScale = 0.48f;
constexpr float kFingerViewScale = 2.2f;
struct FingerView {
    float turn;
    Vec2 at;
};
// Finger i's view is entry i - 1: the hand turned and moved so that its nail fills the screen.
constexpr FingerView kFingerViews[kFingerCount] = {
    {10, {1163, -1190}}, {-5, {589, -1595}}, {-10, {79, -1754}}, {-15, {-480, -1505}}, {-30, {-1178, -357}},
};

// ---- the panels ----
constexpr Vec2 kSubPanelShut{0, -300};
constexpr Vec2 kSubPanelOpen{0, 0};
constexpr Vec2 kMainNextAt{728, 81};
constexpr Vec2 kMainPreviousAt{39, 81};
constexpr Vec2 kSubNextAt{728, 261};
constexpr Vec2 kSubPreviousAt{39, 261};
constexpr uint8_t kArrowActive = 255;
constexpr uint8_t kArrowInert = 150;
constexpr uint8_t kArrowAbsent = 0;

// ---- the remover, the hint hand ----
constexpr Vec2 kCottonHome{85, 416};
constexpr Vec2 kHintHandParked{1000000, 1000000};

enum class Slots { Backdrops, Shapes, Rings, Decorations };

struct CategoryRow {
    const char* thumbnail;  // the item thumbnails, with the item's number
    int items;
    int perPage;
    Vec2 mainThumbAt;
    Slots slots;
};

// Row n is category n; row 0 is unused.
constexpr std::array<CategoryRow, kLastCategory + 1> kCategories = {{
    {"", 0, 1, {}, Slots::Decorations},
    {"NailView_thumb_1_%d.png", 9, 3, {149, 85}, Slots::Backdrops},
    {"NailView_thumb_2_%d.png", 5, 5, {373, 85}, Slots::Shapes},
    {"NailView_thumb_3_%d.png", 12, 5, {622, 84}, Slots::Rings},
    {"NailView_thumb_4_%d.png", 35, 5, {155, 51}, Slots::Decorations},
    {"NailView_thumb_5_%d.png", 35, 5, {384, 51}, Slots::Decorations},
    {"NailView_thumb_6_%d.png", 30, 5, {629, 65}, Slots::Decorations},
    {"NailView_thumb_7_%d.png", 20, 5, {384, 85}, Slots::Decorations},
    {"NailView_thumb_8_%d.png", 12, 5, {218, 84}, Slots::Decorations},
    {"NailView_thumb_9_%d.png", 11, 5, {539, 83}, Slots::Decorations},
}};

constexpr Vec2 kBackdropSlots[] = {{200, 260}, {384, 263}, {568, 263}};
constexpr Vec2 kShapeSlots[] = {{137, 261}, {265, 261}, {384, 261}, {506, 261}, {633, 261}};
// Each ring has its own place: the five slots at heights that suit its picture.
constexpr Vec2 kRingSlots[] = {{137, 270}, {265, 270}, {384, 260}, {506, 260}, {633, 270}, {137, 260},
                               {265, 245}, {384, 270}, {506, 270}, {633, 260}, {137, 270}, {265, 270}};
constexpr Vec2 kDecorationSlots[] = {{137, 270}, {265, 270}, {384, 270}, {506, 270}, {633, 270}};

inline const char* thumbFormat(int category) {
    return kCategories[static_cast<size_t>(category)].thumbnail;
}

// Where item j of the category stands on its page.
inline Vec2 itemSlot(int category, int j) {
    const auto slot = static_cast<size_t>(j - 1);
    switch (kCategories[static_cast<size_t>(category)].slots) {
        case Slots::Backdrops:
            return kBackdropSlots[slot % 3];
        case Slots::Shapes:
            return kShapeSlots[slot];
        case Slots::Rings:
            return kRingSlots[slot];
        case Slots::Decorations:
            return kDecorationSlots[slot % 5];
    }
    return {};
}

}  // namespace velmora::nails
