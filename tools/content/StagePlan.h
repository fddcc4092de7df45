#pragma once
// How each stage of the mission file is played from the gameplay scene: its environment and
// locations, the wave tables of each location, the player's controller, loadout and free
// missiles, and whether it has an intro or a location cut-scene.
#include <string>
#include <vector>

#include "Animals.h"
#include "MissionData.h"

namespace gen {

struct Wave {
    int threshold = 0;  // the kind's kills in the location that release it
    int count = 0;
};

struct KindPlan {
    int enemies = 0;
    std::vector<Wave> waves;
};

// An animal of a location, placed from the zone's start point (x across, z ahead).
struct AnimalPlan {
    AnimalKind kind = AnimalKind::Stag;
    V3 offset, firstTarget;
};

struct LocationPlan {
    int zone = 0;  // index into the environment's zones
    KindPlan soldiers;
    // Every vehicle reports the same kill type, counted in the helicopter slot, so tanks and
    // helicopters ride together in the helicopter kind, one a wave, tanks first.
    KindPlan vehicles;
    std::vector<bool> vehicleIsTank;
    bool cutScene = false;
    std::vector<AnimalPlan> animals;
    int huntTarget = 0;            // prize animals to bring down here
    int emplacements = 0;          // gun emplacements the location needs destroyed (up to 2)
    int specialTargets = 0;        // fuel tanks it needs destroyed as well
    bool sceneHelicopter = false;  // flies in when the player arrives
};

struct GunPlan {
    int gunId = 0, clipSize = 0, totalAmmos = 0;
};

struct StagePlan {
    const StageRecord* record = nullptr;
    std::string title;
    std::string environment;
    int controllerId = 1;
    bool moveable = true;
    bool intro = false;
    bool protectAnimals = false;  // a flock stage: an animal lost loses it
    std::vector<int> missiles;    // one per controller id
    std::vector<GunPlan> guns;
    std::vector<LocationPlan> locations;

    int totalEnemies() const;
};

// Controller ids of the gameplay scene's player registry.
constexpr int kThirdPersonController = 0, kSoldierController = 1, kMountedGunController = 2;
// The stage fought from cover by the third-person controller, and the gameplay scene's paths
// of its cover places, left to right.
constexpr int kCoverMission = 4, kCoverStage = 1;
std::vector<std::string> coverPlacePaths();
constexpr int kControllerIds = 5;
// Stage modes of the mission file that bring animals.
constexpr int kHuntMode = 3, kFlockMode = 4;
constexpr int kSlugGun = 10;

StagePlan planStage(const StageRecord& record);
// The environment the stage controller loads for a mission and stage.
std::string environmentFor(int mission, int stage);
// The waves of `total` enemies in groups of `perWave`: the first group at once, each next one
// when the previous groups are all dead.
KindPlan splitWaves(int total, int perWave);

}  // namespace gen
