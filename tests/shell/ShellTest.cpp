/*
 * Puts the game's process-wide state back to a fresh start before each test and gives the tests
 * scenes and covers to work with. The constructor connects the recording host and the audio
 * observer, then clears the skeleton slots, scene overrides, banner keys and counters. A test then
 * starts its first scene through runGameScene, and the destructor ends the director before it
 * disconnects audio and host.
 */
#include "ShellTest.h"

#include <algorithm>

#include "Classes/shell/Kit.h"

namespace velmora::test {

std::string coverPicture;
int scenesMade = 0;

Scene* coveredScene() {
    ++scenesMade;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    if (Sprite* cover = Sprite::create(coverPicture)) {
        cover->setPosition(384, 512);
        layer->addChild(cover);
    }
    return scene;
}

ShellTest::ShellTest(Size surface) : EngineTest(surface) {
    installHost(&host);
    audio.setObserver([this](SoundStart, const std::string& name) { sounds.push_back(name); });
    director().setAudio(&audio);
    ScalePixels = 100.0f;
    for (auto& slot : mydata) slot.reset();
    // Walks the destinations by number, which relies on their values running from 0 without gaps
    // and on Photo being the last. A destination added after it would keep its override from one
    // test to the next.
    for (int to = 0; to <= static_cast<int>(Destination::Photo); ++to) {
        navigation::overrideScene(static_cast<Destination>(to), nullptr);
    }
    banner::resetStoredKeys();
    scenesMade = 0;
    coverPicture.clear();
}

ShellTest::~ShellTest() {
    // The director goes first, so that scenes torn down here still find the audio engine and the
    // host in place.
    director().end();
    director().setAudio(nullptr);
    installHost(nullptr);
}

Scene* ShellTest::runGameScene() {
    banner::installSceneChangeSteps(director());
    Scene* scene = Scene::create();
    scene->addChild(Layer::create());
    director().runWithScene(scene);
    frames(1);
    return scene;
}

Sprite* ShellTest::solidCover(Node* parent, Rgba colour) {
    // The counter lives as long as the process, so each cover gets a file name of its own and a
    // picture cached by path cannot come back in an earlier colour.
    static int made = 0;
    std::string file = solidPng("cover" + std::to_string(++made) + ".png", 768, 1024, colour);
    return createSprite(parent, file, 384, 512);
}

bool ShellTest::logged(const std::string& text) const {
    return countLogged(text) > 0;
}

int ShellTest::countLogged(const std::string& text) const {
    return static_cast<int>(std::count_if(logLines().begin(), logLines().end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace velmora::test
