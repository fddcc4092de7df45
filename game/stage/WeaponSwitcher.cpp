/*
 * Runs a four-panel weapon HUD in which the panels' own active flags are the state: current reads
 * which one is shown, and the arrow handlers pick a neighbour from it and pass that to show. Fire
 * buttons end in check_Fire_pos or check_Missile_pos, which send "LaunchWeapon" to the tank's or
 * the soldier's object according to currentPlayer. Rockets, air strikes and health packs each have
 * a count here and a saved one in preferences, lowered together; a press at zero opens the store
 * instead.
 */
#include "game/stage/WeaponSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace {

// An unset reference counts as hidden.
bool shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// References may be left unset in the scene; this and the text helpers then do nothing.
void setShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

// The weapon modes' names are their own localisation keys.
void setMode(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setLocalized(s);
}

}  // namespace

void WeaponSwitcher::bind(engine::ClassInfo<WeaponSwitcher>& c) {
    c.field("machine_gun", &WeaponSwitcher::machine_gun)
        .field("rockets", &WeaponSwitcher::rockets)
        .field("air_strike_pack", &WeaponSwitcher::air_strike_pack)
        .field("health_", &WeaponSwitcher::health_)
        .field("left", &WeaponSwitcher::left)
        .field("right", &WeaponSwitcher::right)
        .field("label", &WeaponSwitcher::label)
        .field("ammosLeft", &WeaponSwitcher::ammosLeft)
        .field("airstrike_Left", &WeaponSwitcher::airstrike_Left)
        .field("health_left", &WeaponSwitcher::health_left)
        .field("storePanel", &WeaponSwitcher::storePanel)
        .field("joystic", &WeaponSwitcher::joystic)
        .field("joystic2", &WeaponSwitcher::joystic2)
        .field("ammo_finish", &WeaponSwitcher::ammo_finish)
        .field("skip_btn", &WeaponSwitcher::skip_btn)
        .field("tankController", &WeaponSwitcher::tankController)
        .field("playerController", &WeaponSwitcher::playerController)
        .field("air_strike_limit", &WeaponSwitcher::air_strike_limit)
        .field("health_refil_limit", &WeaponSwitcher::health_refil_limit)
        .field("currentPlayer", &WeaponSwitcher::currentPlayer);
    // "enable_rocket" is also the string fireRocket hands to invoke, so rename both together.
    c.method("leftClick", &WeaponSwitcher::leftClick)
        .method("rightClick", &WeaponSwitcher::rightClick)
        .method("airstrike_fire", &WeaponSwitcher::airstrike_fire)
        .method("health_consume", &WeaponSwitcher::health_consume)
        .method("OnPressedState", &WeaponSwitcher::OnPressedState)
        .method("OnReleaseState", &WeaponSwitcher::OnReleaseState)
        .method("Fire", &WeaponSwitcher::Fire)
        .method("selectSotre", &WeaponSwitcher::selectSotre)
        .method("disableSorePopUp", &WeaponSwitcher::disableSorePopUp)
        .method("disableStorePOP", &WeaponSwitcher::disableStorePOP)
        .method("Skip_btnListener", &WeaponSwitcher::Skip_btnListener)
        .method("enable_rocket", &WeaponSwitcher::enable_rocket)
        .method("setPlayer_asCharacter", &WeaponSwitcher::setPlayer_asCharacter)
        .method("setPlayer_asTank", &WeaponSwitcher::setPlayer_asTank);
}

void WeaponSwitcher::awake() {
    rocketsLimits.assign(31, 0);
    airStrikeLimit.assign(31, 0);
    healthLimit.assign(31, 0);
}

void WeaponSwitcher::start() {
    // A snapshot of the saved totals: spend lowers the preferences later, not these fields.
    total_medi_pack = engine::Prefs::getInt("medic_pack_count", 0);
    total_missile_pack = engine::Prefs::getInt("saved_missiles", 0);
    total_air_strike_pack = engine::Prefs::getInt("air_strike_count", 0);
    engine::Log::info("medi packs " + std::to_string(total_medi_pack) + ", missiles " +
                      std::to_string(total_missile_pack) + ", air strikes " +
                      std::to_string(total_air_strike_pack));
    rocket_limit = 0;
    // These two counts are bound fields, so the texts show what the scene gave them.
    setText(airstrike_Left, std::to_string(air_strike_limit));
    setText(health_left, std::to_string(health_refil_limit));
    setMode(label, "Machine");
    setText(ammosLeft, std::to_string(rocket_limit));
    for (auto* p : {&machine_gun, &air_strike_pack, &health_}) setShown(*p, false);
    setShown(rockets, true);
}

void WeaponSwitcher::update() {
    // While the button is held, a shot goes out on the first frame more than 0.2 s after the last.
    // The timer restarts from that frame's time, so lateness isn't made up: pressed at 10.00 and
    // fired at 10.21, the next shot comes after 10.41. A long frame still gives one shot.
    if (canFire && engine::Time::time() - fireTimer > 0.2f) {
        check_Fire_pos();
        fireTimer = engine::Time::time();
    }
}

