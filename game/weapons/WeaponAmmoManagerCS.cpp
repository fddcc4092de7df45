/*
 * Turns ammunition and gun data into messages on its own object, and runs the timed air strike.
 * Calls with several numbers are packed into one text, whose meaning lies in the order of the
 * numbers. AddAmmos takes a round trip: its message comes back to addAmmosJS, which passes the
 * count to the selector in play. The strike uses a named timer to switch its damage object off
 * again.
 */
#include "game/weapons/WeaponAmmoManagerCS.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Value.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/data/GunModel.h"
#include "game/data/UpgradeItem.h"
#include "game/data/WeaponManagerStore.h"
#include "game/weapons/weaponselector.h"

void WeaponAmmoManagerCS::bind(engine::ClassInfo<WeaponAmmoManagerCS>& c) {
    c.field("ammos", &WeaponAmmoManagerCS::ammos)
        .field("clipSize", &WeaponAmmoManagerCS::clipSize)
        .field("poison", &WeaponAmmoManagerCS::poison)
        .field("strikeEffect", &WeaponAmmoManagerCS::strikeEffect)
        .field("gunCount", &WeaponAmmoManagerCS::gunCount)
        .method("AddAmmos", &WeaponAmmoManagerCS::AddAmmos)
        .method("addAmmosJS", &WeaponAmmoManagerCS::addAmmosJS)
        .method("enablePoison", &WeaponAmmoManagerCS::enablePoison)
        .method("disablePoison", &WeaponAmmoManagerCS::disablePoison)
        .method("setInitialAmmos", &WeaponAmmoManagerCS::setInitialAmmos);
}

namespace {
// A message carries one value: several numbers go as their decimal texts joined by ",".
std::string joined(const std::vector<int>& values) {
    // {3, 20, 60} becomes "3,20,60"; an empty list gives an empty text.
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(values[i]);
    }
    return out;
}
}  // namespace

void WeaponAmmoManagerCS::setAmmos(int gunId, int clip, int totalBullets) {
    // A receiver can tell the numbers apart by position alone, so this order is part of the
    // message.
    sendMessage("setAmmosJS", joined({gunId, clip, totalBullets}));
}

void WeaponAmmoManagerCS::AddAmmos(int count) {
    // Delivered by name, so the text has to match the name under which bind registers addAmmosJS.
    sendMessage("addAmmosJS", count);
}

// The soldier's selector is awake only while he is the controller in play: rounds picked up
// by any other controller go nowhere.
void WeaponAmmoManagerCS::addAmmosJS(int count) {
    if (auto* selector = engine::findObjectOfType<weaponselector>())
        selector->AddWeaponAmmos(count);
}

void WeaponAmmoManagerCS::setDefaultGuns(const std::vector<int>& gunsIndex) {
    gunCount = int(gunsIndex.size());
    sendMessage("setDefaultGunsJS", joined(gunsIndex));
}

void WeaponAmmoManagerCS::setGunSpecs(int gunId, const GunModel& model) {
    std::vector<int> specs;
    GunModel& gun = const_cast<GunModel&>(model);
    for (int i = 0; i < 5; ++i) {
        UpgradeItem* item = gun.GetUpgradeItemById(i);
        // A missing item still adds a 0, which keeps the later values in their places. Values are
        // rounded to the nearest whole number, halves away from zero: 2.5 is sent as 3.
        specs.push_back(item ? int(std::lround(item->GetCurrentItemValues())) : 0);
    }
    // The gun's number goes last, as the sixth value after the five item values; setAmmos puts it
    // first.
    specs.push_back(gunId);
    sendMessage("setGunSpecsJS", joined(specs));
}

void WeaponAmmoManagerCS::enablePoison() {
    if (poison) poison->setActive(true);
    // The strike is seen where it lands: bombs burst on every enemy in the stage.
    if (strikeEffect) {
        for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
            // Enemies that are inactive, themselves or through a parent, get no burst.
            if (e->activeInHierarchy()) {
                engine::instantiate(strikeEffect, e->transform()->position(),
                                    engine::Quat(1, 0, 0, 0));
            }
        }
    }
    // Restarts the 5 s for a repeated strike. With strikes at 0 s and 3 s the zone goes off at 8
    // s; if the first timer were kept, it would go off at 5 s, just 2 s into the second strike.
    cancelInvoke("disablePoison");
    invoke("disablePoison", 5);
}

void WeaponAmmoManagerCS::disablePoison() {
    if (poison) poison->setActive(false);
}

// Indices 0 and 1 both give 2, 2 gives 3 and 3 gives 4; anything else, such as -1 or 4, gives 1.
int WeaponAmmoManagerCS::getIndexAccordingToNewController(int ind) {
    static const int kIndex[] = {2, 2, 3, 4};
    return ind >= 0 && ind < 4 ? kIndex[ind] : 1;
}

void WeaponAmmoManagerCS::setUnlockedGuns(const WeaponManagerStore& store) {
    // Asked and not used: the loadout comes from the selector.
    for (int i = 0; i < int(store.gunModels.size()); ++i) (void)store.GetIsGunUnlocked(i);
}

// Does nothing, but stays bound by name so that a message of that name finds a method.
void WeaponAmmoManagerCS::setInitialAmmos() {}
