/*
 * Counts the fingers on a control and turns the count into one virtual button press and one
 * release. Permission is checked only on the press, so a held button can still be released after
 * input is refused.
 */
#include "engine/ui/TouchButton.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void TouchButton::bind(ClassInfo<TouchButton>& c) {
    c.field("buttonName", &TouchButton::buttonName_)
        .field("disableWhenTouchScreenInactive", &TouchButton::disableWithoutTouch_);
}

bool TouchButton::acceptsInput() const {
    if (disableWithoutTouch_ && !Input::touchScreenActive()) return false;
    return CanvasGroup::allowsInteraction(gameObject());
}

void TouchButton::setButtonName(std::string name) {
    // Release under the old name first, or that button would stay down.
    letGo();
    buttonName_ = std::move(name);
}

void TouchButton::onPointerDown(PointerEventData&) {
    if (!acceptsInput()) return;
    if (fingers_++ == 0) Input::setButtonDown(buttonName_);
}

void TouchButton::onPointerUp(PointerEventData&) {
    // A lift whose press was refused, or already let go, finds zero here.
    if (fingers_ == 0) return;
    if (--fingers_ == 0) Input::setButtonUp(buttonName_);
}

void TouchButton::letGo() {
    if (fingers_ == 0) return;
    fingers_ = 0;
    Input::setButtonUp(buttonName_);
}

void TouchButton::onDisable() {
    letGo();
}

}  // namespace engine
