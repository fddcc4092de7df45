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

constexpr int kMissionsScanned = 99;  // far beyond the shipped missions; ends at the first gap

bool before(const UnlockState& a, const UnlockState& b) {
    return a.mission < b.mission || (a.mission == b.mission && a.stage < b.stage);
}

// The stage after the furthest one whose objectives are stored: those were won, so at least
// that far is unlocked whatever happened to the unlock state itself.
UnlockState provenByRecords(int totalLevels) {
    UnlockState proven;
    for (int m = 1; m <= kMissionsScanned; ++m) {
        bool any = false;
        for (int s = 1; s <= totalLevels; ++s) {
            const std::string key = GameController::completionKey(m, s);
            if (!Prefs::hasKey(key) || Prefs::getString(key, kUndefined) == kUndefined) continue;
            any = true;
            proven = s < totalLevels ? UnlockState{m, s + 1} : UnlockState{m + 1, 1};
        }
        if (!any) break;
    }
    return proven;
}

// A stored state that is no "m_s" pair of numbers from 1 (a damaged store) reads as the stage
// after the furthest one won, the first stage when none was.
UnlockState storedUnlockState(int totalLevels) {
    std::string text = Prefs::getString(kUnlockKey, "1_1");
    auto state = UnlockState::parse(text);
    if (state && state->mission >= 1 && state->stage >= 1) return *state;
    UnlockState proven = provenByRecords(totalLevels);
    Log::warning("GameController :: unlock state : \"" + text +
                 "\" is no mission_stage pair, "
                 "read as " +
                 proven.toString());
    return proven;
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

void GameController::readUnlockState() {
    if (Prefs::hasKey(kUnlockKey)) {
        UnlockState state = storedUnlockState(totalLevels);
        unlockedMissions = state.mission;
        unlockedLevels = state.stage;
        return;
    }
    Prefs::setString(kUnlockKey, "1_1");
    unlockedMissions = 1;
    unlockedLevels = 1;
}

int GameController::getUnlockedMissions() {
    unlockedMissions = storedUnlockState(totalLevels).mission;
    return unlockedMissions;
}

int GameController::getUnlockedLevels() {
    unlockedLevels = storedUnlockState(totalLevels).stage;
    return unlockedLevels;
}

// Never below what is stored: another game on the same data folder may have gone further.
void GameController::writeUnlockState(int mission, int stage) {
    UnlockState next{mission, stage};
    UnlockState stored = storedUnlockState(totalLevels);
    if (before(next, stored))
        next = stored;
    else
        Prefs::setString(kUnlockKey, next.toString());
    unlockedMissions = next.mission;
    unlockedLevels = next.stage;
}

int GameController::UnlockNextStage(const std::vector<std::string>& completeString) {
    const int m = SelectedMission, s = SelectedLevel;
    // Decide on the furthest of what this game read and what is stored now: a second game on
    // the same data folder may have unlocked more since.
    UnlockState furthest = storedUnlockState(totalLevels);
    if (before(furthest, UnlockState{unlockedMissions, unlockedLevels}))
        furthest = UnlockState{unlockedMissions, unlockedLevels};
    unlockedMissions = furthest.mission;
    unlockedLevels = furthest.stage;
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

int GameController::unlockFurthestStage(const std::vector<std::string>& completeString) {
    const int s = SelectedLevel;
    if (s > totalLevels) return 0;
    // The furthest stage may have a better record of its own (the unlock state was damaged
    // and read lower than it was); that record stays.
    const std::string key = completionKey(SelectedMission, s);
    if (!Prefs::hasKey(key) || CompletionStatus::countReached(Prefs::getString(key, "")) <=
                                   CompletionStatus::countReached(completeString)) {
        SetCompletionStatus(completeString);
    }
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
