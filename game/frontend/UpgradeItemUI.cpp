/*
 * Draws one upgrade row and forwards its button press. The weapons screen's item is copied in by
 * setDetails or ShowLockedDetails, and that copy is what upgradeBtnPressed sends back, so a row
 * must be filled before its button is used.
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

// With a last-level value of 200, a level worth 50 fills 0.25 of the bar. The zero test avoids
// dividing by 0.
float UpgradeItemUI::fill(const UpgradeItem& refItem, int level) {
    float max = refItem.GetItemValuesById(refItem.lastLevel());
    return max == 0 ? 0.f : refItem.GetItemValuesById(level) / max;
}

void UpgradeItemUI::setDetails(const UpgradeItem& refItem) {
    item = refItem;
    int s = refItem.purchasedIndex;
    // At level 1 of 3 the row shows levels 1 and 2 and the cost of 2; at level 3 the button and
    // second bar are hidden.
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
    // Looks again in case start has not run or found nothing.
    if (!weaponsUI) weaponsUI = engine::findObjectOfType<WeaponsUIController>();
    if (weaponsUI) weaponsUI->UpgradePressed(item);
}
