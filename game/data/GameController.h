#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/data/Singleton.h"

class SoundController;
class ScoreManager;
class StoreManager;
class WeaponManagerStore;
class AchievementsManager;
class DailyLoginManager;
class DailyBonusManager;
class CustomNotificationManager;
class GameSceneController;
class AllGameControllers;
class AirStrikeController;
class DailyTaskManager;
class EventManager;
class VxAdsManager;
class UIPopUpManager;
class UserLevelStatusManager;
class RateUsController;
class VxGameDataLoaderInspector;
class PromotionalSplashScreenController;

// The registry every part of the game reaches first: the long-lived managers and per-scene
// controllers, the player's chosen mission and stage, and the progression kept in the
// preferences (the furthest unlocked stage and the objectives reached on each stage).
//
// Slots are handles: a manager or scene controller that is gone reads as empty.
class GameController : public Singleton<GameController> {
public:
    int SelectedMission = 1;   // 1-based
    int SelectedLevel = 1;     // 1-based, within SelectedMission
    int unlockedMissions = 0;  // in memory; 0 until the unlock state is read
    int unlockedLevels = 0;
    int totalLevels = 8;  // stages in every mission

    engine::Ref<SoundController> soundController;
    engine::Ref<ScoreManager> scoreManager;
    engine::Ref<StoreManager> storeManager;
    engine::Ref<WeaponManagerStore> weaponManager;
    engine::Ref<AchievementsManager> achievementManager;
    engine::Ref<DailyLoginManager> dailyLoginManager;
    engine::Ref<DailyBonusManager> dailyBonusManager;
    engine::Ref<CustomNotificationManager> customNotificationManager;
    engine::Ref<GameSceneController> gameSceneController;
    engine::Ref<AllGameControllers> refAllController;
    engine::Ref<AirStrikeController> airStrikeController;
    engine::Ref<DailyTaskManager> taskManager;
    engine::Ref<EventManager> eventManager;
    engine::Ref<VxAdsManager> adsManager;
    bool canTouch = false;  // a finger is down on the HUD's look area
    int touchIndex = -1;    // finger driving the touch look, -1 = none
    bool shopOpened = false;
    engine::Ref<UIPopUpManager> uiPopUpManager;
    engine::Ref<UserLevelStatusManager> userLevelStatusManager;
    engine::Ref<RateUsController> rateUsController;
    engine::Ref<VxGameDataLoaderInspector> vxGameDataLoader;
    engine::Ref<PromotionalSplashScreenController> promotionalSplashes;

    static void bind(engine::ClassInfo<GameController>& c);

    // Re-read the stored unlock state into unlockedMissions / unlockedLevels.
    int getUnlockedMissions();
    int getUnlockedLevels();

    // Called once per won stage with its objective entries. 1: the next stage of the mission
    // was unlocked, 2: the next mission was, 0: nothing was unlocked.
    int UnlockNextStage(const std::vector<std::string>& completeString);
    // Stores the entries for the selected stage.
    void SetCompletionStatus(const std::vector<std::string>& statusArray);
    // Stores the entries for the selected stage unless the stored ones reached more.
    void SetCompletionStatusForClearedLevel(const std::vector<std::string>& statusArray);
    // The stored status of a stage; "undefined" is written first when there is none.
    std::string GetCompletionStatus(int miss, int lvl);

    static std::string completionKey(int miss, int lvl);

    // Reads the unlock state (writing "1_1" on the first run) and keeps the screen awake.
    void start() override;

private:
    void readUnlockState();
    void writeUnlockState(int mission, int stage);
    int unlockFurthestStage(const std::vector<std::string>& completeString);
};
