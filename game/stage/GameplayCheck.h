#pragma once
#include "game/stage/ContentReport.h"

namespace engine {
class Scene;
}
class MissionManager;
class SoundController;
class VxGameDataLoaderInspector;

// The checks of the loaded gameplay scene: its controller and managers, and the stage list
// against the mission manager (every stage the menus offer has its organiser, its records and
// its environment scene, and no organiser is left without a listed stage).
class GameplayCheck {
public:
    static void checkScene(engine::Scene* scene, ContentReport& report);
    static void checkStageList(const VxGameDataLoaderInspector* list,
                               const MissionManager* missions, ContentReport& report);
    // Gun entries of the shipped catalogue ("Managers/WeaponManagerStore"); 0 without one.
    static int gunCatalogueSize();

private:
    static void checkManagers(engine::Scene* scene, ContentReport& r);
    // Every clip of the sound controller is a real sound.
    static void checkSounds(const SoundController& s, const std::string& where, ContentReport& r);
};
