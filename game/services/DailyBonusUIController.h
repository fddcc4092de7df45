#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/services/DailyBonusManager.h"
#include "game/services/DailyBonusRewardItemUI.h"

class RewardpopupUIController;

// The daily bonus calendar panel: the current and following days, and the collect button.
class DailyBonusUIController : public engine::Behaviour {
public:
    static constexpr const char* kNotDueText = "Come back tomorrow for the next bonus !!!";
    std::vector<engine::Ref<DailyBonusRewardItemUI>> listOfItemUI;
    int currentDay = 1;
    engine::Ref<DailyBonusManager> dailyBonusManager;
    engine::Ref<RewardpopupUIController> rewardClaimUI;
    std::vector<std::string> rewardImages;  // sprites: 0 cash, 1 gold, 2 medipacks, 3 spins

    static void bind(engine::ClassInfo<DailyBonusUIController>& c);

    void initialiseItems();
    void CollectReward();

protected:
    void onEnable() override;
    void onDisable() override;
};
