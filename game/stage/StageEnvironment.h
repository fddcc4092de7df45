#pragma once
#include <string>

// The environment scene a stage is played in, loaded next to the gameplay scene.
class StageEnvironment {
public:
    StageEnvironment() = delete;

    // Mission 1: "Simple_Airport_Customized"; missions 2 and 3: "industrial_fps"; any other
    // mission: "FPS_Mini_Environement_1" for stages 1 and 2, else "industrial_fps".
    static std::string sceneFor(int mission, int stage);
    // Missions 1 to 4 make the environment the active scene (its lighting applies).
    static bool becomesActive(int mission);
};
