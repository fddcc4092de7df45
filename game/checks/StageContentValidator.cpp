/*
 * Runs the whole content check and gathers its findings in one ContentReport. validateAll loads
 * the scenes one at a time, then copies the templates, then opens the gameplay scene once more to
 * follow its missions down to stages, guns, reach and environments. The checks themselves live in
 * the other check classes; the code here decides what is loaded when, and which world it is loaded
 * into. Pointers to organisers belong to the loaded gameplay scene, so they are used between its
 * load and the closing reset.
 */
#include "game/checks/StageContentValidator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiModule.h"
#include "game/checks/EnvironmentCheck.h"
#include "game/checks/GameplayCheck.h"
#include "game/checks/OrganiserCheck.h"
#include "game/checks/ReachCheck.h"
#include "game/checks/TemplateCheck.h"
#include "game/data/DataClasses.h"
#include "game/data/DataTypes.h"
#include "game/data/GameDataLoader.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionManager.h"
#include "game/stage/MissionOrganiser.h"
#include "game/stage/SceneLoader.h"
#include "game/stage/StageEnvironment.h"
#include "game/stage/StageSceneTypes.h"
#include "game/stage/StageTypes.h"
#include "game/stage/VxLightMapLoader.h"

namespace {

// Collects the error lines written while it lives: builder errors name the file and object.
class ErrorLines {
public:
    explicit ErrorLines(std::string where) : where_(std::move(where)) {
        // The callback keeps a pointer to this object. That is why the destructor must unregister
        // it, and why copying is deleted: a copy would remove the same listener id a second time.
        id_ = engine::Log::addListener([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) {
                lines_.push_back(e.message);
            }
        });
    }
    ~ErrorLines() { engine::Log::removeListener(id_); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    // Call it while the object still lives and after the work is done; lines logged later are not
    // in the report.
    void report(ContentReport& r) const {
        for (const auto& l : lines_) r.problem(where_, l);
    }

private:
    std::string where_;
    std::vector<std::string> lines_;
    int id_ = 0;
};

struct StageEntry {
    int mission, stage;
    const LevelOrganiser* organiser;
};

// Numbers count from 1 while the arrays count from 0: missionOrganisersArray[0] with
// levelsArray[2] becomes mission 1 stage 3. A null mission adds no stages, but a null level is
// kept as an entry so that checkGameplay can report it by name.
std::vector<StageEntry> stagesOf(const MissionManager* missions) {
    std::vector<StageEntry> out;
    if (!missions) return out;
    for (size_t m = 0; m < missions->missionOrganisersArray.size(); ++m) {
        const MissionOrganiser* mo = missions->missionOrganisersArray[m].get();
        for (size_t s = 0; mo && s < mo->levelsArray.size(); ++s) {
            out.push_back({int(m) + 1, int(s) + 1, mo->levelsArray[s].get()});
        }
    }
    return out;
}

std::string stageName(const StageEntry& s) {
    return "mission " + std::to_string(s.mission) + " stage " + std::to_string(s.stage);
}

void checkEnvironments(const std::vector<StageEntry>& stages, ContentReport& r) {
    // One record for all environments and stages of the run, so what one placement check notes is
    // there for the next.
    EnvironmentCheck::Seen seen;
    for (const std::string& env : StageContentValidator::environmentNames()) {
        // Additive, because the stages point at organisers of the gameplay scene, which has to
        // stay loaded beside the environment.
        engine::Scene* scene = engine::SceneManager::loadNow(env, engine::LoadSceneMode::Additive);
        if (!r.expect(scene != nullptr, "scene " + env, "does not load")) continue;
        EnvironmentCheck::checkScene(scene, r);
        for (const StageEntry& s : stages) {
            // A stage without an organiser is passed over quietly here, since checkGameplay has
            // already reported it.
            if (s.organiser && StageEnvironment::sceneFor(s.mission, s.stage) == env) {
                EnvironmentCheck::checkPlacement(*s.organiser, stageName(s), seen, r);
            }
        }
    }
}

}  // namespace

void StageContentValidator::prepare() {
    engine::SceneManager::install();
    engine::Physics::install();
    engine::NavMesh::install();
    engine::AudioSystem::install();
    engine::AnimationSystem::install();
    engine::TweenManager::install();
    engine::UiModule::install();
    engine::Graphics::install();
    registerDataTypes();
    registerDataClasses();
    registerStageTypes();
    registerStageSceneTypes();
}

