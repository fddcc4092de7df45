/*
 * Fills a popup bar from a shared record and runs its slide in and out. setBase has to come before
 * the object is enabled, because onEnable reads the stay time from the record. Hiding takes two
 * steps: disableSelf plays the slide backward, and Disable deactivates the object a second later,
 * which releases the record.
 */
#include "game/hud/PopUpBaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

namespace {

void showLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return;
    // An empty text turns the label off, and a later non-empty one turns it on again.
    label->setEnabled(!text.empty());
    if (!text.empty()) label->setText(text);
}

}  // namespace

void PopUpBaseUI::bind(engine::ClassInfo<PopUpBaseUI>& c) {
    c.field("title", &PopUpBaseUI::title)
        .field("description", &PopUpBaseUI::description)
        .field("cancelBtn", &PopUpBaseUI::cancelBtn)
        .field("tween", &PopUpBaseUI::tween)
        .method("disableSelf", &PopUpBaseUI::disableSelf)
        .method("Disable", &PopUpBaseUI::Disable)
        .method("ButtonAction", &PopUpBaseUI::ButtonAction);
}

void PopUpBaseUI::setBase(PopUpBasePtr refBase) {
    refPopUpBase = std::move(refBase);
    if (!refPopUpBase) return;
    showLabel(title, refPopUpBase->title);
    showLabel(description, refPopUpBase->description);
    if (cancelBtn) cancelBtn->setActive(refPopUpBase->isCancelBtn);
}

void PopUpBaseUI::onEnable() {
    if (tween) tween->playForward();
    if (refPopUpBase && refPopUpBase->screenStayTime > 0) {
        // Removes a hide still scheduled, so it cannot cut this showing short.
        cancelInvoke("disableSelf");
        invoke("disableSelf", refPopUpBase->screenStayTime);
    }
}

void PopUpBaseUI::disableSelf() {
    if (tween) tween->playBackward();
    invoke("Disable", 1);
}

void PopUpBaseUI::Disable() {
    gameObject()->setActive(false);
}

void PopUpBaseUI::onDisable() {
    refPopUpBase.reset();
    if (title) title->setText("");
    if (description) description->setText("");
}

void PopUpBaseUI::ButtonAction(std::string btn) {
    // The callback hears other button names too, while only "Ok" and "Cancel" start the hide.
    if (refPopUpBase && refPopUpBase->callback) refPopUpBase->callback(btn);
    if (btn == "Ok" || btn == "Cancel") disableSelf();
}
