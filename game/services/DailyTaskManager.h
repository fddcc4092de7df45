#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/services/DailyTaskGroup.h"

// The long-lived daily tasks: the day groups, the current day, and the play-time checks. Game
// events come as the message "updateTask" (int type) and go to the current day's group.
class DailyTaskManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    std::vector<DailyTaskGroup> dailyTaskGroupList;
    int currentDayId = 1;
    std::int64_t currentDate = 0;  // stored-time ticks of the last day check
    std::int64_t difference = 0;
    std::int64_t startedTime = 0;  // this run's start, in memory only

    static void bind(engine::ClassInfo<DailyTaskManager>& c);

    // The group of the current day, or null.
    DailyTaskGroup* getCurrentDayModel();
    DailyTaskGroup* getModelWithId(int mId);
    // Advances the current day's task of that type, then tries the day change.
    void updateTask(int mtype);
    // An event from the game: the current day's group only (what the message delivers).
    void updateCurrentDayTask(int mtype);
    // True when the day moved on.
    bool checkForDay();
    void checkForTime();

protected:
    void awake() override;

private:
    bool tryNextDay();
    void clampDay();
};
