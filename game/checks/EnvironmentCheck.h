#pragma once
#include <set>
#include <string>

#include "game/checks/ContentReport.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class LevelOrganiser;

// The checks of an environment scene once it has loaded and built its navigation mesh, and of
// a stage's places against that mesh.
class EnvironmentCheck {
public:
    // A navigation surface whose mesh is now active, lights, an ambient colour, solid ground and
    // enough to look at.
    static void checkScene(engine::Scene* scene, ContentReport& report);

    // Places already looked at, so stages sharing a zone's paths are walked once.
    struct Seen {
        std::set<const engine::GameObject*> paths;
    };
    // The player's start and path and every ground spawn slot with its path lie on the active
    // mesh, and each leg of those paths runs clear of walls and buildings. Flying slots
    // (above 1 m) are not walked.
    static void checkPlacement(const LevelOrganiser& organiser, const std::string& where,
                               Seen& seen, ContentReport& report);
};
