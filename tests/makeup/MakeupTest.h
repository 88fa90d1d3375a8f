#pragma once
// The fixture of the makeup level's tests: the shell's fixture with start-up's layout values and a fresh makeover,
// the level run as the first scene, and a finger in the design space. Pictures the artists have not delivered yet
// load as plain squares, so that every tool and thumbnail can be touched whatever the state of the art.

#include <string>

#include "Classes/makeup/Makeup.h"
#include "Classes/paint/FaceLayers.h"
#include "engine/Engine.h"
#include "shell/ShellTest.h"

namespace velmora::test {

class MakeupTest : public ShellTest {
protected:
    MakeupTest();
    ~MakeupTest() override;

    // A new visit of the level, once its first frame has run and its fade would have ended.
    Makeup* enter();

    void down(Vec2 at);
    void moveTo(Vec2 at);
    void up();
    void tap(Vec2 at);
    void backKey();
    // Down at `from`, held for `hold` seconds (the locks of a fresh choice), then a zig-zag over `area`, then up.
    void paintWith(Vec2 from, Rect area, float hold = 1.7f);
    void tapNextPage(int times = 1);

    // Where a node's centre is drawn, in the design space.
    static Vec2 drawnAt(const Node* node);
    // The design-space point whose stamp lands on `faceAt` of the painting layer with that stamp offset.
    Vec2 fingerFor(Vec2 faceAt, Vec2 offset) const;
    // The rectangle of design space that, with that offset, paints the face around `faceAt`.
    Rect strokeArea(Vec2 faceAt, Vec2 offset, Size size) const;
    int played(const std::string& file) const;

    Makeup* makeup = nullptr;
    Vec2 finger;
};

// Pixels of a face layer that hold anything.
int paintedPixels(const FacePixels& layer);
// The six face layers by the painting layer's tool number.
FacePixels& faceLayer(int tool);

}  // namespace velmora::test
