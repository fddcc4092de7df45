#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/GunItem.h"
#include "game/player/HeldWeapons.h"
#include "game/stage/StageLoadout.h"

namespace engine {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class FPSCommonWeaponSpecs;

// The soldier's inventory, on the soldier controller object: one weapon object per gun id, of
// which exactly one is shown. Hands out the stage's loadout, switches weapons, keeps the HUD's
// reserve count per slot, and raises the first-shot alert that wakes the stage's enemies.
class weaponselector : public engine::Behaviour, public StageLoadout, public HeldWeapons {
public:
    int currentWeapon = 0;
    std::vector<engine::Ref<engine::GameObject>> Weapons;  // index = gun id
    std::vector<bool> HaveWeapons;                         // owned slots
    std::vector<int> WeaponsAmmo;  // HUD reserve per slot; -1 hides the text
    int grenade = 0;
    float lastGrenade = 0;  // seconds since the stage scene loaded, at the last throw
    float selectInterval = 2;
    float nextselect = 2;
    int previousWeapon = 0;
    engine::AudioClipRef switchsound;
    engine::Ref<engine::AudioSource> myaudioSource;
    bool canswitch = true;     // cleared by the shown weapon while it reloads
    bool hideweapons = false;  // set by the soldier while it climbs
    engine::Ref<engine::Text> ammotext;
    engine::Ref<engine::Text> grenadetext;
    int currentammo = 10;  // the shown weapon's clip, written by it every frame
    engine::Ref<engine::GameObject> AIM;
    engine::Ref<engine::GameObject> SniperAim;
    int oldAmmo = -1;
    int oldTotalAmmo = -1;
    engine::Ref<engine::Slider> zoomSlider;
    engine::Ref<engine::GameObject> autoFireBtn;
    bool isZoomed = false;
    std::vector<int> unlockedGunsIds;
    bool firstFired = false;

    static void bind(engine::ClassInfo<weaponselector>& c);

    // StageLoadout
    void SetDefaultGuns(const std::vector<GunItem>& gunItems) override;
    void setUnlockedGuns() override;
    // HeldWeapons.
    void setWeaponsHidden(bool hidden) override { hideweapons = hidden; }
    bool aimed() const override { return isZoomed; }

    void setHaveWeapons();
    void AddWeapon(int id);
    void AddWeaponWithAmmos(int id, int ammos, int clipSize);
    void AddWeaponAmmos(int mag);
    void PickAmmo(int weaponNumber, int amountAmmo);
    void SetAmmo(int weaponNumber, int amountAmmo);
    void InitCurrentWeaponAmmo(int amountAmmo);
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    void showAIM(bool show);
    void ZoomPressed();
    void ShowSniperAim();
    void OnValueChanged();
    void Fired();
    void playSwithSound();
    engine::Routine selectWeapon(int index);
    // Grenades: the stage's own (the scene's `grenade`) and, added when the soldier first
    // wakes, those the wallet holds from gifts. Throws use the stage's first; past them each one
    // spends one of the wallet's. takeGrenade is true when it spent one of the wallet's.
    bool takeGrenade();
    void returnGrenade(bool fromWallet);

    // The weapon numbers on a slot's object; null for a slot out of range or without them.
    FPSCommonWeaponSpecs* specsAt(int slot) const;
    engine::GameObject* weaponAt(int slot) const;

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    bool validSlot(int slot) const;
    void sizeSlots();
    void own(int slot);
    bool isUnlocked(int id) const;
    void startSwitch(int index);
    void cycleInput();
    int nextOwnedUp() const;
    int nextOwnedDown() const;
    void updateAmmoText();
    void updateReloadHud();
    // The slot of the weapon shown now (before the first show: `currentWeapon`).
    int shownSlot() const;
    void applyUpgrades(int gunId);

    std::vector<bool> ammoCounted_;  // the slot's weapon has added its own reserve
    int pendingSwitch_ = -1;         // a switch asked for and not yet shown
    int shownWeapon_ = -1;           // the slot whose weapon object is shown
    bool wasSwitchable_ = true;      // the reload lock as the last frame saw it
    bool offeringReload_ = false;    // the HUD's reload button is up
};
