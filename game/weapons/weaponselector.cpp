/*
 * Tracks which weapons the soldier owns, which one he is changing to and which one is on screen,
 * together with their ammo and the HUD around them. Loadouts, pickups and the cycle input set
 * currentWeapon and call startSwitch; its coroutine waits, hides the other weapons and shows the
 * new one. Until then shownWeapon_ still names the old weapon, and the ammo reports and HUD go by
 * that slot. A weapon's reserve lives in its specs until its first report, after which WeaponsAmmo
 * carries the count. The per-frame update only reads input and refreshes the HUD.
 */
#include "game/weapons/weaponselector.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameController.h"
#include "game/data/Numbers.h"
#include "game/data/StoreManager.h"
#include "game/data/WeaponManagerStore.h"
#include "game/stage/StageHud.h"
#include "game/stage/StageStatus.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"

using engine::Input;
using engine::Log;

namespace {
constexpr float kSwitchHideDelay = 0.5f;
constexpr float kSniperAimDelay = 0.13f;
constexpr float kZoomSliderRange = 20;

// When the conversion yields no value the result is 0, so such an upgrade value leaves an empty
// clip or reserve.
int roundHalfEven(float v) {
    return Utils::Numbers::roundToInt32(v).value_or(0);
}
// selectWeapon hides the auto-fire button for these two gun ids and shows it for the rest.
bool autoFireHiddenFor(int gunId) {
    return gunId == 2 || gunId == 6;
}
}  // namespace

void weaponselector::bind(engine::ClassInfo<weaponselector>& c) {
    c.field("currentWeapon", &weaponselector::currentWeapon)
        .field("Weapons", &weaponselector::Weapons)
        .field("WeaponsAmmo", &weaponselector::WeaponsAmmo)
        .field("grenade", &weaponselector::grenade)
        .field("lastGrenade", &weaponselector::lastGrenade)
        .field("selectInterval", &weaponselector::selectInterval)
        .field("nextselect", &weaponselector::nextselect)
        .field("previousWeapon", &weaponselector::previousWeapon)
        .field("switchsound", &weaponselector::switchsound)
        .field("myaudioSource", &weaponselector::myaudioSource)
        .field("canswitch", &weaponselector::canswitch)
        .field("hideweapons", &weaponselector::hideweapons)
        .field("ammotext", &weaponselector::ammotext)
        .field("grenadetext", &weaponselector::grenadetext)
        .field("currentammo", &weaponselector::currentammo)
        .field("AIM", &weaponselector::AIM)
        .field("SniperAim", &weaponselector::SniperAim)
        .field("zoomSlider", &weaponselector::zoomSlider)
        .field("autoFireBtn", &weaponselector::autoFireBtn)
        .field("isZoomed", &weaponselector::isZoomed)
        .field("unlockedGunsIds", &weaponselector::unlockedGunsIds)
        .method("setUnlockedGuns", &weaponselector::setUnlockedGuns)
        .method("setHaveWeapons", &weaponselector::setHaveWeapons)
        .method("AddWeapon", &weaponselector::AddWeapon)
        .method("AddWeaponAmmos", &weaponselector::AddWeaponAmmos)
        .method("InitCurrentWeaponAmmo", &weaponselector::InitCurrentWeaponAmmo)
        .method("UpdateCurrentWeaponAmmo", &weaponselector::UpdateCurrentWeaponAmmo)
        .method("showAIM", &weaponselector::showAIM)
        .method("ZoomPressed", &weaponselector::ZoomPressed)
        .method("ShowSniperAim", &weaponselector::ShowSniperAim)
        .method("OnValueChanged", &weaponselector::OnValueChanged)
        .method("Fired", &weaponselector::Fired)
        .method("playSwithSound", &weaponselector::playSwithSound);
}

// ---- slots ----

bool weaponselector::validSlot(int slot) const {
    return slot >= 0 && slot < int(Weapons.size());
}

