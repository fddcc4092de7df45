/*
 * Turns a location's kill record into counts and compares them with a target record of the same
 * type. The sums and comparisons read kind counts through one bounds-checked lookup, and both
 * location checks rest on isCleared.
 */
#include "game/stage/KillTally.h"

#include <cstddef>

#include "game/data/MissionLocationTask.h"
#include "game/data/SingleLocationTask.h"

int KillTally::count(const SingleLocationTask& task, int kind) {
    // A record with a shorter list reads as 0 kills of the kind.
    if (kind < 0 || kind >= int(task.listOfTask.size())) return 0;
    return task.listOfTask[std::size_t(kind)];
}

int KillTally::vehicles(const SingleLocationTask& task) {
    return count(task, kTank) + count(task, kHelicopter) + count(task, kArmouredCar);
}

int KillTally::kills(const SingleLocationTask& task) {
    return count(task, kSoldier) + vehicles(task) + task.huntedAnimals;
}

bool KillTally::isCleared(const SingleLocationTask& progress, const SingleLocationTask& target) {
    // Targets are minimums, so a target of 0 is met at once. With targets of 1 tank and 1
    // helicopter, 2 helicopter kills pass: 2 >= 1 + 1.
    return count(progress, kSoldier) >= count(target, kSoldier) &&
           vehicles(progress) >= vehicles(target) &&
           progress.specialObjectiveTask >= target.specialObjectiveTask &&
           progress.huntedAnimals >= target.huntedAnimals;
}

bool KillTally::currentLocationCleared(MissionLocationTask& progress,
                                       MissionLocationTask& targets) {
    SingleLocationTask* done = progress.getLocationWithIndex(progress.currentLocation);
    SingleLocationTask* goal = targets.getLocationWithIndex(progress.currentLocation);
    return done && goal && isCleared(*done, *goal);
}

bool KillTally::allCleared(MissionLocationTask& progress, MissionLocationTask& targets) {
    const int n = int(targets.listOfLocations.size());
    // Locations are numbered from 1; empty targets count as cleared.
    for (int i = 1; i <= n; ++i) {
        SingleLocationTask* done = progress.getLocationWithIndex(i);
        if (!done || !isCleared(*done, *targets.getLocationWithIndex(i))) return false;
    }
    return true;
}
