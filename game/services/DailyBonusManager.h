#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/services/DailyBonusRewardItem.h"

// The long-lived daily bonus calendar: keeps the current day in the preferences and decides
// once per run whether that day's bonus is due.
class DailyBonusManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    int currentDay = 1;
    bool isClaimed = false;
    std::int64_t currentDate = 0;  // stored-time ticks of the last check
    std::int64_t difference = 0;   // ticks: now - stored, at the last check
    bool bonusReady = false;
    std::vector<DailyBonusRewardItem> rewardItemsList;

    static void bind(engine::ClassInfo<DailyBonusManager>& c);

    void checkForDay();
    void UpdateNextDay();
    void markStarted();
    // The first item for `day`, or null.
    const DailyBonusRewardItem* getItemByDay(int day) const;

protected:
    void awake() override;
};
