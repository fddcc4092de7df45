#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/services/AchievementModel.h"

// The long-lived achievements. Game events come as the message "updateAchievement" (int type).
class AchievementsManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    std::vector<AchievementModel> achievementModels;

    static void bind(engine::ClassInfo<AchievementsManager>& c);

    // Every achievement of that type, one step each.
    void updateAchievement(int mtype);
    AchievementModel* getModelWithType(int mtype);
    AchievementModel* getModelWithId(int mId);
    std::vector<AchievementModel*> getAllModelsWithType(int mtype);

    void register20MintsTimeAchievement();
    void register30MintsTimeAchievement();

protected:
    void awake() override;
    void start() override;
};
