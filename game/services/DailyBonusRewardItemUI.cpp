/*
 * Fills one calendar cell from a day record: the day label, then the icon and amount of the first
 * non-zero reward slot, keeping its own copy of the record.
 */
#include "game/services/DailyBonusRewardItemUI.h"

#include "engine/core/Log.h"
#include "engine/core/RefField.h"

void DailyBonusRewardItemUI::bind(engine::ClassInfo<DailyBonusRewardItemUI>& c) {
    c.field("dayText", &DailyBonusRewardItemUI::dayText)
        .field("rewardVal", &DailyBonusRewardItemUI::rewardVal)
        .field("rewardImg", &DailyBonusRewardItemUI::rewardImg)
        .field("rewardImages", &DailyBonusRewardItemUI::rewardImages);
}

void DailyBonusRewardItemUI::setData(const DailyBonusRewardItem* bItem) {
    if (!bItem) {
        engine::Log::info("VX :  Daily bonus Reward Item is null");
        return;
    }
    refItem = *bItem;
    if (dayText) dayText->setLocalized("DAY {0}", {std::to_string(bItem->id)});
    // Slot 0 stands when nothing is non-zero: {0, 0, 3} shows image 2 with "3", while an empty
    // list shows image 0 with "0".
    size_t kind = 0;
    for (size_t i = 0; i < bItem->reward.size(); ++i) {
        if (bItem->reward[i] != 0) {
            kind = i;
            break;
        }
    }
    if (rewardImg && kind < rewardImages.size()) rewardImg->setSprite(rewardImages[kind]);
    int value = kind < bItem->reward.size() ? bItem->reward[kind] : 0;
    if (rewardVal) rewardVal->setText(std::to_string(value));
}
