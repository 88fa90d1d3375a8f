#pragma once
// The image menu: items that show a normal picture and, while pressed, a selected one, and call back when a press
// is released over them. A menu swallows the touches it claims (a press on one of its visible, enabled items).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace velmora {

class TouchListener;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Node* sender)>;
    // Null when the normal picture cannot load; the selected one falls back to the normal one.
    static MenuItemImage* create(std::string_view normal, std::string_view selected, Callback callback);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    void setCallback(Callback c) { callback_ = std::move(c); }
    bool selected() const { return selected_; }
    void select();
    void unselect();
    void activate();  // runs the call-back
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedSprite_; }

private:
    Sprite* normal_ = nullptr;
    Sprite* selectedSprite_ = nullptr;
    Callback callback_;
    bool enabled_ = true, selected_ = false;
};

class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItemImage*>& items = {});
    template <class... I>
    static Menu* with(I*... items) {
        return create({items...});
    }
    // Lays the items side by side about the menu's origin, `padding` between their edges.
    void alignItemsHorizontally(float padding);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    void onEnter() override;
    void onExit() override;

private:
    MenuItemImage* itemAt(Vec2 world) const;
    Ptr<TouchListener> listener_;
    MenuItemImage* pressed_ = nullptr;
    bool enabled_ = true;
};

}  // namespace velmora
