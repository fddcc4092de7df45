#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The long-lived free-spin day state of the spin wheel.
class DailyLoginManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    int currentDay = 1;
    bool isClaimed = false;
    bool isSpinAvailable = false;
    std::int64_t currentDate = 0;  // stored-time ticks at the start-up check
    std::int64_t difference = 0;   // ticks: now - stored

    static void bind(engine::ClassInfo<DailyLoginManager>& c);

    void initialize();
    void checkForDay();
    void UpdateNextDay();
    void consumeTodaysBonus();

protected:
    void awake() override;
};
