/*
 * Draws one property of the shown gun as two bars and a price, and passes a press of its button
 * on. WeaponsUIController calls setDetails for an owned gun or ShowLockedDetails for a locked one,
 * and both keep a copy of the item. A press hands that copy back to the controller, which does the
 * buying and then fills the row again.
 */
#include "game/frontend/UpgradeItemUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/frontend/WeaponsUIController.h"

void UpgradeItemUI::bind(engine::ClassInfo<UpgradeItemUI>& c) {
    c.field("weaponsUI", &UpgradeItemUI::weaponsUI)
        .field("upgradeBtn", &UpgradeItemUI::upgradeBtn)
        .field("upgradeCost", &UpgradeItemUI::upgradeCost)
        .field("currentVal", &UpgradeItemUI::currentVal)
        .field("afterUpgradeVal", &UpgradeItemUI::afterUpgradeVal)
        .method("upgradeBtnPressed", &UpgradeItemUI::upgradeBtnPressed);
}

void UpgradeItemUI::start() {
    if (!weaponsUI) weaponsUI = engine::findObjectOfType<WeaponsUIController>();
}

float UpgradeItemUI::fill(const UpgradeItem& refItem, int level) {
    // Values 20, 30, 40 put level 0 at 20/40 = 0.5 and level 2 at 1. Falling values 4, 3, 2 take
    // the branch below: level 0 gives 2/4 = 0.5 and level 2 again gives 1.
    const float best = refItem.GetItemValuesById(refItem.lastLevel());
    const float value = refItem.GetItemValuesById(level);
    // A property that gets better as it falls (reload time, the zoom's view angle) is measured
    // the other way: value over best would fill its bar past the end at every level.
    if (best < refItem.GetItemValuesById(0)) return value == 0 ? 0.f : best / value;
    return best == 0 ? 0.f : value / best;
}

void UpgradeItemUI::setDetails(const UpgradeItem& refItem) {
    item = refItem;
    int s = refItem.purchasedIndex;
    // At the last level there is no s + 1, so the button and the preview bar are hidden and
    // neither the next value nor its cost is read.
    bool more = s < refItem.lastLevel();
    if (upgradeBtn) upgradeBtn->setActive(more);
    if (currentVal) currentVal->setFillAmount(fill(refItem, s));
    if (afterUpgradeVal) {
        afterUpgradeVal->gameObject()->setActive(more);
        if (more) afterUpgradeVal->setFillAmount(fill(refItem, s + 1));
    }
    if (upgradeCost && more) upgradeCost->setText(std::to_string(refItem.GetItemCostById(s + 1)));
}

void UpgradeItemUI::ShowLockedDetails(const UpgradeItem& refItem) {
    item = refItem;
    if (upgradeBtn) upgradeBtn->setActive(false);
    if (afterUpgradeVal) afterUpgradeVal->gameObject()->setActive(false);
    if (currentVal) currentVal->setFillAmount(fill(refItem, refItem.purchasedIndex));
}

void UpgradeItemUI::upgradeBtnPressed() {
    if (!weaponsUI) weaponsUI = engine::findObjectOfType<WeaponsUIController>();
    if (weaponsUI) weaponsUI->UpgradePressed(item);
}