// The per-slot lists follow `Weapons`: a stage may arm the soldier before his object wakes.
void weaponselector::sizeSlots() {
    // Only grows the lists, so counts already stored survive; added slots start at zero and
    // uncounted. Methods that index these lists by slot call this first.
    if (WeaponsAmmo.size() < Weapons.size()) WeaponsAmmo.resize(Weapons.size(), 0);
    if (ammoCounted_.size() < Weapons.size()) ammoCounted_.resize(Weapons.size(), false);
}

engine::GameObject* weaponselector::weaponAt(int slot) const {
    // A slot within range can still hold an unset reference; callers get null in both cases.
    if (!validSlot(slot) || !Weapons[slot]) return nullptr;
    return Weapons[slot].get();
}

FPSCommonWeaponSpecs* weaponselector::specsAt(int slot) const {
    engine::GameObject* go = weaponAt(slot);
    return go ? go->getComponent<FPSCommonWeaponSpecs>() : nullptr;
}

void weaponselector::own(int slot) {
    // The range test is against Weapons, so HaveWeapons must already have the same length. awake
    // and setHaveWeapons give it that length.
    if (validSlot(slot)) HaveWeapons[slot] = true;
}

bool weaponselector::isUnlocked(int id) const {
    return std::find(unlockedGunsIds.begin(), unlockedGunsIds.end(), id) != unlockedGunsIds.end();
}

