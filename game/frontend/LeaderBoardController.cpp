/*
 * Registers the leaderboard calls by name and checks an achievement's stored state, logging a line
 * when it is marked unlocked.
 */
#include "game/frontend/LeaderBoardController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

void LeaderBoardController::bind(engine::ClassInfo<LeaderBoardController>& c) {
    c.field("leaderBoardID", &LeaderBoardController::leaderBoardID)
        .field("achievementsArray", &LeaderBoardController::achievementsArray)
        .method("show_leads", &LeaderBoardController::show_leads)
        .method("show_ach", &LeaderBoardController::show_ach)
        .method("login_user", &LeaderBoardController::login_user)
        .method("submit_scores", &LeaderBoardController::submit_scores)
        .method("unlockAchievement", &LeaderBoardController::unlockAchievement);
}

void LeaderBoardController::unlockAchievement(int no) {
    // The key is the prefix plus the number, so 3 reads "achUnlocked_3". Only the value 2 counts;
    // a missing key reads as 0 and logs nothing.
    if (engine::Prefs::getInt(kAchievementKey + std::to_string(no), 0) == 2) {
        engine::Log::info("Play Services :: Achievement Unlocked");
    }
}
