#pragma once
// The makeup table's side panel: where its thumbnails stand on each page and which items each page shows, shared by
// the panel and by what walks every item. Positions are in the 768 x 1024 design space, with the panel slid in.

#include "engine/core/Types.h"

namespace velmora::makeup {

// The page arrows.
constexpr Vec2 kDownAt{716, 452};
constexpr Vec2 kUpAt{716, 970};

// Thumbnail slots, from the top: item n of a tool stands in slot n modulo the row's length.
constexpr Vec2 kLensRow[] = {{711, 888}, {711, 764}, {711, 641}, {711, 527}};
constexpr Vec2 kPairRow[] = {{720, 815}, {720, 617}};
constexpr Vec2 kHeadPieceRow[] = {{715, 890}, {715, 782}, {715, 670}, {715, 548}};
constexpr Vec2 kNecklaceRow[] = {{707, 837}, {707, 703}, {707, 557}};
constexpr Vec2 kColourRow[] = {{711, 877}, {711, 770}, {711, 662}, {711, 547}};  // colour c in slot (c - 1) mod 4

struct Range {
    int first, last;
};
// A tool's thumbnail pages. A book with one page shows it whatever the page number, with both arrows hidden.
struct Book {
    int pageCount;
    Range pages[7];
};
constexpr Book kLensBook{3, {{0, 3}, {4, 7}, {8, 10}}};
constexpr Book kShapeColourBook{1, {{1, 4}}};
constexpr Book kPaletteBook{1, {{1, 4}}};  // the eyeshadow palettes show their first four colours only
constexpr Book kBlushBook{3, {{1, 4}, {5, 8}, {9, 10}}};
constexpr Book kHeadPieceBook{4, {{0, 3}, {4, 7}, {8, 9}, {10, 10}}};
constexpr Book kHairBook{6, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 10}}};
constexpr Book kEarringBook{7, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 12}}};
constexpr Book kNecklaceBook{5, {{0, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 12}}};

}  // namespace velmora::makeup
