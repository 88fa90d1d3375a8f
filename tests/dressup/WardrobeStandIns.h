#pragma once
// An assets folder for playing the wardrobe before all of its pictures are drawn: every file of the project's
// assets, plus a plain framed picture of about the intended size for each wardrobe picture not there yet, so that
// panels, arrows and thumbnails have a box to be touched in and garments a shape to be seen. A drawn picture wins.

#include <string>

namespace velmora::test {

// Made once per test program, in a temporary folder removed when the program ends.
const std::string& wardrobeAssets();

}  // namespace velmora::test
