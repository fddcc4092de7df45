#pragma once
// The props a player meets in the environments: explosive barrels, crates, breakable lamps,
// pickups, a burning pit, a ladder up a watch tower, and the debris they leave.
#include <string>
#include <utility>
#include <vector>

#include "Environment.h"

namespace gen {

// What an environment holds beside its first zone's start point, in the zone's frame (x
// across, z ahead): set by the environment, placed by `addZoneProps`.
struct PropSet {
    int unlockGun = 3;  // the gun the weapon pickup hands over
    std::string unlockName = "Revolver";
    bool ladder = false, firePit = false;
};

void addZoneProps(Environment& env, const Zone& zone, const PropSet& props);
// Templates the props leave behind: "Props/CrateDebris", "Props/BarrelWreck", "Props/BrokenLamp".
std::vector<std::pair<std::string, Object>> propTemplates();

}  // namespace gen
