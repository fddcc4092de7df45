/*
 * Hands a gun to the object tagged Player that enters the trigger, plays a sound, shows a popup
 * and then hides the pickup. A store gun is added through the selector and bought in the store if
 * it was still locked. Any other gun is added with the bullets and clip size set on the pickup.
 */
#include "game/weapons/AddWeaponWithAmmo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/GameController.h"
#include "game/data/WeaponManagerStore.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/SoundController.h"
#include "game/weapons/weaponselector.h"

void AddWeaponWithAmmo::bind(engine::ClassInfo<AddWeaponWithAmmo>& c) {
    c.field("isCollected", &AddWeaponWithAmmo::isCollected)
        .field("gunId", &AddWeaponWithAmmo::gunId)
        .field("ammos", &AddWeaponWithAmmo::ammos)
        .field("clipSize", &AddWeaponWithAmmo::clipSize)
        .field("shouldUnlockFromStore", &AddWeaponWithAmmo::shouldUnlockFromStore)
        .field("gunName", &AddWeaponWithAmmo::gunName)
        .method("SetGunName", &AddWeaponWithAmmo::SetGunName);
}

// First enable: a store gun the player already owns is not offered again.
void AddWeaponWithAmmo::start() {
    if (shouldUnlockFromStore && gunUnlocked(gunId)) gameObject()->setActive(false);
}

// Ids 0 and 8 have fixed names here; with another id the name already set on the object stays.
void AddWeaponWithAmmo::SetGunName() {
    if (gunId == 0) gunName = "Pistol";
    if (gunId == 8) gunName = "Remote Bomb";
}

void AddWeaponWithAmmo::onTriggerEnter(engine::Collider* other) {
    if (isCollected || !other || !other->gameObject()->compareTag("Player")) return;
    // Set before the gun is handed over, so a second trigger entry, for instance by another
    // collider of the player, cannot give it twice.
    isCollected = true;
    GameController* gc = GameController::Instance();
    if (SoundController* sound = gc->soundController.get()) sound->PlayGunCollectSound();
    if (auto* selector = other->gameObject()->getComponent<weaponselector>()) {
        if (shouldUnlockFromStore) {
            selector->AddWeapon(gunId);
            // Ownership has to be read before PurchaseGun changes it, or a new gun would be
            // announced as merely collected.
            if (gunUnlocked(gunId)) {
                popUp(gunName + " Collected");
            } else {
                popUp("New Weapon Unlocked");
                if (WeaponManagerStore* store = gc->weaponManager.get()) store->PurchaseGun(gunId);
            }
        } else {
            selector->AddWeaponWithAmmos(gunId, ammos, clipSize);
            popUp(gunName + " Collected");
        }
    }
    gameObject()->setActive(false);
}

// Without a store every gun counts as locked, so start leaves the pickup in place.
bool AddWeaponWithAmmo::gunUnlocked(int id) {
    WeaponManagerStore* store = GameController::Instance()->weaponManager.get();
    return store && store->GetIsGunUnlocked(id);
}

void AddWeaponWithAmmo::popUp(const std::string& text) {
    UIPopUpManager* popups = GameController::Instance()->uiPopUpManager.get();
    if (!popups) return;
    auto popup = std::make_shared<PopUpBase>();
    popup->name = "SmallPopUp";
    popup->title = text;
    popup->isCancelBtn = false;
    popup->screenStayTime = 2;
    popups->ShowPopUp("SmallPopUp", popup);
}