void weaponselector::awake() {
    for (auto& w : Weapons) {
        if (w) w->setActive(false);
    }
    canswitch = true;
    currentWeapon = 0;
    HaveWeapons.assign(Weapons.size(), false);
    if (!HaveWeapons.empty()) HaveWeapons[0] = true;
    // A preset shorter than the list gets zeros for the missing slots.
    if (WeaponsAmmo.size() < Weapons.size()) WeaponsAmmo.resize(Weapons.size(), 0);
    // No slot counts as reported until its weapon calls InitCurrentWeaponAmmo; PickAmmo chooses
    // where rounds go by this flag.
    ammoCounted_.assign(Weapons.size(), false);
    // The wallet's grenades are added to the count but stay in the wallet until thrown: 3 from the
    // scene and 2 from the wallet show as 5. A negative wallet count adds nothing.
    if (StoreManager* wallet = GameController::Instance()->storeManager.get()) {
        // In 64 bits: a huge stored count must not wrap the stage's.
        int64_t sum = int64_t(grenade) + std::max(0, wallet->GetGernadesCount());
        grenade = int(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    }
}

// Lowers the count without testing it, so the caller must know a grenade is left. With 3 from the
// stage and 2 from the wallet, the first three throws bring the count to 4, 3 and 2, none below
// the wallet's 2, and return false. The fourth leaves 1, which is less than 2, so the wallet pays
// and the result is true.
bool weaponselector::takeGrenade() {
    grenade -= 1;
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    // The wallet's grenades are the last ones in the count.
    if (!wallet || wallet->GetGernadesCount() <= std::max(grenade, 0)) return false;
    wallet->GiveGernades(-1);
    return true;
}

// Undoes one takeGrenade. It must be given the value that call returned, or the count and the
// wallet drift apart.
void weaponselector::returnGrenade(bool fromWallet) {
    grenade += 1;
    if (!fromWallet) return;
    if (StoreManager* wallet = GameController::Instance()->storeManager.get())
        wallet->GiveGernades(1);
}

// ---- loadout ----

void weaponselector::SetDefaultGuns(const std::vector<GunItem>& gunItems) {
    // Stays -1 until a gun with a valid slot turns up. The first such gun is the one put in the
    // soldier's hand; if there is none, the current weapon and the owned slots are left as they
    // were.
    int first = -1;
    for (const GunItem& item : gunItems) {
        if (!validSlot(item.gunId)) {
            Log::error("weaponselector :: SetDefaultGuns : no weapon for gun " +
                       std::to_string(item.gunId));
            continue;
        }
        // Ids are added to the list without clearing it, so guns already unlocked stay owned when
        // setHaveWeapons rebuilds the slots.
        unlockedGunsIds.push_back(item.gunId);
        if (first < 0) first = item.gunId;
        if (FPSCommonWeaponSpecs* specs = specsAt(item.gunId)) {
            // The clip starts full, at the size the loadout gives.
            specs->clipSize = specs->currentammo = item.clipSize;
            specs->ammo = item.totalAmmos;
        }
    }
    if (first < 0) return;
    setHaveWeapons();
    previousWeapon = currentWeapon = first;
    startSwitch(first);
}

void weaponselector::setUnlockedGuns() {
    WeaponManagerStore* store = GameController::Instance()->weaponManager.get();
    if (!store) {
        Log::info("weaponselector :: setUnlockedGuns : no weapon store");
        return;
    }
    unlockedGunsIds.clear();
    // Runs from the highest id down, which makes front() the highest unlocked gun and so the one
    // shown first. With guns 0, 2 and 5 unlocked the list becomes 5, 2, 0 and gun 5 is drawn.
    for (int id = int(store->gunModels.size()) - 1; id >= 0; --id) {
        if (!store->GetIsGunUnlocked(id)) continue;
        if (!validSlot(id)) {
            Log::error("weaponselector :: setUnlockedGuns : no weapon for gun " +
                       std::to_string(id));
            continue;
        }
        unlockedGunsIds.push_back(id);
        applyUpgrades(id);
    }
    // With nothing unlocked, the owned slots and current weapon are kept and no switch starts.
    if (unlockedGunsIds.empty()) return;
    setHaveWeapons();
    previousWeapon = currentWeapon = unlockedGunsIds.front();
    startSwitch(currentWeapon);
}

void weaponselector::applyUpgrades(int gunId) {
    FPSCommonWeaponSpecs* specs = specsAt(gunId);
    WeaponManagerStore* store = GameController::Instance()->weaponManager.get();
    GunModel* model = store ? store->GetGunModelWithId(gunId) : nullptr;
    if (!specs || !model) return;
    // A gun without the given upgrade item keeps the number its weapon already has, since each
    // call passes that number as the fallback.
    auto value = [model](int item, float fallback) {
        UpgradeItem* u = model->GetUpgradeItemById(item);
        return u ? u->GetCurrentItemValues() : fallback;
    };
    specs->clipSize = specs->currentammo =
        roundHalfEven(value(GunModel::ClipSize, float(specs->clipSize)));
    specs->damage = value(GunModel::Damage, specs->damage);
    // The reload-time item has no weapon field to go to.
    specs->aimFOV = value(GunModel::Zoom, specs->aimFOV);
    specs->fireAnimSpeed = value(GunModel::FireRate, specs->fireAnimSpeed);
    specs->ammo = roundHalfEven(value(GunModel::TotalBullets, float(specs->ammo)));
}

// Rebuilds ownership from unlockedGunsIds alone. Slot 0, which awake hands out by default, is lost
// unless gun 0 is in that list.
void weaponselector::setHaveWeapons() {
    // Sized here too: an intro stage arms the soldier before his object first wakes.
    HaveWeapons.assign(Weapons.size(), false);
    for (int id : unlockedGunsIds) own(id);
}

// ---- pickups and refills ----

void weaponselector::AddWeapon(int id) {
    if (!validSlot(id)) {
        Log::error("weaponselector :: AddWeapon : no weapon for gun " + std::to_string(id));
        return;
    }
    // A gun already unlocked is simply switched to; no ammo is added on this path.
    if (!isUnlocked(id)) {
        unlockedGunsIds.push_back(id);
        own(id);
    }
    // Recorded before currentWeapon changes, because selectWeapon tells the weapon in this slot to
    // retract.
    previousWeapon = currentWeapon;
    currentWeapon = id;
    startSwitch(currentWeapon);
}

void weaponselector::AddWeaponWithAmmos(int id, int ammos, int clipSize) {
    Log::info("adding weapon " + std::to_string(id));
    sizeSlots();
    if (!validSlot(id)) {
        Log::error("weaponselector :: AddWeaponWithAmmos : no weapon for gun " +
                   std::to_string(id));
        return;
    }
    FPSCommonWeaponSpecs* specs = specsAt(id);
    own(id);
    previousWeapon = currentWeapon;
    currentWeapon = id;
    if (isUnlocked(id)) {
        // The clip size is only ever raised here. A larger one also fills the clip; an equal or
        // smaller one leaves the loaded rounds alone.
        if (specs && specs->clipSize < clipSize) specs->clipSize = specs->currentammo = clipSize;
        // The rounds reach the weapon's own reserve through the refill, once.
        PickAmmo(id, ammos);
    } else {
        unlockedGunsIds.push_back(id);
        if (specs) {
            specs->clipSize = specs->currentammo = clipSize;
            specs->ammo = ammos;
        }
        // A weapon not yet shown adds its own reserve to the slot when it first shows.
        if (ammoCounted_[id]) SetAmmo(id, ammos);
    }
    startSwitch(currentWeapon);
}

void weaponselector::AddWeaponAmmos(int mag) {
    PickAmmo(currentWeapon, mag);
}

// Puts rounds in the one place that currently holds the slot's reserve. A weapon not yet counted
// with 30 in its specs that picks up 20 has 50 there, and the slot learns of them when the weapon
// reports. Once counted, a slot at 60 goes to 80 and the weapon is brought into line with that
// total.
void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    if (!validSlot(weaponNumber)) {
        Log::error("weaponselector :: PickAmmo : no slot " + std::to_string(weaponNumber));
        return;
    }
    sizeSlots();
    // A weapon never shown yet has not added its reserve to the slot: the rounds go to its
    // reserve, and its first show counts them with the rest.
    if (!ammoCounted_[weaponNumber]) {
        if (FPSCommonWeaponSpecs* specs = specsAt(weaponNumber)) specs->ammo += amountAmmo;
        return;
    }
    WeaponsAmmo[weaponNumber] += amountAmmo;
    if (weaponNumber == shownSlot()) {
        if (engine::GameObject* go = weaponAt(weaponNumber)) {
            // The message carries the slot's new total, not the rounds just added.
            go->broadcastMessage("pickAmmo", WeaponsAmmo[weaponNumber],
                                 engine::SendMode::RequireReceiver);
        }
    } else if (FPSCommonWeaponSpecs* specs = specsAt(weaponNumber)) {
        // Hidden (also while a switch to it is under way): its reserve is the slot's count.
        specs->ammo = WeaponsAmmo[weaponNumber];
    }
}

