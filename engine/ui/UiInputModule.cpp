/*
 * Hands the serialized drag threshold to the event system on enable; a later change waits for the
 * next enable.
 */
#include "engine/ui/UiInputModule.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void UiInputModule::bind(ClassInfo<UiInputModule>& c) {
    c.field("dragThreshold", &UiInputModule::dragThreshold);
}

void UiInputModule::onEnable() {
    EventSystem::install();
    EventSystem::setDragThreshold(dragThreshold);
}

}  // namespace engine
