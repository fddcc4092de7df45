/*
 * Keeps a day-by-day bonus calendar in the preferences: the current day, the time of the last
 * claim and a claimed mark per day. The check on waking loads this state and raises bonusReady
 * when the bonus is due. UpdateNextDay records a claim, moves to the next day and restarts the
 * wait. Both it and markStarted end by scheduling the reminder for a day later.
 */
#include "game/services/DailyBonusManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"
#include "game/services/DailyClock.h"
#include "game/services/DailyRewards.h"
#include "game/services/StoredTime.h"

using engine::Prefs;

namespace {

constexpr const char* kStarted = "DailyBonusStarted";
constexpr const char* kDay = "DailyBonusDay";
constexpr const char* kTime = "DailyBonusTime";

// Each day has its own key; day 3 gives "DailyBonusDay3isclaimed". Changing the format would lose
// the marks already saved.
std::string claimedKey(int day) {
    return kDay + std::to_string(day) + "isclaimed";
}

}  // namespace

void DailyBonusManager::bind(engine::ClassInfo<DailyBonusManager>& c) {
    c.field("currentDay", &DailyBonusManager::currentDay)
        .field("isClaimed", &DailyBonusManager::isClaimed)
        .field("bonusReady", &DailyBonusManager::bonusReady)
        .field("rewardItemsList", &DailyBonusManager::rewardItemsList)
        .method("checkForDay", &DailyBonusManager::checkForDay)
        .method("UpdateNextDay", &DailyBonusManager::UpdateNextDay)
        .method("markStarted", &DailyBonusManager::markStarted);
}

void DailyBonusManager::awake() {
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->dailyBonusManager = this;
    checkForDay();
}

void DailyBonusManager::checkForDay() {
    bool started = Prefs::getInt(kStarted, 0) != 0;
    currentDay = Prefs::getInt(kDay, 1);
    if (!started) {
        // Before the calendar is started there is no stored time to compare with, so the first
        // bonus is due at once.
        bonusReady = true;
        return;
    }
    // With 7 items, claiming day 7 moves the day to 8 and the check stops here. bonusReady keeps
    // its value, which UpdateNextDay had set to false.
    if (currentDay > int(rewardItemsList.size())) return;  // the calendar is finished
    isClaimed = Prefs::getInt(claimedKey(currentDay), 0) != 0;
    currentDate = DailyClock::now();
    std::int64_t stored = StoredTime::read(kTime);
    difference = currentDate - stored;
    engine::Log::info("oldDate: " + StoredTime::format(stored));
    engine::Log::info("Difference: " + std::to_string(StoredTime::secondsPart(difference)));
    // A whole day must have passed since the stored time, so 23 hours is not enough. The check
    // only raises the flag; UpdateNextDay lowers it.
    if (StoredTime::wholeDays(difference) >= 1 && !isClaimed) bonusReady = true;
}

void DailyBonusManager::UpdateNextDay() {
    // Read from the preferences, not from currentDay, so the saved day decides which one is
    // marked. Claiming day 3 marks 3 and saves 4.
    int d = Prefs::getInt(kDay, 1);
    Prefs::setInt(claimedKey(d), 1);
    currentDay = d + 1;
    Prefs::setInt(kDay, currentDay);
    StoredTime::writeNow(kTime);
    // Now refers to the new day, which has not been claimed yet.
    isClaimed = false;
    bonusReady = false;
    markStarted();
}

void DailyBonusManager::markStarted() {
    // The time is written only on the first start, so later calls do not restart the wait. The
    // reminder below is scheduled on every call, 86,400 seconds (24 hours) ahead.
    if (Prefs::getInt(kStarted, 0) == 0) {
        StoredTime::writeNow(kTime);
        Prefs::setInt(kStarted, 1);
    }
    DailyRewards::notify(Constants::DAILY_BONUS_NOTIFICATION_ID, 86'400, "Daily Bonus",
                         "Daily Bonus is Ready");
}

const DailyBonusRewardItem* DailyBonusManager::getItemByDay(int day) const {
    for (const auto& item : rewardItemsList) {
        if (item.id == day) return &item;
    }
    return nullptr;
}