// Adds to the slot's count rather than replacing it, exactly as PickAmmo does.
void weaponselector::SetAmmo(int weaponNumber, int amountAmmo) {
    PickAmmo(weaponNumber, amountAmmo);
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    sizeSlots();
    // The weapon calling is the one shown, which during a switch is not yet `currentWeapon`.
    const int slot = shownSlot();
    if (!validSlot(slot)) return;
    // Added on top of any preset count in the slot, so a weapon must report its reserve once only;
    // a second report would count the same rounds twice.
    WeaponsAmmo[slot] += amountAmmo;
    ammoCounted_[slot] = true;
}

// Overwrites the count, unlike InitCurrentWeaponAmmo: the shown weapon passes what it has left.
void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    sizeSlots();
    if (validSlot(shownSlot())) WeaponsAmmo[shownSlot()] = amountAmmo;
}

// For the half second after a switch begins, currentWeapon already names the new slot while the
// old weapon is still up. Going by currentWeapon then would credit the old weapon's rounds to the
// new one.
int weaponselector::shownSlot() const {
    return validSlot(shownWeapon_) ? shownWeapon_ : currentWeapon;
}

// ---- HUD ----

void weaponselector::showAIM(bool show) {
    if (AIM) AIM->setActive(show);
}

void weaponselector::ZoomPressed() {
    // Flipped before the weapon is looked up, so the zoom state changes even when the slot is
    // empty.
    isZoomed = !isZoomed;
    engine::GameObject* weapon = weaponAt(currentWeapon);
    if (!weapon) return;
    weapon->broadcastMessage("ZoomPressed");
    // The scope control belongs to the scoped weapons; it is reached by name.
    engine::Component* scope = weapon->getComponent("SniperZoomController");
    if (!scope) return;
    if (isZoomed) {
        scope->sendMessage("ShowAim", true);
        showAIM(false);
        // The plain crosshair goes at once and the scope picture follows 0.13 s later, so for that
        // moment neither is up.
        invoke("ShowSniperAim", kSniperAimDelay);
    } else {
        if (SniperAim) SniperAim->setActive(false);
        scope->sendMessage("ShowAim", false);
        showAIM(true);
    }
}

