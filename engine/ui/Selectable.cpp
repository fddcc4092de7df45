/*
 * Turns pointer events into a state and a tint for a control. The handlers only record two flags,
 * inside and down; currentState combines them with the interactable check, and stateColor maps the
 * result to the colour block. The state itself is not stored, so each query works it out afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::bind(ClassInfo<Selectable>& c) {
    c.field("interactable", &Selectable::interactable_)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .field("colors", &Selectable::colors_);
}

void Selectable::awake() {
    gameObject()->getOrAddComponent<RectTransform>();
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(gameObject()->getComponent<Graphic>());
}

// Clears both flags, so a control disabled in mid-press does not come back as Pressed.
void Selectable::onDisable() {
    inside_ = down_ = false;
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

// Disabled wins over Pressed, and Pressed over Highlighted: a held pointer that slides off still
// gives Pressed until it lifts.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (down_) return State::Pressed;
    return inside_ ? State::Highlighted : State::Normal;
}

Color Selectable::stateColor() const {
    Color c;
    switch (currentState()) {
        case State::Normal:
            c = colors_.normalColor;
            break;
        case State::Highlighted:
            c = colors_.highlightedColor;
            break;
        case State::Pressed:
            c = colors_.pressedColor;
            break;
        case State::Disabled:
            c = colors_.disabledColor;
            break;
    }
    const float m = colors_.colorMultiplier;
    // Alpha is scaled too: with a multiplier of 2, 0.25 becomes 0.5.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::onPointerDown(PointerEventData&) {
    down_ = true;
}
void Selectable::onPointerUp(PointerEventData&) {
    down_ = false;
}
void Selectable::onPointerEnter(PointerEventData&) {
    inside_ = true;
}
void Selectable::onPointerExit(PointerEventData&) {
    inside_ = false;
}

}  // namespace engine
