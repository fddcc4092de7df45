/*
 * Counts matching events towards a target and keeps progress, completion and claim in Prefs, with
 * the fields as working copies. initializeModel has to run first, or the next event would count
 * from the field's value and overwrite the stored progress.
 */
#include "game/services/AchievementModel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

// The id separates the records: id 3 with "progress" gives "AchievementModel3progress". Changing
// an id or this format leaves saved values behind.
std::string AchievementModel::key(const char* what) const {
    return "AchievementModel" + std::to_string(id) + what;
}

void AchievementModel::initializeModel() {
    currentStep = getProgress();
    isCompleted = isAchievementCompleted();
    isClaimed = getIsClaimed();
}

void AchievementModel::updateAchievementModel(int reftype) {
    if (reftype != type) return;
    if (isCompleted) {
        engine::Log::info(" achievement id : " + std::to_string(id) + " already Completed");
        return;
    }
    // This also updates currentStep, which the check below relies on: 4 of 5 becomes 5 and
    // completes.
    setProgress(currentStep + 1);
    // At or past the target: a target lowered below stored progress still completes.
    if (currentStep >= totalSteps) markComplete();
}

int AchievementModel::getProgress() const {
    return Prefs::getInt(key("progress"), 0);
}

void AchievementModel::setProgress(int p) {
    currentStep = p;
    Prefs::setInt(key("progress"), p);
}

bool AchievementModel::isAchievementCompleted() const {
    return Prefs::getInt(key("isCompleted"), 0) != 0;
}

void AchievementModel::markComplete() {
    isCompleted = true;
    Prefs::setInt(key("isCompleted"), 1);
}

bool AchievementModel::getIsClaimed() const {
    return Prefs::getInt(key("isClaimed"), 0) != 0;
}

void AchievementModel::setClaimed() {
    Prefs::setInt(key("isClaimed"), 1);
    isClaimed = true;
}
