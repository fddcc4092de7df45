/*
 * Keeps an on / off value, shows it through the alpha of a graphic, and settles it with an
 * optional group. The setters and clicks go through set, which calls the group, which in turn
 * calls set on the other members. The group's rules apply only while both it and the toggle are
 * active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::bind(ClassInfo<Toggle>& c) {
    c.inherits<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group_)
        .field("graphic", &Toggle::graphic_)
        .field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::awake() {
    Selectable::awake();
    showGraphic();
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group()) {
        g->registerToggle(this);
        // Registered first, so the group counts this toggle as on while it turns the others off.
        // They change silently here.
        if (isOn_ && g->isActiveAndEnabled()) g->notifyToggleOn(this, false);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group()) g->unregisterToggle(this);
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group()) old->unregisterToggle(this);
    group_ = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->registerToggle(this);
        if (isOn_) g->notifyToggleOn(this);
    }
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    showGraphic();
}

void Toggle::set(bool on, bool notify) {
    const bool was = isOn_;
    // Stored before the group is asked: anyTogglesOn must see the new value, both here and in the
    // nested calls.
    isOn_ = on;
    ToggleGroup* g = group();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last one on stays on unless the group allows none.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->notifyToggleOn(this, notify);
        }
    }
    showGraphic();
    // A refused switch-off has put isOn_ back to true, so it raises no event.
    if (notify && was != isOn_) onValueChanged_.invoke(isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic()) g->crossFadeAlpha(isOn_ ? 1.f : 0.f, 0, true);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
