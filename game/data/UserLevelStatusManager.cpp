/*
 * Counts results per stage in the preferences, with no copy in memory. Each getter and setter goes
 * through read or increment, which build the key afresh from GameController's selected mission and
 * level. A result must therefore be recorded before the selection changes, or it lands on another
 * stage.
 */
#include "game/data/UserLevelStatusManager.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

using engine::Prefs;

namespace {

constexpr const char* kPlayed = "LevelPlayedStatus_";
constexpr const char* kWon = "LevelWinStatus_";
constexpr const char* kLost = "LevelLoseStatus_";
constexpr const char* kContinueLost = "LevelContinueLoseStatus_";

int read(const char* counter) {
    return Prefs::getInt(UserLevelStatusManager::counterKey(counter), 0);
}

void increment(const char* counter) {
    const int now = read(counter);
    // Stops at INT_MAX, since adding one more would overflow a signed int.
    Prefs::setInt(UserLevelStatusManager::counterKey(counter), now == INT_MAX ? now : now + 1);
}

}  // namespace

void UserLevelStatusManager::bind(engine::ClassInfo<UserLevelStatusManager>& c) {
    c.method("InitializePrefs", &UserLevelStatusManager::InitializePrefs);
}

// A duplicate is gone at once, so the call it would schedule could never run anyway.
void UserLevelStatusManager::awake() {
    // Only the instance that keepFirst accepts may register itself with GameController.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->userLevelStatusManager = this;
    // The delayed call goes by name, so this string must match the one registered in bind.
    invoke("InitializePrefs", 5.0f);
}

std::string UserLevelStatusManager::counterKey(const char* counter) {
    GameController* gc = GameController::Instance();
    // The underscore keeps stages apart: mission 1 level 12 gives "1_12", mission 11 level 2 gives
    // "11_2".
    return counter + std::to_string(gc->SelectedMission) + "_" + std::to_string(gc->SelectedLevel);
}

int UserLevelStatusManager::GetCurrentLevelPlayedStatus() const {
    return read(kPlayed);
}
void UserLevelStatusManager::SetCurrentLevelPlayedStatus() {
    increment(kPlayed);
}
int UserLevelStatusManager::GetCurrentLevelWinStatus() const {
    return read(kWon);
}
void UserLevelStatusManager::SetCurrentLevelWinStatus() {
    increment(kWon);
}
int UserLevelStatusManager::GetCurrentLevelLoseStatus() const {
    return read(kLost);
}
void UserLevelStatusManager::SetCurrentLoseStatus() {
    increment(kLost);
}
int UserLevelStatusManager::GetContinueLoseStatus() const {
    return read(kContinueLost);
}
void UserLevelStatusManager::IncrementContinueLoseStatus() {
    increment(kContinueLost);
}
void UserLevelStatusManager::ResetContinueLoseStatus() {
    // Writes 0 and keeps the key; this is the one counter that can go back down here.
    Prefs::setInt(counterKey(kContinueLost), 0);
}

void UserLevelStatusManager::ShowVideoWithType(int type) {
    if (rewardedVideoCB) rewardedVideoCB(type);
}

void UserLevelStatusManager::InitializePrefs() {
    engine::Log::info("UserLevelStatusManager :: InitializePrefs");
}
