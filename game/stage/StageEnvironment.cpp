#include "game/stage/StageEnvironment.h"

// Scene names as the scene files are named, "Environement" included.
std::string StageEnvironment::sceneFor(int mission, int stage) {
    if (mission == 1) return "Simple_Airport_Customized";
    if (mission == 2 || mission == 3) return "industrial_fps";
    if (stage == 1 || stage == 2) return "FPS_Mini_Environement_1";
    return "industrial_fps";
}

bool StageEnvironment::becomesActive(int mission) {
    return mission >= 1 && mission <= 4;
}
