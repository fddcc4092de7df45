/*
 * Keeps the free-spin day in the prefs and decides whether a free spin is on offer. At start-up
 * initialize loads the day and its claimed flag, and checkForDay then weighs them against the time
 * since the stored stamp, so the two must run in that order. Using the free spin goes through
 * UpdateNextDay, which closes the day, stores the next one and restarts the wait.
 */
#include "game/services/DailyLoginManager.h"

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

constexpr const char* kStarted = "DailyLoginStarted";
constexpr const char* kDay = "DailyLoginDay";
constexpr const char* kTime = "DailyLoginTime";

// Each day has its own flag: day 3 is stored under "DailyLoginDay3isClaimed".
std::string claimedKey(int day) {
    return kDay + std::to_string(day) + "isClaimed";
}

void remind() {
    DailyRewards::notify(Constants::DAILY_SPIN_NOTIFICATION_ID, 86'400, "Free Spin Bonus",
                         "Exciting bonus is ready for you");
}

}  // namespace

void DailyLoginManager::bind(engine::ClassInfo<DailyLoginManager>& c) {
    c.field("currentDay", &DailyLoginManager::currentDay)
        .field("isClaimed", &DailyLoginManager::isClaimed)
        .field("isSpinAvailable", &DailyLoginManager::isSpinAvailable)
        .method("initialize", &DailyLoginManager::initialize)
        .method("checkForDay", &DailyLoginManager::checkForDay)
        .method("UpdateNextDay", &DailyLoginManager::UpdateNextDay)
        .method("consumeTodaysBonus", &DailyLoginManager::consumeTodaysBonus);
}

void DailyLoginManager::awake() {
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->dailyLoginManager = this;
    initialize();
    checkForDay();
}

void DailyLoginManager::initialize() {
    if (!Prefs::hasKey(kDay)) Prefs::setInt(kDay, 1);
    currentDay = Prefs::getInt(kDay, 1);
    isClaimed = Prefs::getInt(claimedKey(currentDay), 0) != 0;
}

void DailyLoginManager::checkForDay() {
    currentDate = DailyClock::now();
    // On the first run there is no stamp to compare with, so one is written and the spin is
    // offered at once.
    if (Prefs::getInt(kStarted, 0) == 0) {
        std::string stamp = StoredTime::writeNow(kTime);
        Prefs::setInt(kStarted, 1);
        engine::Log::info("started" + stamp);
        remind();
        isSpinAvailable = true;
        return;
    }
    std::int64_t stored = StoredTime::read(kTime);
    difference = currentDate - stored;
    engine::Log::info("oldDate: " + StoredTime::format(stored));
    engine::Log::info("Difference: " + std::to_string(StoredTime::secondsPart(difference)));
    // Only full days count: 20 hours after the stamp gives 0, which holds back the spin of day 2
    // or later, and 25 hours gives 1.
    int d = StoredTime::wholeDays(difference);
    if (isClaimed) {
        if (d >= 1) UpdateNextDay();
        isSpinAvailable = false;
        return;
    }
    // A later day's spin is due one whole day after the day before it was claimed, so starting
    // the game again does not hand out another free spin.
    isSpinAvailable = currentDay <= 1 || d >= 1;
}

// The claim must be written before currentDay changes, or the flag would land on the new day. From
// day 3 this marks 3 as claimed, stores 4, restarts the wait and asks for the achievement.
void DailyLoginManager::UpdateNextDay() {
    consumeTodaysBonus();
    currentDay = Prefs::getInt(kDay, 1) + 1;
    Prefs::setInt(kDay, currentDay);
    StoredTime::writeNow(kTime);
    remind();
    if (currentDay == 4) DailyRewards::unlockGameServicesAchievement(3);
}

void DailyLoginManager::consumeTodaysBonus() {
    Prefs::setInt(claimedKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}
