/*
 * Keeps the player's progress in the preferences and decides what a won stage unlocks. The
 * furthest open stage is one "mission_stage" string, mirrored in two members, and each stage has
 * its own entry for the objectives reached. The mirror must be read from the store before a win is
 * reported, because UnlockNextStage compares the selected stage with the members and not with the
 * stored text.
 */
#include "game/data/GameController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/CompletionStatus.h"
#include "game/data/SleepTimeout.h"
#include "game/data/UnlockState.h"

using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kUnlockKey = "unlockedMissions";
constexpr const char* kUndefined = "undefined";

// A stored state that is no "m_s" pair (a damaged store) reads as the first stage.
UnlockState storedUnlockState() {
    std::string text = Prefs::getString(kUnlockKey, "1_1");
    if (auto state = UnlockState::parse(text)) return *state;
    Log::warning("GameController :: unlock state : \"" + text + "\" is no mission_stage pair, "
                 "read as 1_1");
    return UnlockState{};
}

}  // namespace

void GameController::bind(engine::ClassInfo<GameController>& c) {
    c.field("SelectedMission", &GameController::SelectedMission)
        .field("SelectedLevel", &GameController::SelectedLevel)
        .field("totalLevels", &GameController::totalLevels);
}

void GameController::start() {
    readUnlockState();
    SleepTimeout::neverSleep();
}

// Only a missing key is written here; a stored text that cannot be parsed reads as 1_1 but stays
// in the store.
void GameController::readUnlockState() {
    if (Prefs::hasKey(kUnlockKey)) {
        UnlockState state = storedUnlockState();
        unlockedMissions = state.mission;
        unlockedLevels = state.stage;
        return;
    }
    Prefs::setString(kUnlockKey, "1_1");
    unlockedMissions = 1;
    unlockedLevels = 1;
}

// Refreshes the mission half only; the stage half needs getUnlockedLevels.
int GameController::getUnlockedMissions() {
    unlockedMissions = storedUnlockState().mission;
    return unlockedMissions;
}

int GameController::getUnlockedLevels() {
    unlockedLevels = storedUnlockState().stage;
    return unlockedLevels;
}

// Members and store change together, so the next comparison sees the new state without a re-read.
void GameController::writeUnlockState(int mission, int stage) {
    unlockedMissions = mission;
    unlockedLevels = stage;
    Prefs::setString(kUnlockKey, UnlockState{mission, stage}.toString());
}

// With 2_3 unlocked, winning 1_8 or 2_2 is a replay and can only update the objectives, winning
// 2_3 moves the unlock state on, and winning 2_4 or 3_1 stores nothing.
int GameController::UnlockNextStage(const std::vector<std::string>& completeString) {
    const int m = SelectedMission, s = SelectedLevel;
    const int um = unlockedMissions, us = unlockedLevels;
    Log::info("GameController :: UnlockNextStage : unlocked " + std::to_string(um) + "_" +
              std::to_string(us) + ", won " + std::to_string(m) + "_" + std::to_string(s) +
              ", stored " + Prefs::getString(kUnlockKey, "1_1"));
    int result = 0;
    if (m < um || (m == um && s < us)) {
        SetCompletionStatusForClearedLevel(completeString);
    } else if (m == um && s == us) {
        result = unlockFurthestStage(completeString);
    }
    Log::info("GameController :: UnlockNextStage : stored " + Prefs::getString(kUnlockKey, "1_1"));
    return result;
}

// With eight stages per mission, winning 2_3 stores "2_4" and returns 1, while winning 2_8 stores
// "3_1" and returns 2. A stage number above totalLevels changes nothing.
int GameController::unlockFurthestStage(const std::vector<std::string>& completeString) {
    const int s = SelectedLevel;
    if (s > totalLevels) return 0;
    SetCompletionStatus(completeString);
    if (s < totalLevels) {
        writeUnlockState(SelectedMission, s + 1);
        return 1;
    }
    writeUnlockState(unlockedMissions + 1, 1);
    return 2;
}

// Mission 2, stage 3 gives "unlockedMissionsDetails_2_3"; changing the format would lose sight of
// results already saved.
std::string GameController::completionKey(int miss, int lvl) {
    return "unlockedMissionsDetails_" + std::to_string(miss) + "_" + std::to_string(lvl);
}

void GameController::SetCompletionStatus(const std::vector<std::string>& statusArray) {
    Prefs::setString(completionKey(SelectedMission, SelectedLevel),
                     CompletionStatus::join(statusArray));
}

void GameController::SetCompletionStatusForClearedLevel(
    const std::vector<std::string>& statusArray) {
    const int reachedNow = CompletionStatus::countReached(statusArray);
    const int reachedBefore =
        CompletionStatus::countReached(GetCompletionStatus(SelectedMission, SelectedLevel));
    // A tie goes to the newer result: two objectives replace a stored two, but not a stored three.
    if (reachedBefore <= reachedNow) SetCompletionStatus(statusArray);
}

// Reading has a side effect: a stage without an entry gets one.
std::string GameController::GetCompletionStatus(int miss, int lvl) {
    const std::string key = completionKey(miss, lvl);
    if (!Prefs::hasKey(key)) Prefs::setString(key, kUndefined);
    return Prefs::getString(key, "");
}
