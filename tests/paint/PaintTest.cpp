/*
 * Sets up and takes down the surroundings of each painting test. The constructor swaps in files
 * that look in a name table first, installs the noting host, empties the makeup buffers and starts
 * a scene. serve() adds pictures to that table, and the touch helpers drive the director one frame
 * at a time.
 */
#include "PaintTest.h"

#include <algorithm>
#include <fstream>

#include "Classes/paint/Clipping_finger.h"
#include "Classes/paint/FaceLayers.h"
#include "Classes/shell/Globals.h"

namespace velmora::test {

std::string TestFiles::resolve(std::string_view name) const {
    auto found = mapped.find(std::string(name));
    return found != mapped.end() ? found->second : Files::resolve(name);
}

bool TestFiles::write(std::string_view path, const void* data, size_t size) {
    // Only the end of the path is compared, so the name Lips.png refuses a file of that name in
    // whatever folder.
    for (const std::string& name : refused)
        if (path.ends_with(name)) return false;
    return Files::write(path, data, size);
}

PaintTest::PaintTest() {
    auto own = std::make_unique<TestFiles>(files().assetsDir(), writableDir());
    // The plain pointer is taken before ownership moves on; serve() needs it, already for the
    // brush below.
    files_ = own.get();
    setFiles(std::move(own));
    installHost(&host);
    isMakeupMaintain = false;
    IsLevelHide = false;
    for (FacePixels* face :
         {&Lips_Buffer, &Blush_Buffer, &EyeLash_Buffer, &EyeLiner_Buffer, &EyeShadow_Buffer, &EyeBrow_Buffer})
        face->fill({});
    // A 10 x 10 square brush: one stamp at brush size 1 is exactly the 10 x 10 box around its centre.
    solid("Pencil_Brush.png", 10, 10, kWhite);
    scene = runScene();
}

PaintTest::~PaintTest() {
    // The host is a member of this fixture, so it must be uninstalled before it is destroyed.
    installHost(nullptr);
    isMakeupMaintain = false;
    IsLevelHide = false;
}

void PaintTest::serve(const std::string& name, const Image& image) {
    std::string path = writeScratch(name, "");
    auto png = image.encodePng(true);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    files_->mapped[name] = path;
    // A texture cached under this name would hide the new picture.
    director().textures().remove(name);
}

void PaintTest::down(Vec2 p, int finger) {
    Vec2 s = director().designToSurface(p);
    director().touchBegan(finger, s.x, s.y);
    frames(1);
}

void PaintTest::move(Vec2 p, int finger) {
    Vec2 s = director().designToSurface(p);
    director().touchMoved(finger, s.x, s.y);
    frames(1);
}

void PaintTest::up(Vec2 p, int finger) {
    Vec2 s = director().designToSurface(p);
    director().touchEnded(finger, s.x, s.y);
    frames(1);
}

Rgba PaintTest::shown(Vec2 p) {
    return screenPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace velmora::test
