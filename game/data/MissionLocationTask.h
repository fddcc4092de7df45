#pragma once
#include <vector>

#include "game/data/SingleLocationTask.h"

struct LocationWavesMeta;

// Kill progress of the running stage per location, or its targets.
class MissionLocationTask {
public:
    std::vector<SingleLocationTask> listOfLocations;  // location 1 first
    int currentLocation = 1;                          // 1-based

    // One record per location of the stage: its targets when isFromMeta, else zeros.
    MissionLocationTask(const LocationWavesMeta& locMeta, bool isFromMeta);

    // Entry currentLocation; null (with a log line) outside the list.
    SingleLocationTask* getCurrentLocation();
    // Entry index (1-based); null outside 1..count.
    SingleLocationTask* getLocationWithIndex(int index);
    void incrementCurrentLocation() { ++currentLocation; }
    void setCurrentLocation(int id) { currentLocation = id; }

    // The current location of this progress record cleared against the same one of the
    // targets; false when either has no such location.
    bool getCurrentLocIsCleared(MissionLocationTask& totalTasks);
    // Every location cleared against the same location of the targets.
    bool getIsCleared(MissionLocationTask& totalTasks);
};
