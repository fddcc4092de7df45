/*
 * Adds up points per kind of kill and looks up the selected stage's bonus through GameController,
 * which receives a pointer to this manager in awake. The two results stay apart: calculateScores
 * reads only the bonus list, never the earned sums.
 */
#include "game/stage/ScoreManager.h"

#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/ManagerLifetime.h"

namespace {

// A short bonus list pays 0 for its absent entries: {500, 20} gives cash 500, coins 20 and XP 0.
int at(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

void ScoreManager::bind(engine::ClassInfo<ScoreManager>& c) {
    c.field("enemyPoints", &ScoreManager::enemyPoints)
        .field("tankPoints", &ScoreManager::tankPoints)
        .field("heliPoints", &ScoreManager::heliPoints)
        .field("destructionPoints", &ScoreManager::destructionPoints)
        .method("calculateScores", &ScoreManager::calculateScores)
        .method("SetScores", &ScoreManager::SetScores);
}

void ScoreManager::awake() {
    // A refused instance leaves before registering, so it cannot replace the manager the
    // controller already holds.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->scoreManager = this;
}

void ScoreManager::SetScores(int enemyType) {
    totalScore = 0;
    // The sums grow from call to call: two reports of type 1 at the default 150 add 300.
    if (enemyType == 0) enemyPtsEarned += enemyPoints;
    if (enemyType == 1) tankPtsEarned += tankPoints;
    if (enemyType == 2) heliPtsEarned += heliPoints;
}

void ScoreManager::calculateScores() {
    // Zeroed first: this manager outlives the stage, and a stage without a record must not
    // pay the previous stage's bonus.
    totalCashEarned = totalCoinsEarned = totalXP = 0;
    GameController* gc = GameController::Instance();
    VxGameDataLoaderInspector* loader = gc->vxGameDataLoader.get();
    if (!loader) return;
    MissionsFromInspector* mission = loader->GetMissionWithIndex(gc->SelectedMission);
    LevelFromInspector* level =
        mission ? mission->GetLevelFromInspector(gc->SelectedLevel) : nullptr;
    totalScore = 0;
    if (!level) return;
    totalCashEarned = at(level->bonusList, 0);
    totalCoinsEarned = at(level->bonusList, 1);
    totalXP = at(level->bonusList, 2);
}

int ScoreManager::getPlayerScore() const {
    return engine::Prefs::getInt("PlayerScore", 0);
}
int ScoreManager::setPlayerScore() const {
    return engine::Prefs::getInt("PlayerScore", 0);
}