void weaponselector::ShowSniperAim() {
    // A zoom-out within the delay has already put the plain crosshair back.
    if (SniperAim && isZoomed) SniperAim->setActive(true);
}

void weaponselector::OnValueChanged() {
    // Slider changes count only while zoomed. The value is multiplied by 20 on its way to the
    // scope, so 0.5 sends 10.
    if (!isZoomed || !zoomSlider) return;
    engine::GameObject* weapon = weaponAt(currentWeapon);
    engine::Component* scope = weapon ? weapon->getComponent("SniperZoomController") : nullptr;
    if (scope) scope->sendMessage("SetZoomVal", zoomSlider->value() * kZoomSliderRange);
}

// Raises the alert at most once. The flag is set even when no stage is running, so a shot fired
// then uses up the alert and it is not tried again.
void weaponselector::Fired() {
    if (firstFired) return;
    if (StageStatus* stage = runningStage()) stage->alert();
    firstFired = true;
}

void weaponselector::playSwithSound() {
    if (myaudioSource && switchsound) myaudioSource->playOneShot(switchsound, 1);
}

// ---- the frame ----

void weaponselector::update() {
    // A grenade throw counts as a first shot too. The axis must pass 0.1, so a slight drift does
    // not wake the stage.
    if (!firstFired && (Input::getButton("Fire1") || Input::getAxis("Fire1") > 0.1f ||
                        Input::getButton("ThrowGrenade"))) {
        Fired();
    }
    updateAmmoText();
    updateReloadHud();
    if (grenadetext) grenadetext->setText(std::to_string(grenade));
    cycleInput();
}

void weaponselector::updateAmmoText() {
    sizeSlots();
    // The clip is the shown weapon's, so the reserve beside it is too.
    int total = validSlot(shownSlot()) ? WeaponsAmmo[shownSlot()] : -1;
    // The text is rebuilt only when the clip or the reserve changes, for example from "7 / 90" to
    // "6 / 90". The old values start at -1, so the default clip of 10 gets drawn on the first
    // frame.
    if (currentammo == oldAmmo && total == oldTotalAmmo) return;
    oldAmmo = currentammo;
    oldTotalAmmo = total;
    if (!ammotext) return;
    ammotext->setText(total == -1 ? std::string()
                                  : std::to_string(currentammo) + " / " + std::to_string(total));
}

// The HUD's reload bar runs each time the shown weapon starts a reload (the weapon holds the
// switch lock for as long as it reloads); the reload button is up while the clip is empty and
// the reserve has rounds for it.
void weaponselector::updateReloadHud() {
    sizeSlots();
    StageHud* hud = engine::findObjectOfType<StageHud>();
    // True only on the frame the lock goes from open to held. The previous state is stored before
    // the HUD test, so a reload begun without a HUD is not announced later.
    const bool started = wasSwitchable_ && !canswitch;
    wasSwitchable_ = canswitch;
    const int reserve = validSlot(shownSlot()) ? WeaponsAmmo[shownSlot()] : 0;
    const bool offer = currentammo <= 0 && reserve > 0 && canswitch;
    if (!hud) return;
    if (started) hud->showReloadingGunFiller();
    // Unlike the reload start, this state is remembered only when a HUD is there, so an offer that
    // arose without one is still made once it appears.
    if (offer == offeringReload_) return;
    offeringReload_ = offer;
    offer ? hud->showReloadingBtn() : hud->hideReloadingBtn();
}

