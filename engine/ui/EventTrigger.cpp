/*
 * Fires paired events: open() is refused while a group over the object forbids interaction, and
 * close() fires only if the flag passed in is set. Closing doesn't ask the groups again, so a
 * started pair can still end.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void EventTrigger::bind(ClassInfo<EventTrigger>& c) {
    c.field("pointerDown", &EventTrigger::down_)
        .field("pointerUp", &EventTrigger::up_)
        .field("pointerClick", &EventTrigger::click_)
        .field("pointerEnter", &EventTrigger::enter_)
        .field("pointerExit", &EventTrigger::exit_)
        .field("beginDrag", &EventTrigger::beginDrag_)
        .field("drag", &EventTrigger::drag_)
        .field("endDrag", &EventTrigger::endDrag_);
}

bool EventTrigger::open(UiEvent<>& e) {
    if (!CanvasGroup::allowsInteraction(gameObject())) return false;
    e.invoke();
    return true;
}

void EventTrigger::close(bool& opened, UiEvent<>& e) {
    if (!opened) return;
    // Cleared before the call, so a listener that leads back here can't fire it twice.
    opened = false;
    e.invoke();
}

}  // namespace engine
