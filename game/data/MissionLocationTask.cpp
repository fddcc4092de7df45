/*
 * Keeps one SingleLocationTask per location and compares a progress record with a record of
 * targets. Both lists are expected in the same location order, so one 1-based index finds the
 * matching pair, and the comparison of counts is left to SingleLocationTask::isCleared.
 */
#include "game/data/MissionLocationTask.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/LocationWavesMeta.h"

MissionLocationTask::MissionLocationTask(const LocationWavesMeta& locMeta, bool isFromMeta) {
    listOfLocations.reserve(locMeta.locationsMeta.size());
    for (const auto& location : locMeta.locationsMeta) {
        listOfLocations.push_back(isFromMeta ? SingleLocationTask(location) : SingleLocationTask());
    }
}

// The pointer leads into listOfLocations and goes stale if that list grows. With 3 locations, 1 to
// 3 are valid and 0 or 4 give null.
SingleLocationTask* MissionLocationTask::getLocationWithIndex(int index) {
    if (index < 1 || index > int(listOfLocations.size())) return nullptr;
    return &listOfLocations[size_t(index - 1)];
}

// The stage controller advances currentLocation a few seconds after a location is cleared, so
// a late kill report can ask past the last location; that reads as not cleared.
SingleLocationTask* MissionLocationTask::getCurrentLocation() {
    SingleLocationTask* task = getLocationWithIndex(currentLocation);
    if (!task) {
        engine::Log::warning("MissionLocationTask :: getCurrentLocation : location " +
                             std::to_string(currentLocation) + " of " +
                             std::to_string(listOfLocations.size()) + " does not exist");
    }
    return task;
}

bool MissionLocationTask::getCurrentLocIsCleared(MissionLocationTask& totalTasks) {
    SingleLocationTask* progress = getCurrentLocation();
    // The index comes from this progress record; the targets' own currentLocation is not
    // consulted.
    SingleLocationTask* target = totalTasks.getLocationWithIndex(currentLocation);
    return progress && target && progress->isCleared(*target);
}

bool MissionLocationTask::getIsCleared(MissionLocationTask& totalTasks) {
    // Walks this record's list, so with no locations the answer is true.
    for (size_t i = 0; i < listOfLocations.size(); ++i) {
        SingleLocationTask* target = totalTasks.getLocationWithIndex(int(i) + 1);
        if (!target || !listOfLocations[i].isCleared(*target)) return false;
    }
    return true;
}
