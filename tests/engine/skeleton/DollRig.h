#pragma once
// A three-bone rig small enough to work out by hand: a torso turned a quarter left, an arm on it turned back and
// stretched twice along x, a trimmed hand picture and a rotated one stored sideways in the page.

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace doll {

inline const char* const kAtlas = R"(
doll.png
size: 64,32
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1
hand
  rotate: false
  xy: 40, 0
  size: 10, 10
  orig: 20, 10
  offset: 10, 0
  index: -1
hand-open
  rotate: true
  xy: 40, 10
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
)";

// "Wave" comes before "Blink" in the file, so the file's order is not the alphabet's.
inline const char* const kSkeleton = R"({
  "skeleton": {"hash": "x", "width": 60, "height": 60, "images": "./"},
  "bones": [
    {"name": "root"},
    {"name": "torso", "parent": "root", "x": 10, "y": 20, "rotation": 90},
    {"name": "arm", "parent": "torso", "length": 30, "x": 30, "rotation": -90, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "torso", "attachment": "body"},
    {"name": "hand", "bone": "arm", "color": "ffffff80", "attachment": "hand"}
  ],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"width": 40, "height": 20, "rotation": 90}},
    "hand": {"hand": {"x": 5, "width": 20, "height": 10},
             "open": {"path": "hand-open", "width": 20, "height": 10, "color": "ff0000ff"}}
  }}],
  "animations": {
    "Wave": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "torso": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 0.5, "x": 4, "y": -2}]}
      },
      "slots": {"hand": {"attachment": [{"time": 0.25, "name": "open"}, {"time": 0.75, "name": null}]}}
    },
    "Blink": {
      "bones": {"torso": {"scale": [{"time": 0}, {"time": 2, "x": 2, "y": 3}]}},
      "slots": {"hand": {"color": [{"time": 0, "color": "ffffffff", "curve": 0.25, "c3": 0.75},
                                   {"time": 2, "color": "00000000"}]}}
    }
  }
})";

inline std::shared_ptr<const velmora::skeleton::Atlas> atlas() {
    auto parsed = std::make_shared<velmora::skeleton::Atlas>();
    std::string error;
    if (!velmora::skeleton::parseAtlas(kAtlas, "doll.atlas", *parsed, error)) return nullptr;
    return parsed;
}

inline std::shared_ptr<const velmora::skeleton::SkeletonData> data(float scale = 1) {
    std::string error;
    return velmora::skeleton::parseSkeletonData(kSkeleton, "doll.json", atlas(), scale, error);
}

}  // namespace doll