// The first shown panel in this order wins; null when none is shown, and both arrows then do
// nothing.
engine::GameObject* WeaponSwitcher::current() const {
    for (auto* p : {&machine_gun, &rockets, &air_strike_pack, &health_}) {
        if (shown(*p)) return p->get();
    }
    return nullptr;
}

// Showing one panel hides the others in the same pass, which keeps current unambiguous. A null
// panel hides them all.
void WeaponSwitcher::show(engine::GameObject* panel, const char* mode, const std::string& count) {
    for (auto* p : {&machine_gun, &rockets, &air_strike_pack, &health_})
        setShown(*p, p->get() == panel);
    setMode(label, mode);
    setText(ammosLeft, count);
}

void WeaponSwitcher::leftClick() {
    // Leftwards the order is health, air strike, machine gun, rockets. Testing `now` first
    // matters: with no panel shown, null would otherwise equal an unset panel reference.
    engine::GameObject* now = current();
    if (now && now == machine_gun.get()) {
        show(rockets.get(), "Rockets", std::to_string(rocket_limit));
        // Rockets are the left end, so the arrow goes.
        setShown(left, false);
    } else if (now && now == air_strike_pack.get()) {
        show(machine_gun.get(), "Machine", "");
        setShown(right, true);
    } else if (now && now == health_.get()) {
        show(air_strike_pack.get(), "Air strike", std::to_string(air_strike_limit));
        setShown(right, true);
    }
}

void WeaponSwitcher::rightClick() {
    engine::GameObject* now = current();
    if (now && now == rockets.get()) {
        fireRocket();
    } else if (now && now == air_strike_pack.get()) {
        show(health_.get(), "Health", std::to_string(health_refil_limit));
        // Health is the right end; leftClick brings this arrow back when it leaves the panel.
        setShown(right, false);
    }
}

void WeaponSwitcher::fireRocket() {
    // The gate is tested before the stock, so a press while it is closed spends nothing and
    // doesn't open the store; it only schedules enable_rocket.
    if (!can_rocketFire) {
        invoke("enable_rocket", 1);
        return;
    }
    if (rocket_limit <= 0) return selectSotre();
    check_Missile_pos();
    --rocket_limit;
    spend("saved_missiles");
    setText(ammosLeft, std::to_string(rocket_limit));
}

void WeaponSwitcher::airstrike_fire() {
    if (air_strike_limit <= 0) return selectSotre();
    --air_strike_limit;
    spend("air_strike_count");
    setText(airstrike_Left, std::to_string(air_strike_limit));
}

void WeaponSwitcher::health_consume() {
    if (health_refil_limit <= 0) return selectSotre();
    --health_refil_limit;
    spend("medic_pack_count");
    setText(health_left, std::to_string(health_refil_limit));
}

// Takes one from the saved count and stops at 0: 3 becomes 2, while 0 or a missing key is stored
// as 0.
void WeaponSwitcher::spend(const char* key) {
    engine::Prefs::setInt(key, std::max(0, engine::Prefs::getInt(key, 0) - 1));
}

void WeaponSwitcher::OnPressedState() {
    canFire = true;
    // Restarting the timer makes a hold wait its 0.2 s before the first repeat; Fire shoots
    // without that wait.
    fireTimer = engine::Time::time();
}
void WeaponSwitcher::OnReleaseState() {
    canFire = false;
}
void WeaponSwitcher::Fire() {
    check_Fire_pos();
}

void WeaponSwitcher::check_Fire_pos() {
    if (currentPlayer == playerType::Tank) {
        // The tank fires slots 1 and 2 as a pair, the soldier slot 1 alone; slot 0 is kept for
        // rockets. The reference is tested before each message, as handling the first could
        // destroy the object.
        if (tankController) tankController->sendMessage("LaunchWeapon", 1);
        if (tankController) tankController->sendMessage("LaunchWeapon", 2);
    } else if (playerController) {
        playerController->sendMessage("LaunchWeapon", 1);
    }
}

void WeaponSwitcher::check_Missile_pos() {
    auto& target = currentPlayer == playerType::Tank ? tankController : playerController;
    if (target) target->sendMessage("LaunchWeapon", 0);
}

void WeaponSwitcher::selectSotre() {
    engine::Time::setTimeScale(0, "WeaponSwitcher :: selectSotre");
    setShown(storePanel, true);
    // Read before anything is hidden, since it records which stick was in use. When joystic isn't
    // shown, joystic2 is the one hidden.
    is_Joystic1 = shown(joystic);
    setShown(is_Joystic1 ? joystic : joystic2, false);
}

void WeaponSwitcher::disableSorePopUp() {
    setShown(ammo_finish, false);
}
void WeaponSwitcher::disableStorePOP() {
    setShown(ammo_finish, false);
}
void WeaponSwitcher::Skip_btnListener() {
    setShown(skip_btn, false);
}
void WeaponSwitcher::enable_rocket() {
    can_rocketFire = true;
}
void WeaponSwitcher::setPlayer_asCharacter() {
    // Only the target of later launches changes; the counts are shared by both players.
    currentPlayer = playerType::Character;
}
void WeaponSwitcher::setPlayer_asTank() {
    currentPlayer = playerType::Tank;
}
