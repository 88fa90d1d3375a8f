/*
 * Builds picture buttons and routes touches to them. The menu's touch listener picks an item by
 * position, remembers it as the pressed one and moves the highlight as the finger slides. Lifting
 * the finger activates the item highlighted at that moment, which need not be the one first
 * pressed. The pressed item is the state the touch handlers share, and null means that nothing is
 * highlighted.
 */
#include "engine/ui/Menu.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace velmora {

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(std::string_view normal, std::string_view selected, Callback callback) {
    Sprite* n = Sprite::create(normal);
    if (!n) return nullptr;
    // Two separate sprites are made even for one picture, so select() and unselect() can simply
    // swap which is visible.
    Sprite* s = selected.empty() || selected == normal ? Sprite::create(normal) : Sprite::create(selected);
    if (!s) s = Sprite::create(normal);
    auto* item = new MenuItemImage();
    item->init();
    item->setAnchor({0.5f, 0.5f});
    item->setContentSize(n->contentSize());
    for (Sprite* sprite : {n, s}) {
        sprite->setAnchor({0, 0});
        sprite->setPosition(0, 0);
        item->addChild(sprite);
    }
    s->setVisible(false);
    item->normal_ = n;
    item->selectedSprite_ = s;
    item->callback_ = std::move(callback);
    return autoreleased(item);
}

void MenuItemImage::select() {
    selected_ = true;
    normal_->setVisible(false);
    selectedSprite_->setVisible(true);
}

void MenuItemImage::unselect() {
    selected_ = false;
    normal_->setVisible(true);
    selectedSprite_->setVisible(false);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove the menu; keep this item alive through it.
    Ptr<MenuItemImage> self(this);
    callback_(this);
}

// ---- Menu ----

Menu* Menu::create(const std::vector<MenuItemImage*>& items) {
    auto* m = new Menu();
    m->init();
    Size win = winSize();
    m->setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItemImage* item : items)
        if (item) m->addChild(item, z);
    m->listener_ = TouchListener::create();
    m->listener_->setSwallowTouches(true);
    m->listener_->onBegan = [m](Touch* t, Event*) {
        if (!m->enabled_ || !m->shownOnScreen()) return false;
        m->pressed_ = m->itemAt(t->location());
        if (!m->pressed_) return false;
        m->pressed_->select();
        return true;
    };
    m->listener_->onMoved = [m](Touch* t, Event*) {
        MenuItemImage* under = m->itemAt(t->location());
        if (under == m->pressed_) return;
        if (m->pressed_) m->pressed_->unselect();
        m->pressed_ = under;
        if (under) under->select();
    };
    m->listener_->onEnded = [m](Touch*, Event*) {
        MenuItemImage* item = m->pressed_;
        // Cleared before the call-back runs, as that may take the menu off the scene; nothing of
        // the menu is touched after activate().
        m->pressed_ = nullptr;
        if (!item) return;
        item->unselect();
        item->activate();
    };
    m->listener_->onCancelled = [m](Touch*, Event*) {
        if (m->pressed_) m->pressed_->unselect();
        m->pressed_ = nullptr;
    };
    if (Director* d = Director::get()) d->dispatcher().add(m->listener_, m);
    return autoreleased(m);
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    const auto& kids = sortedChildren();
    // Goes from last to first, so where items overlap the later in sorted order wins; a hidden or
    // disabled one lets the press through to the item beneath.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->visible() || !item->enabled()) continue;
        Vec2 local = item->toNodeSpace(world);
        Size s = item->contentSize();
        if (Rect(0, 0, s.width, s.height).contains(local)) return item;
    }
    return nullptr;
}

void Menu::alignItemsHorizontally(float padding) {
    // Starting at -padding cancels the gap counted after the last item. Widths 100 and 60 with
    // padding 20 give 180, so the centres land at -40 and 60. The placing relies on middle
    // anchors, as MenuItemImage::create sets them.
    float width = -padding;
    for (Node* c : children()) width += c->contentSize().width * c->scaleX() + padding;
    float x = -width / 2;
    for (Node* c : children()) {
        float w = c->contentSize().width * c->scaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::onEnter() {
    Layer::onEnter();
}

void Menu::onExit() {
    // A press cut short by leaving the scene drops its highlight without running the call-back.
    if (pressed_) pressed_->unselect();
    pressed_ = nullptr;
    Layer::onExit();
}

}  // namespace velmora
