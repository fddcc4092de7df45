/*
 * Fills one objective from its parsed map, taking only the keys that are present.
 */
#include "game/data/Task.h"

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/VxMap.h"

Task::Task(const std::shared_ptr<VxMap>& tasks) {
    if (!tasks) {
        engine::Log::info("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    const VxMap& m = *tasks;
    if (m.ContainsProperty("objectives")) objectives = MissionFields::text(m, "objectives");
    if (m.ContainsProperty("name")) name = MissionFields::text(m, "name");
    // The 1 is a fallback for a key that is present; without the key, type and count stay 0.
    if (m.ContainsProperty("type")) type = m.GetIntValueForKey("type", 1);
    if (m.ContainsProperty("count")) count = m.GetIntValueForKey("count", 1);
}
