/*
 * Turns a location's wave data into targets and compares progress with them, matching enemy kinds
 * by their position in listOfTask.
 */
#include "game/data/SingleLocationTask.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/SingleLocationWaveMeta.h"

SingleLocationTask::SingleLocationTask(const SingleLocationWaveMeta& org)
    : listOfTask{org.soldierEnemiesMeta.enemiesCount, org.tankParams.enemiesCount,
                 org.HeliParams.enemiesCount, org.HumveeParams.enemiesCount},
      specialObjectiveTask(org.objectiveTaskCount),
      huntedAnimals(org.animalTaskCount) {
    engine::Log::info("Count " + std::to_string(listOfTask.size()));
}

bool SingleLocationTask::isCleared(const SingleLocationTask& singleLocTask) const {
    const auto& target = singleLocTask.listOfTask;
    for (size_t i = 0; i < target.size(); ++i) {
        // A kind missing from the progress list counts as 0: {5} against {5, 2} fails at index 1,
        // while a target of 0 would still pass.
        const int done = i < listOfTask.size() ? listOfTask[i] : 0;
        if (done < target[i]) return false;
    }
    return specialObjectiveTask >= singleLocTask.specialObjectiveTask &&
           huntedAnimals >= singleLocTask.huntedAnimals;
}
