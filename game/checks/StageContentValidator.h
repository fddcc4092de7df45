#pragma once
#include <string>
#include <vector>

#include "game/checks/ContentReport.h"

// The content check run by the tests: every scene and template of the stage content loads
// without a builder error, the gameplay scene's stages, waves, slots, start points and paths
// add up, and every environment builds its navigation mesh with the stages' places on it.
// Each part runs in a world of its own; the world is reset when it is done.
class StageContentValidator {
public:
    static constexpr const char* kGamePlayScene = "GamePlayNewFPS";

    // Installs the engine modules the content uses and registers the stage's component classes.
    // The content also names the other areas' classes: register them first (setupGame()), or
    // validateAll reports only that.
    static void prepare();
    static ContentReport validateAll();

    // The parts of validateAll.
    static void checkSceneFile(const std::string& name, ContentReport& report);
    static void checkGameplay(ContentReport& report);
    static void checkTemplates(ContentReport& report);

    // The scenes of the stage content: the gameplay scene, the environments and the extra
    // scenes of the additive loaders.
    static std::vector<std::string> sceneNames();
    // The environments the stages are played in, in the order of first use.
    static std::vector<std::string> environmentNames();
};
