#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"

// One calendar day of the daily bonus (editor data).
struct DailyBonusRewardItem {
    std::string name;
    int id = 0;               // the day number, from 1
    std::vector<int> reward;  // [0] cash, [1] gold coins, [2] medipacks, [3] spin tokens

    static void fields(engine::RecordInfo<DailyBonusRewardItem>& r) {
        r.field("name", &DailyBonusRewardItem::name)
            .field("id", &DailyBonusRewardItem::id)
            .field("reward", &DailyBonusRewardItem::reward);
    }
};
