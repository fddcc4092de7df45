/*
 * Defines a plain record that joins what an achievement asks for and pays with how far the player
 * has got. The engine fills it through fields(), then initializeModel replaces the run-time part
 * with what Prefs holds.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"

// One achievement: editor data plus its progress under "AchievementModel<id>..." keys, never
// reset.
struct AchievementModel {
    std::string name, details;
    int id = 0;
    int type = 0;  // the event kind that advances it
    // currentStep is listed in fields(), yet initializeModel overwrites it with the stored
    // progress, or 0 if none is stored.
    int totalSteps = 0, currentStep = 0;
    std::vector<int> rewardType;  // [0] cash, [1] gold coins
    // Left out of fields(): both come from Prefs.
    bool isCompleted = false, isClaimed = false;

    static void fields(engine::RecordInfo<AchievementModel>& r) {
        r.field("name", &AchievementModel::name)
            .field("details", &AchievementModel::details)
            .field("id", &AchievementModel::id)
            .field("type", &AchievementModel::type)
            .field("totalSteps", &AchievementModel::totalSteps)
            .field("currentStep", &AchievementModel::currentStep)
            .field("rewardType", &AchievementModel::rewardType);
    }

    void initializeModel();
    void updateAchievementModel(int reftype);
    int getProgress() const;
    void setProgress(int p);
    bool isAchievementCompleted() const;
    void markComplete();
    bool getIsClaimed() const;
    void setClaimed();

    std::string key(const char* what) const;
};
