#pragma once
#include <vector>

struct SingleLocationWaveMeta;

// Kills in one location, or the targets for them: [0] soldiers, [1] tanks, [2] helicopters,
// [3] armoured cars, the special targets and the prize animals hunted.
class SingleLocationTask {
public:
    std::vector<int> listOfTask{0, 0, 0, 0};
    int specialObjectiveTask = 0;
    int huntedAnimals = 0;

    // Progress: every count 0.
    SingleLocationTask() = default;
    // Targets of a location: each kind's enemiesCount and its special targets.
    explicit SingleLocationTask(const SingleLocationWaveMeta& org);

    // Called on a progress record with the matching targets: no count below its target.
    bool isCleared(const SingleLocationTask& singleLocTask) const;
};
