#pragma once
#include "game/checks/ContentReport.h"

namespace engine {
class Scene;
}
class MissionManager;
class SoundController;
class VxGameDataLoaderInspector;

// The checks of the loaded gameplay scene: its controller and managers, and the stage list
// against the mission manager (every stage the menus offer has its organiser, its records and
// its environment scene, and no organiser is left without a listed stage), and the player's
// controllers, weapons and launchers.
class GameplayCheck {
public:
    static void checkScene(engine::Scene* scene, ContentReport& report);
    static void checkStageList(const VxGameDataLoaderInspector* list,
                               const MissionManager* missions, ContentReport& report);
    // Gun entries of the shipped catalogue ("Managers/WeaponManagerStore"); 0 without one.
    static int gunCatalogueSize();
    // The player registry: every controller with its camera rig, the soldier's weapon per
    // catalogue gun and his firer, the launchers' pools. Returns how many controller ids the
    // registry serves (0 without one).
    static int checkPlayers(engine::Scene* scene, int gunCount, ContentReport& report);
    // The game's component classes are registered (the content names them all).
    static bool classesKnown(ContentReport& report);

private:
    static void checkManagers(engine::Scene* scene, ContentReport& r);
    // Every clip of the sound controller is a real sound.
    static void checkSounds(const SoundController& s, const std::string& where, ContentReport& r);
};