void weaponselector::cycleInput() {
    float now = engine::Time::time();
    float axis = Input::getAxis("CycleWeapons");
    // The interval runs from the last accepted press: with the default of 2, a change at 10 s
    // blocks the next until after 12 s. A reloading weapon blocks it through canswitch.
    bool ready = now > nextselect && canswitch;
    int next = -1;
    if ((axis > 0 && ready) || (Input::getButtonDown("CycleWeapons") && ready && !hideweapons)) {
        nextselect = now + selectInterval;
        Log::info(" changing weapon hre");
        next = nextOwnedUp();
    } else if (axis < 0 && ready && !hideweapons) {
        nextselect = now + selectInterval;
        next = nextOwnedDown();
    }
    if (next < 0) return;
    previousWeapon = currentWeapon;
    currentWeapon = next;
    // With a single owned weapon the search comes back to the same slot; nothing is retracted or
    // redrawn, though the interval has already restarted.
    if (previousWeapon == currentWeapon) return;
    playSwithSound();
    startSwitch(currentWeapon);
}

// Searches above the current slot, then wraps to the bottom. Owning 0, 2 and 5, slot 2 leads to 5
// and slot 5 to 0. The second loop includes the current slot, so a lone weapon finds itself;
// owning none gives 0.
int weaponselector::nextOwnedUp() const {
    int n = int(HaveWeapons.size());
    for (int i = currentWeapon + 1; i < n; ++i) {
        if (HaveWeapons[i]) return i;
    }
    for (int i = 0; i <= currentWeapon && i < n; ++i) {
        if (HaveWeapons[i]) return i;
    }
    return 0;
}

int weaponselector::nextOwnedDown() const {
    int n = int(HaveWeapons.size());
    // The min keeps the start inside the list if currentWeapon lies past its end. From slot 0 this
    // loop does not run, and the next one wraps to the highest owned slot.
    for (int i = std::min(currentWeapon, n) - 1; i >= 0; --i) {
        if (HaveWeapons[i]) return i;
    }
    for (int i = n - 1; i >= 0; --i) {
        if (HaveWeapons[i]) return i;
    }
    return 0;
}

// ---- switching ----

void weaponselector::startSwitch(int index) {
    // A newer switch replaces one still waiting, so only one weapon ends up shown.
    pendingSwitch_ = index;
    stopCoroutine("selectWeapon");
    // An inactive soldier starts no coroutine; the request stays in pendingSwitch_ for onEnable.
    if (gameObject()->activeInHierarchy()) startCoroutine(selectWeapon(index), "selectWeapon");
}

// Hiding the soldier ends the switch sequence; the switch still happens when he is shown again
// (the HUD hides and shows him when play starts, right after the loadout is handed out).
void weaponselector::onEnable() {
    if (pendingSwitch_ >= 0) startSwitch(pendingSwitch_);
}

engine::Routine weaponselector::selectWeapon(int index) {
    Log::info("select weapon called");
    // The old weapon stays active through the wait, so it has half a second to act on the retract
    // message.
    if (engine::GameObject* old = weaponAt(previousWeapon)) old->broadcastMessage("doRetract");
    co_await engine::seconds(kSwitchHideDelay);
    // Hides every other slot, not just the previous one. If a switch from 1 to 2 is replaced by
    // one to 3 before the delay ends, previousWeapon is 2, yet it is weapon 1 that is still on
    // screen.
    for (int i = 0; i < int(Weapons.size()); ++i) {
        if (i == index) continue;
        if (engine::GameObject* other = weaponAt(i)) other->setActive(false);
    }
    // Set before the weapon is activated, so that if it reports its reserve while waking,
    // shownSlot already points to its slot.
    shownWeapon_ = index;
    if (engine::GameObject* shown = weaponAt(index)) {
        shown->setActive(true);
        shown->broadcastMessage("doNormal");
        shown->broadcastMessage("PlayReadySound");
    }
    // Cleared only now that the weapon is up; a soldier hidden during the delay still has the
    // switch pending.
    pendingSwitch_ = -1;
    if (autoFireBtn) autoFireBtn->setActive(!autoFireHiddenFor(index));
    // Each switch ends unzoomed. The flag drops before the slider is reset, so if the reset is
    // reported as a change, OnValueChanged ignores it.
    isZoomed = false;
    if (SniperAim) SniperAim->setActive(false);
    if (zoomSlider) zoomSlider->setValue(0);
}
