#pragma once
// An assets folder for playing the salon before all of its pictures are drawn: every file of the project's assets,
// plus a plain picture of the intended size for each salon picture that is not there yet, so that buttons and
// thumbnails have a box to be touched in and nails a shape to be cut to. A drawn picture always wins.
//
// Stand-in colours are chosen so that a test can tell them apart: every polish is opaque and of its own colour,
// every nail shape is an opaque oval.

#include <string>

namespace velmora::test {

// Made once per test program, in a temporary folder that lives as long as the program.
const std::string& assetsWithStandIns();

}  // namespace velmora::test
