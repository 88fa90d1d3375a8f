#pragma once
// A horizontal slider: a track, a progress picture filling it up to the thumb, and a thumb. A press on the thumb or
// the track of a visible slider is swallowed and drags the value, clamped to the allowed range; `setValue` may use
// the whole range and, like a drag, runs the value-changed call-back.

#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace velmora {

class TouchListener;

class Slider : public Node {
public:
    // Null when a picture cannot load.
    static Slider* create(std::string_view track, std::string_view progress, std::string_view thumb);

    float value() const { return value_; }
    void setValue(float v);
    float minimumValue() const { return min_; }
    float maximumValue() const { return max_; }
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    void setMinimumAllowedValue(float v) { minAllowed_ = v; }
    void setMaximumAllowedValue(float v) { maxAllowed_ = v; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    std::function<void(Slider*)> onValueChanged;

    Sprite* thumb() const { return thumb_; }
    void onEnter() override;
    void onExit() override;

private:
    void layout();
    float valueAt(Vec2 local) const;
    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Ptr<TouchListener> listener_;
    float value_ = 0, min_ = 0, max_ = 1;
    float minAllowed_ = -kHuge, maxAllowed_ = kHuge;
    bool enabled_ = true;
    static constexpr float kHuge = 3.0e38f;
};

}  // namespace velmora
