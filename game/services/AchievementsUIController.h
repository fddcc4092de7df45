#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "game/services/AchievementModel.h"
#include "game/services/AchievementModelUI.h"

// The achievements tab of screen 10: one row per achievement.
class AchievementsUIController : public engine::Behaviour {
public:
    std::vector<AchievementModel*> achievementModels;  // in the achievements manager's list
    std::vector<engine::Ref<AchievementModelUI>> achievementModelsUIList;
    bool isInitialised = false;
    engine::TemplateRef rowTemplate;           // one row, carrying AchievementModelUI
    engine::Ref<engine::GameObject> scroller;  // the rows' container
    float rowGap = 10;

    static void bind(engine::ClassInfo<AchievementsUIController>& c);

    void refreshAll();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
};
