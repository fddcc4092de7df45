#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The game-services front: leaderboard and achievements. No game-services platform is
// connected, so the calls do nothing beyond a log line for an achievement marked unlocked.
class LeaderBoardController : public engine::Behaviour {
public:
    static inline bool once_called = false;
    static inline bool is_login = false;
    static inline bool test_flag = false;
    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;

    static constexpr const char* kAchievementKey = "achUnlocked_";

    static void bind(engine::ClassInfo<LeaderBoardController>& c);

    void show_leads() {}
    void show_ach() {}
    void login_user() {}
    void submit_scores(int) {}
    void unlockAchievement(int no);
};
