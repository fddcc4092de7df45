/*
 * Offers a leaderboard id, an achievement list and an empty login method under the names given in
 * bind, so data and calls can reach them by name.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The other platform's game-services front; not connected, so its login does nothing.
class GameCenterImplementation : public engine::Behaviour {
public:
    // The three flags are static, so all instances share one copy; bind does not register them.
    static inline bool once_called = false;
    static inline bool is_login = false;
    static inline bool test_flag = false;
    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;

    static void bind(engine::ClassInfo<GameCenterImplementation>& c) {
        c.field("leaderBoardID", &GameCenterImplementation::leaderBoardID)
            .field("achievementsArray", &GameCenterImplementation::achievementsArray)
            .method("login_user", &GameCenterImplementation::login_user);
    }

    void login_user() {}
};