std::vector<std::string> StageContentValidator::sceneNames() {
    std::vector<std::string> out{kGamePlayScene};
    for (const std::string& env : environmentNames()) out.push_back(env);
    // The extra scenes of the additive loaders.
    out.push_back(SceneLoader::kSceneName);
    out.push_back(VxLightMapLoader::kSceneName);
    return out;
}

std::vector<std::string> StageContentValidator::environmentNames() {
    std::vector<std::string> out;
    // Forty mission and stage pairs are asked for their scene. The search through the result drops
    // repeats and keeps the order of first use, which a sorted set would lose.
    for (int m = 1; m <= 5; ++m) {
        for (int s = 1; s <= 8; ++s) {
            std::string env = StageEnvironment::sceneFor(m, s);
            if (std::find(out.begin(), out.end(), env) == out.end()) out.push_back(env);
        }
    }
    return out;
}

void StageContentValidator::checkSceneFile(const std::string& name, ContentReport& r) {
    engine::Engine::reset();
    {
        // Starts listening after the reset and stops at the end of the block, before the second
        // reset, so lines logged by either reset are not blamed on this scene.
        ErrorLines errors("scene " + name);
        r.expect(engine::SceneManager::loadNow(name) != nullptr, "scene " + name, "does not load");
        errors.report(r);
    }
    r.counted("scenes");
    engine::Engine::reset();
}

void StageContentValidator::checkGameplay(ContentReport& r) {
    engine::Engine::reset();
    engine::Scene* scene = engine::SceneManager::loadNow(kGamePlayScene);
    if (r.expect(scene != nullptr, kGamePlayScene, "does not load")) {
        GameplayCheck::checkScene(scene, r);
        const auto* missions = engine::findObjectOfType<MissionManager>();
        GameplayCheck::checkStageList(engine::findObjectOfType<VxGameDataLoaderInspector>(),
                                      missions, r);
        // With no MissionManager this list is empty, and the stage loop below has nothing to do.
        std::vector<StageEntry> stages = stagesOf(missions);
        const int guns = GameplayCheck::gunCatalogueSize();
        const int controllers = GameplayCheck::checkPlayers(scene, guns, r);
        const std::vector<float> reach = ReachCheck::controllerReach();
        for (const StageEntry& s : stages) {
            if (r.expect(s.organiser != nullptr, stageName(s), "no level organiser")) {
                OrganiserCheck::check(*s.organiser, stageName(s), guns, r);
                const int id = s.organiser->controllerId;
                // The id indexes reach, so it is tested against the registry and the vector's size
                // first. With 3 controllers and 3 reaches, ids 0 to 2 pass, while 3 or -1 is
                // reported and the reach check is skipped.
                if (r.expect(id >= 0 && id < controllers && size_t(id) < reach.size(), stageName(s),
                             "the stage's controller " + std::to_string(id) +
                                 " is not in the player registry")) {
                    ReachCheck::check(*s.organiser, reach[size_t(id)], stageName(s), r);
                }
            }
        }
        // Comes after the stage loop, as it adds the environments to the same world, and before
        // the reset, as it still reads the organisers.
        checkEnvironments(stages, r);
    }
    engine::Engine::reset();
}

void StageContentValidator::checkTemplates(ContentReport& r) {
    for (const std::string& path : TemplateCheck::templatePaths()) {
        // A fresh world for each template, so a manager left by the one before cannot make this
        // copy see itself as a duplicate.
        engine::Engine::reset();
        ErrorLines errors("template " + path);
        TemplateCheck::check(path, r);
        errors.report(r);
    }
    engine::Engine::reset();
}

ContentReport StageContentValidator::validateAll() {
    prepare();
    ContentReport r;
    // The content names every area's classes: without them each would read as a builder error.
    if (!GameplayCheck::classesKnown(r)) return r;
    // A scene that fails does not stop the run; its problems join the same report and the next one
    // is loaded.
    for (const std::string& name : sceneNames()) checkSceneFile(name, r);
    checkTemplates(r);
    checkGameplay(r);
    return r;
}
