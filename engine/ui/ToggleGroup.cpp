/*
 * Tracks a set of toggles by reference and switches them through Toggle::set, which applies the
 * group's rule and calls back into notifyToggleOn. Dead references are skipped when reading and
 * erased when a toggle registers or unregisters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::bind(ClassInfo<ToggleGroup>& c) {
    c.field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

std::vector<Toggle*> ToggleGroup::members() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_) {
        if (Toggle* t = r.get()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : members()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff_;
    // Lifted for the loop, or the last toggle would turn itself back on.
    allowSwitchOff_ = true;
    for (Toggle* t : members()) t->set(false, notify);
    allowSwitchOff_ = keep;
}

void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
    // members returns a separate list, so a listener that registers or unregisters toggles does
    // not disturb this loop.
    for (Toggle* t : members()) {
        if (t != on) t->set(false, notify);
    }
}

void ToggleGroup::registerToggle(Toggle* t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    // Registering twice keeps one entry.
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [t](const Ref<Toggle>& r) { return r == t; })) {
        toggles_.emplace_back(t);
    }
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

}  // namespace engine
