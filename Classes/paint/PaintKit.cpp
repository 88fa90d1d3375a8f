/*
 * Helpers for the painting layers, with fallbacks in place of errors: a missing brush picture
 * becomes an empty sprite, a picture of the wrong size becomes clear pixels, and without an audio
 * engine a sound gets id 0.
 */
#include "Classes/paint/PaintKit.h"

#include <string>

#include "Classes/shell/Kit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace velmora {

Sprite* addBrushSprite(Node* layer) {
    Sprite* brush = Sprite::create(kBrushPicture);
    if (brush == nullptr) brush = autoreleased(new Sprite());
    brush->setPosition(0, 0);
    brush->setScale(0.8f);
    brush->setAnchor({0, 0});
    brush->setVisible(false);
    layer->addChild(brush, -1);
    return brush;
}

Ptr<Texture2DMutable> textureOfPicture(Image&& picture, int width, int height) {
    // An empty read-back fails this test too, so the texture has width * height texels whatever
    // came in, and callers can index by that size.
    if (picture.width() != width || picture.height() != height)
        picture = Image(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4), true);
    return Ptr<Texture2DMutable>(Texture2DMutable::create(std::move(picture)));
}

void LayerTouches::add(Listener* listener, Node* layer) {
    Director* director = Director::get();
    if (director == nullptr) return;
    listener_ = listener;
    director->dispatcher().add(listener, layer);
}

LayerTouches::~LayerTouches() {
    // The director is asked for again, since it may be gone before the layer is.
    if (listener_ && Director::get()) Director::get()->dispatcher().remove(listener_);
}

unsigned playPaintSound(std::string_view file) {
    AudioEngine* audio = sound();
    return audio != nullptr ? audio->playEffect(std::string(file)) : 0;
}

void stopPaintSound(unsigned id) {
    if (AudioEngine* audio = sound(); audio != nullptr && id != 0) audio->stopEffect(id);
}

}  // namespace velmora
