/*
 * Turns the player's first contact with a zone into a HUD popup. An event-based zone passes its
 * own object along, so the popup can send EventreceiverCB back to it; a plain zone shows its
 * message, or popup 3 when the message is empty.
 */
#include "game/hud/PopUpPoints.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/PlayerContact.h"
#include "game/hud/UIController.h"

void PopUpPoints::bind(engine::ClassInfo<PopUpPoints>& c) {
    c.field("isCrossed", &PopUpPoints::isCrossed)
        .field("msg", &PopUpPoints::msg)
        .field("isEventBased", &PopUpPoints::isEventBased)
        .field("id", &PopUpPoints::id)
        .method("EventreceiverCB", &PopUpPoints::EventreceiverCB);
}

void PopUpPoints::onTriggerEnter(engine::Collider* other) {
    if (isCrossed || !PlayerContact::isPlayer(other)) return;
    auto* hud = engine::findObjectOfType<UIController>();
    if (isEventBased) {
        isCrossed = true;
        if (hud) hud->ShowRunTimePopup(msg, gameObject());
        return;
    }
    if (hud) msg.empty() ? hud->ShowRunTimePopup(3) : hud->ShowRunTimePopup(msg);
    isCrossed = true;
}

void PopUpPoints::EventreceiverCB() {
    // Only ids 1 to 3 reach the weapon switcher; the default 0 makes the event do nothing.
    if (id < 1 || id > 3) return;
    if (auto* hud = engine::findObjectOfType<UIController>()) hud->WeaponSwitcher(id);
}
