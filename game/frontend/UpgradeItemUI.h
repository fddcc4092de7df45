#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeItem.h"

class WeaponsUIController;

// One property row of the weapons screen: the value now, the value after the next upgrade
// and its price.
class UpgradeItemUI : public engine::Behaviour {
public:
    engine::Ref<WeaponsUIController> weaponsUI;
    UpgradeItem item;  // a copy of the shown gun's item, refreshed with the screen
    engine::Ref<engine::GameObject> upgradeBtn;
    engine::Ref<engine::Text> upgradeCost;
    engine::Ref<engine::Image> currentVal, afterUpgradeVal;

    static void bind(engine::ClassInfo<UpgradeItemUI>& c);

    void setDetails(const UpgradeItem& refItem);
    void ShowLockedDetails(const UpgradeItem& refItem);
    void upgradeBtnPressed();

    // A level's value as a share of the last level's (0 when that one is 0); for a property
    // whose values fall with each upgrade, the last level's as a share of this one's.
    static float fill(const UpgradeItem& refItem, int level);

protected:
    void start() override;
};
