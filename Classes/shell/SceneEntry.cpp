/*
 * Gives a scene its common start and exit: host calls first, then a touch listener and a key
 * listener bound to the layer. The entry keeps both pointers so that it can later switch them off,
 * and leave does so once the navigation has accepted the change.
 */
#include "Classes/shell/SceneEntry.h"

#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/demoClass.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace velmora {

void SceneEntry::enter(Layer* layer, const std::string& screenName, SceneInput input) {
    // Every scene tells its host these three in this order.
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QoviPromotion_ShowHomeScreenPopup(false);
    demoClass::QoviPromotion_HideMoreButton();

    EventDispatcher& dispatcher = Director::get()->dispatcher();
    touch_ = TouchListener::create();
    // A touch that began on the scene belongs to it, whatever the handler makes of it.
    touch_->onBegan = [began = std::move(input.began)](Touch* t, Event* e) {
        // A layer without onTouchesBegan leaves this function empty, and calling an empty
        // std::function throws.
        if (began) began(t, e);
        return true;
    };
    touch_->onMoved = std::move(input.moved);
    touch_->onEnded = std::move(input.ended);
    dispatcher.add(touch_, layer);

    keys_ = KeyListener::create();
    keys_->onReleased = std::move(input.keyReleased);
    keys_->setEnabled(false);
    dispatcher.add(keys_, layer);
    // The timer's lambda holds the listener itself, not this entry, so it depends only on the
    // listener being there when it runs.
    KeyListener* keys = keys_;
    layer->scheduleOnce(
        "EnableKeyBack", [keys](float) { keys->setEnabled(true); }, kBackKeyWakeSeconds);
}

void SceneEntry::setTouchEnabled(bool on) {
    // Before enter there is no listener, and the call does nothing.
    if (touch_ != nullptr) touch_->setEnabled(on);
}

bool SceneEntry::leave(Destination to, Change change) {
    if (!navigation::leaveTo(to, change)) return false;
    setTouchEnabled(false);
    if (keys_ != nullptr) keys_->setEnabled(false);
    return true;
}

}  // namespace velmora
