/*
 * Sends pointer clicks and presses from code through one press(), so both meet the same
 * interactable check before listeners run.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::bind(ClassInfo<Button>& c) {
    c.inherits<Selectable>().field("onClick", &Button::onClick_).method("Press", &Button::press);
}

bool Button::press() {
    if (!isInteractable()) return false;
    onClick_.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData&) {
    press();
}

}  // namespace engine
