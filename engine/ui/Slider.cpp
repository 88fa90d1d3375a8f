/*
 * Keeps one value inside a range and turns touches into that value and the value into picture
 * positions. A press or drag is converted to the slider's own space, mapped to a value within the
 * allowed limits and handed to setValue(), which clamps it, moves the pictures and runs the
 * call-back. Changing the ends of the range moves the pictures as well, but runs no call-back.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

Slider* Slider::create(std::string_view track, std::string_view progress, std::string_view thumb) {
    Sprite* t = Sprite::create(track);
    Sprite* p = Sprite::create(progress);
    Sprite* h = Sprite::create(thumb);
    if (!t || !p || !h) return nullptr;
    auto* s = new Slider();
    s->init();
    s->setAnchor({0.5f, 0.5f});
    s->setContentSize(t->contentSize());
    s->track_ = t;
    s->progress_ = p;
    s->thumb_ = h;
    Size size = t->contentSize();
    t->setPosition(size.width / 2, size.height / 2);
    // Anchored at its left edge, so that narrowing it in layout() leaves that edge in place.
    p->setAnchor({0, 0.5f});
    p->setPosition(0, size.height / 2);
    s->addChild(t, 0);
    s->addChild(p, 1);
    s->addChild(h, 2);
    s->listener_ = TouchListener::create();
    s->listener_->setSwallowTouches(true);
    s->listener_->onBegan = [s](Touch* touch, Event*) {
        if (!s->enabled_ || !s->shownOnScreen()) return false;
        Vec2 local = s->toNodeSpace(touch->location());
        Size c = s->contentSize();
        Size k = s->thumb_->contentSize();
        // The thumb may stand out of the track: a press on it counts too.
        Rect area(-k.width / 2, std::min(0.0f, (c.height - k.height) / 2), c.width + k.width,
                  std::max(c.height, k.height));
        // A 200 by 20 track with a 40 by 60 thumb takes presses from -20 to 220 across and from
        // -20 to 40 up.
        if (!area.contains(local)) return false;
        s->setValue(s->valueAt(local));
        return true;
    };
    s->listener_->onMoved = [s](Touch* touch, Event*) { s->setValue(s->valueAt(s->toNodeSpace(touch->location()))); };
    s->listener_->onEnded = [s](Touch* touch, Event*) { s->setValue(s->valueAt(s->toNodeSpace(touch->location()))); };
    if (Director* d = Director::get()) d->dispatcher().add(s->listener_, s);
    s->layout();
    return autoreleased(s);
}

float Slider::valueAt(Vec2 local) const {
    float w = contentSize().width;
    // With width 200 and a range of 0 to 10, x 50 gives 2.5. Points beyond either end count as
    // that end, and a slider of no width starts from the minimum.
    float f = w > 0 ? std::clamp(local.x / w, 0.0f, 1.0f) : 0;
    float v = min_ + f * (max_ - min_);
    // A drag stays within the allowed values.
    return std::clamp(v, std::max(min_, minAllowed_), std::min(max_, maxAllowed_));
}

void Slider::setValue(float v) {
    value_ = std::clamp(v, min_, max_);
    layout();
    if (onValueChanged) onValueChanged(this);
}

void Slider::setMinimumValue(float v) {
    min_ = v;
    // The other end is pushed along, as std::clamp needs min_ not above max_.
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    layout();
}

void Slider::setMaximumValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    layout();
}

void Slider::layout() {
    Size size = contentSize();
    // A range of no length puts the thumb at the left instead of dividing by zero.
    float f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    thumb_->setPosition(size.width * f, size.height / 2);
    if (Texture* t = progress_->texture()) {
        Size whole = t->contentSize();
        progress_->setTextureRect({0, 0, whole.width * f, whole.height});
    }
}

void Slider::onEnter() {
    Node::onEnter();
}
void Slider::onExit() {
    Node::onExit();
}

}  // namespace velmora
