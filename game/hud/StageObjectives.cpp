/*
 * Finds the selected level's objective list and scores it against the stage's current figures.
 * Each result is a string of task type and outcome, such as "2:1" for a headshot objective that
 * was reached. rateSelected joins the two steps, while rate can be used alone with a given list
 * and stage.
 */
#include "game/hud/StageObjectives.h"

#include "engine/core/Log.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/LevelCompleteTask.h"
#include "game/data/MissionRecord.h"
#include "game/stage/GameSceneController.h"

namespace {

// A threshold of 0 means the objective type's own.
int threshold(const LevelCompleteTask& t, int fallback) {
    // With a fallback of 60, a val of 0 gives 60 and a val of 80 gives 80.
    return t.val != 0 ? t.val : fallback;
}

std::string entry(int type, bool reached) {
    return std::to_string(type) + (reached ? ":1" : ":0");
}

}  // namespace

// Follows loader, mission and level in turn, and a gap at any step ends in the warning and null.
// The returned pointer looks into the level's own record, so the caller does not own it.
const std::vector<LevelCompleteTask>* StageObjectives::tasks() {
    GameController* gc = GameController::Instance();
    VxGameDataLoaderInspector* loader = gc->vxGameDataLoader.get();
    MissionsFromInspector* mission =
        loader ? loader->GetMissionWithIndex(gc->SelectedMission) : nullptr;
    LevelFromInspector* level =
        mission ? mission->GetLevelFromInspector(gc->SelectedLevel) : nullptr;
    if (!level) {
        engine::Log::warning("StageObjectives :: tasks : no stage record for mission " +
                             std::to_string(gc->SelectedMission) + " stage " +
                             std::to_string(gc->SelectedLevel));
        return nullptr;
    }
    return &level->missionCompleteTasks;
}

// Entries keep the list's order, but an unknown taskId adds none, so match results by the type
// before the colon and not by position.
std::vector<std::string> StageObjectives::rate(const std::vector<LevelCompleteTask>& list,
                                               const GameSceneController& stage) {
    std::vector<std::string> out;
    for (const LevelCompleteTask& t : list) {
        switch (t.taskId) {
            case 0:
                out.push_back(entry(0, true));
                break;
            case 1:
                // Meeting the threshold exactly counts: with val 0, health 60 gives "1:1" and 59.5
                // gives "1:0".
                out.push_back(entry(1, stage.PlayerHealth >= float(threshold(t, 60))));
                break;
            case 2:
                out.push_back(entry(2, stage.totalHeadShots >= threshold(t, 1)));
                break;
            case 3:
                out.push_back(entry(3, stage.remainingTime >= float(threshold(t, 50))));
                break;
            default:
                break;
        }
    }
    return out;
}

std::vector<std::string> StageObjectives::rateSelected() {
    const std::vector<LevelCompleteTask>* list = tasks();
    GameSceneController* stage = GameController::Instance()->gameSceneController.get();
    // A missing list or stage gives the same empty result as a level without objectives.
    if (!list || !stage) return {};
    return rate(*list, *stage);
}
