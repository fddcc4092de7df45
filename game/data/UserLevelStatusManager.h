#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Four counters per stage (played, won, lost, lost after a continue) keyed by the stage
// selected in GameController at the time of the call, and a rewarded-video callback.
class UserLevelStatusManager : public engine::Behaviour {
public:
    using videoCallBack = std::function<void(int)>;

    static inline bool isCreated = false;
    videoCallBack rewardedVideoCB;

    static void bind(engine::ClassInfo<UserLevelStatusManager>& c);
    void awake() override;

    int GetCurrentLevelPlayedStatus() const;
    void SetCurrentLevelPlayedStatus();
    int GetCurrentLevelWinStatus() const;
    void SetCurrentLevelWinStatus();
    int GetCurrentLevelLoseStatus() const;
    void SetCurrentLoseStatus();
    int GetContinueLoseStatus() const;
    void IncrementContinueLoseStatus();
    void ResetContinueLoseStatus();
    // Calls the callback with the type; nothing when none is set.
    void ShowVideoWithType(int type);
    void InitializePrefs();

    // The counter's key for the selected stage, e.g. "LevelWinStatus_2_5".
    static std::string counterKey(const char* counter);
};
