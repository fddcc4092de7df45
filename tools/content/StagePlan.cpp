#include "StagePlan.h"

#include <algorithm>
#include <iterator>

namespace gen {

namespace {

const char* const kTitles[] = {"Sentries", "The Entrance",   "Floor by Floor", "Depot Armour",
                               "Officers", "Counter-Attack", "Gunships",       "Last Stand"};

int locationCount(int stage) {
    return stage <= 2 ? 1 : stage <= 5 ? 2 : 3;
}

// Gun emplacements dug in at the first location: the sweep, the officers' post and the last
// stand, two from the second mission on.
int emplacementsAt(int mission, int stage) {
    if (stage != 3 && stage != 5 && stage != 8) return 0;
    return mission == 1 ? 1 : 2;
}

// The counter-attack and the last stand end with a helicopter flying in over their last
// location.
bool sceneHelicopterAt(int stage) {
    return stage == 6 || stage == 8;
}

bool mountedGun(int stage) {
    return stage == 4 || stage == 7;  // the armour and gunship stages
}

// Where the animals stand, ahead of the start point and clear of the zone's cover and lanes'
// ends; each first walks a little further on.
const V3 kAnimalSpots[] = {{-13, 0, 16}, {13, 0, 15},  {-2, 0, 24},
                           {11, 0, 34},  {-11, 0, 38}, {3, 0, 44}};

void addAnimals(LocationPlan& loc, const std::vector<AnimalKind>& kinds) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        const V3 at = kAnimalSpots[i % std::size(kAnimalSpots)];
        loc.animals.push_back({kinds[i], at, at + V3{at.x < 0 ? -6.f : 6.f, 0, 6}});
    }
}

KindPlan vehicleWaves(int count) {
    KindPlan k;
    k.enemies = count;
    for (int i = 0; i < count; ++i) k.waves.push_back({i, 1});
    return k;
}

}  // namespace

int StagePlan::totalEnemies() const {
    int n = 0;
    for (const auto& l : locations) n += l.soldiers.enemies + l.vehicles.enemies + l.huntTarget;
    return n;
}

std::string environmentFor(int mission, int stage) {
    if (mission == 1) return "Simple_Airport_Customized";
    if (mission == 2 || mission == 3) return "industrial_fps";
    if (stage == 1 || stage == 2) return "FPS_Mini_Environement_1";
    return "industrial_fps";
}

// Seven enemies at 3 a wave give {0, 3}, {3, 3} and {6, 1}; a total of 0 gives no waves. Without
// the floor of 1, a perWave of 0 would never end the loop.
KindPlan splitWaves(int total, int perWave) {
    KindPlan k;
    k.enemies = total;
    perWave = std::max(1, perWave);
    int released = 0;
    while (released < total) {
        int n = std::min(perWave, total - released);
        k.waves.push_back({released, n});
        released += n;
    }
    return k;
}

std::vector<std::string> coverPlacePaths() {
    const std::string at = "MissionManager/Mission" + std::to_string(kCoverMission) + "/Stage" +
                           std::to_string(kCoverStage) + "/Location1/CoverPlaces/";
    return {at + "Left", at + "Middle", at + "Right"};
}

StagePlan planStage(const StageRecord& record) {
    StagePlan p;
    p.record = &record;
    p.title = "Stage " + std::to_string(record.stage) + " - " + kTitles[(record.stage - 1) % 8];
    p.environment = environmentFor(record.mission, record.stage);
    p.intro = record.stage == 1;
    p.missiles.assign(kControllerIds, 0);
    if (mountedGun(record.stage)) {
        p.controllerId = kMountedGunController;
        p.moveable = false;
        p.missiles[kMountedGunController] = 4 + record.mission;
    } else if (record.mission == kCoverMission && record.stage == kCoverStage) {
        p.controllerId = kThirdPersonController;
        p.moveable = false;
        p.missiles[kThirdPersonController] = 2 + record.mission / 2;
    } else {
        p.missiles[kSoldierController] = 1 + record.mission / 2;
    }
    if (record.stage == 5) {  // the sniper stage: a fixed loadout
        p.guns = {{0, 12, 96}, {6, 5, 35}};
    }
    int n = locationCount(record.stage);
    for (int l = 0; l < n; ++l) {
        LocationPlan loc;
        loc.zone = l;
        int soldiers = record.soldiers / n + (l < record.soldiers % n ? 1 : 0);
        loc.soldiers = splitWaves(soldiers, record.perWave);
        loc.cutScene = n > 1 && l == 0 && record.stage % 3 == 1;
        if (l == 0) loc.emplacements = emplacementsAt(record.mission, record.stage);
        // The last mission's second stage: the enemy's fuel dump goes up before the area is
        // taken.
        if (l == 0 && record.mission == 5 && record.stage == 2) loc.specialTargets = 1;
        p.locations.push_back(loc);
    }
    // Animals roam the first location: a hunt's prize stags (and a boar that charges the
    // player), or a flock with its wolves. Rays pass through animals, so these stages carry the
    // slug gun beside the pistol.
    if (record.mode == kHuntMode || record.mode == kFlockMode) {
        LocationPlan& first = p.locations.front();
        if (record.mode == kHuntMode) {
            addAnimals(first, {AnimalKind::Stag, AnimalKind::Stag, AnimalKind::Boar,
                               AnimalKind::Stag, AnimalKind::Stag});
            first.huntTarget = 3;
        } else {
            addAnimals(first, {AnimalKind::Sheep, AnimalKind::Sheep, AnimalKind::Wolf,
                               AnimalKind::Sheep, AnimalKind::Wolf, AnimalKind::Sheep});
            p.protectAnimals = true;
        }
        // A hunt's stags flee and take more slugs than a flock's wolves.
        const bool hunt = record.mode == kHuntMode;
        if (p.guns.empty()) p.guns = {{0, 12, hunt ? 96 : 60}, {kSlugGun, 6, hunt ? 48 : 36}};
    }
    // The counter-attack and the last stand are the longest fights, armour last: the pistol's
    // reserve grows with the enemies, a clip for every two.
    if (p.guns.empty() && (record.stage == 6 || record.stage == 8)) {
        const int enemies = record.soldiers + record.tanks + record.helis;
        p.guns = {{0, 12, 12 * std::max(10, enemies)}};
    }
    LocationPlan& last = p.locations.back();
    last.sceneHelicopter = sceneHelicopterAt(record.stage);
    last.vehicles = vehicleWaves(record.tanks + record.helis);
    last.vehicleIsTank.assign(size_t(record.tanks), true);
    last.vehicleIsTank.resize(size_t(record.tanks + record.helis), false);
    return p;
}

}  // namespace gen
