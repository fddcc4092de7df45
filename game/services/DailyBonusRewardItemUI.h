#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/DailyBonusRewardItem.h"

// One cell of the daily bonus calendar.
class DailyBonusRewardItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> dayText, rewardVal;
    engine::Ref<engine::Image> rewardImg;
    DailyBonusRewardItem refItem;
    std::vector<std::string> rewardImages;  // sprites: 0 cash, 1 gold, 2 medipacks, 3 spins

    static void bind(engine::ClassInfo<DailyBonusRewardItemUI>& c);

    // Null keeps the cell as it was.
    void setData(const DailyBonusRewardItem* bItem);
};
