#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class RewardpopupUIController;

// What the daily screens share: the reward popup, the menu switcher, reminders, sounds and the
// game-services stand-in, each reached through its slot or by type and skipped when absent.
class DailyRewards {
public:
    DailyRewards() = delete;

    // The popup that shows what was just paid.
    static void showRewardPopup(const engine::Ref<RewardpopupUIController>& popup,
                                const std::string& sprite, int rewardType, int count);
    static void hideRewardPopup(const engine::Ref<RewardpopupUIController>& popup);
    static void setActive(engine::GameObject* go, bool on);
    // Menu screen `id` through the scene's switcher.
    static void showScreen(int id, const char* caller);
    // A local reminder through GameController.customNotificationManager.
    static void notify(int id, int delaySeconds, const std::string& title, const std::string& text);
    static void unlockGameServicesAchievement(int no);
    static void playClaimSound();
    static void playClickSound();
    static void raiseUiUpdate();
};
