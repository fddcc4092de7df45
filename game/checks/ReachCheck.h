#pragma once
#include <string>
#include <vector>

#include "game/checks/ContentReport.h"

class LevelOrganiser;

// Whether a stage can be fought from where its player will stand: each location but the last
// leads on (its path 0 runs from its start to the next location's), and every enemy of a
// location comes and goes within reach of the controller's guns from that location's start.
class ReachCheck {
public:
    // How far each controller's longest gun hits, by controller id (0 for none): the soldier's
    // rays, a launcher's rounds over the time they fly.
    static std::vector<float> controllerReach();
    static void check(const LevelOrganiser& organiser, float reach, const std::string& where,
                      ContentReport& report);
};
