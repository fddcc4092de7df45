/*
 * Checks one view model of a soldier against what its catalogue index promises. The index picks
 * the expected class and the owed fire rate from two tables, and the owed damage from the
 * WeaponManagerStore template. check first makes sure the right weapon is there, then runs the
 * helpers for grenade hands, fire rate, shot template and round damage, which find their weapon
 * type by asking for components. The helpers treat a type they don't know as having nothing to
 * check, except that checkRate expects a clip interval wherever the table owes a rate.
 */
#include "game/checks/WeaponSlotCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/RPG.h"
#include "game/weapons/SniperZoomController.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/arrow.h"
#include "game/weapons/blaster.h"
#include "game/weapons/bow.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/crossbow.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/molotov.h"
#include "game/weapons/pulser.h"
#include "game/weapons/remoter.h"
#include "game/weapons/shield.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/slugger.h"
#include "game/weapons/sniper.h"
#include "game/weapons/throwgrenade.h"
#include "game/weapons/triggerdamage.h"

namespace {

// By catalogue index (Managers/WeaponManagerStore).
constexpr std::array<const char*, 22> kClasses{
    "genericShooter", "machinegun", "shotgun", "revolver",    "minigun",
    "akimboShooter",  "sniper",     "blaster", "remoter",     "Thumper",
    "slugger",        "pulser",     "RPG",     "bow",         "crossbow",
    "flamethrower",   "chainsaw",   "knife",   "baseballbat", "flashlight",
    "molotov",        "shield"};

// Rounds a second each gun owes at its first fire-rate level, for the guns whose clips set their
// pace (0: one shot a clip, a burn or a swing).
constexpr std::array<float, 22> kRoundsPerSecond{2, 10, 1.2f, 2, 15, 5, 1.25f, 1.5f, 0, 2, 1.5f,
                                                 4, 0,  0,    0, 0,  0, 0,     0,    0, 0, 4};

// A missing clip counts as 0 seconds, so a gun with no clips at all ends up with an interval of 0,
// which checkRate reports.
float lengthOf(const engine::AnimationClipRef& c) {
    return c ? c->length() : 0;
}

// Seconds from one shot to the next as the clips allow it.
float shotInterval(const engine::GameObject* w) {
    if (auto* g = w->getComponent<shotgun>()) return lengthOf(g->fireAnim) + lengthOf(g->pumpAnim);
    if (auto* g = w->getComponent<blaster>()) return lengthOf(g->fireAnim) + lengthOf(g->pumpAnim);
    // The next shot waits for the fire clip and half of the shell clip: 0.4 s and 0.6 s give 0.4 +
    // 0.3 = 0.7 s, within the 0.8 s that 1.25 rounds a second allow.
    if (auto* g = w->getComponent<sniper>())
        return lengthOf(g->fireAnim) + 0.5f * lengthOf(g->ejectshellAnim);
    if (auto* g = w->getComponent<akimboShooter>()) {
        // The slower hand sets the pace, and the play speed shortens it: clips of 0.3 s and 0.36 s
        // at speed 2 give 0.18 s, inside the 0.2 s of 5 rounds a second. A speed of 0 or less
        // would divide badly, so it yields 0 and is reported as too slow.
        float side = std::max(lengthOf(g->fireAnim1), lengthOf(g->fireAnim2));
        return g->fireAnimSpeed > 0 ? side / g->fireAnimSpeed : 0;
    }
    if (auto* g = w->getComponent<shield>())
        return g->fireAnimSpeed > 0 ? lengthOf(g->fireAnim) / g->fireAnimSpeed : 0;
    if (auto* g = w->getComponent<genericShooter>())
        return g->fireAnimSpeed > 0 ? lengthOf(g->fireAnim) / g->fireAnimSpeed : 0;
    // No known shooter on the model. For a gun that owes a rate, this 0 fails the check instead of
    // passing unnoticed.
    return 0;
}

void checkRate(const engine::GameObject* w, int gunId, const std::string& where, ContentReport& r) {
    // Guards the table read; ids outside the table owe no rate, just like those with a 0 entry.
    if (gunId < 0 || size_t(gunId) >= kRoundsPerSecond.size()) return;
    const float rate = kRoundsPerSecond[size_t(gunId)];
    if (rate <= 0) return;
    // The rate turns into a longest allowed interval: 10 rounds a second allow 0.1001 s, so clips
    // of 0.1 s pass and 0.11 s fail.
    const float interval = shotInterval(w);
    // A hair of slack for the clip lengths' decimals.
    r.expect(interval > 0 && interval <= 1.001f / rate, where,
             "its clips allow a shot every " + std::to_string(interval) + " s, slower than " +
                 std::to_string(rate) + " a second");
}

// A grenade hand hidden before the grenade leaves it throws nothing: the hand's throw clip and
// the wait of the weapon holding it must both outlast the release.
void checkThrowHands(const engine::GameObject* w, const std::string& where, ContentReport& r) {
    // Two lengths are measured per hand: the clip named "throwAnim", and the length of the
    // Animation itself, which is its default clip. With an ejectdelay of 0.5 s both must last 0.5
    // s or longer; one being long enough does not excuse the other.
    for (throwgrenade* t : w->getComponentsInChildren<throwgrenade>(true)) {
        const std::string at = where + " grenade hand " + t->gameObject()->name();
        auto* anim = t->gameObject()->getComponent<engine::Animation>();
        // Goes on with the next hand, since both tests below need the Animation.
        if (!r.expect(anim != nullptr, at, "has no clips")) continue;
        engine::AnimationClip* throwClip = anim->getClip("throwAnim");
        r.expect(throwClip && throwClip->length() >= t->ejectdelay, at,
                 "its \"throwAnim\" clip ends before the grenade leaves the hand");
        r.expect(
            anim->length() >= t->ejectdelay, at,
            "its default clip (the holding weapon's wait) ends before the grenade leaves the hand");
    }
}

// A reference can exist without loaded data, so both are asked for.
bool makesCopies(const engine::TemplateRef& t) {
    return t && t->data;
}

// What a gun creates when it fires: a template that loads.
void checkShot(const engine::GameObject* w, const std::string& where, ContentReport& r) {
    // Points at the weapon's own field, which keeps two cases apart: null means this kind of gun
    // has no such field and owes nothing, while a field with no template in it is a problem.
    const engine::TemplateRef* shot = nullptr;
    if (auto* g = w->getComponent<slugger>()) shot = &g->projectile;
    if (auto* g = w->getComponent<pulser>()) shot = &g->projectile;
    if (auto* g = w->getComponent<RPG>()) shot = &g->projectile;
    if (auto* g = w->getComponent<bow>()) shot = &g->projectile;
    if (auto* g = w->getComponent<crossbow>()) shot = &g->projectile;
    if (auto* g = w->getComponent<molotov>()) shot = &g->projectile;
    if (auto* g = w->getComponent<remoter>()) shot = &g->bombprefab;
    if (shot) r.expect(makesCopies(*shot), where, "shoots, throws or places no template");
    if (auto* b = w->getComponent<bow>()) r.expect(bool(b->arrow), where, "no nocked arrow");
    if (auto* b = w->getComponent<crossbow>()) r.expect(bool(b->arrow), where, "no nocked arrow");
    if (auto* g = w->getComponent<RPG>()) r.expect(bool(g->rocket), where, "no rocket in the tube");
}

// The damage a new player's gun `gunId` has in the catalogue (its first level); -1 when unknown.
int catalogueDamage(int gunId) {
    // Reads the template's raw data rather than making a copy, so no manager wakes up for a
    // lookup.
    engine::TemplateRef t = engine::Resources::loadTemplate("Managers/WeaponManagerStore");
    if (!t || !t->data) return -1;
    for (const auto& c : t->data->value("components", engine::Json::array())) {
        if (c.value("type", "") != "WeaponManagerStore") continue;
        const auto& fields = c.value("fields", engine::Json::object());
        for (const auto& gun : fields.value("gunModels", engine::Json::array())) {
            if (gun.value("id", -1) != gunId) continue;
            // The first entry of "Damage" is the starting level, rounded to a whole number: 24.6
            // is returned as 25. An empty list is passed over and ends in -1 like an unknown gun.
            for (const auto& item : gun.value("upgradeItems", engine::Json::array())) {
                const auto& values = item.value("values", engine::Json::array());
                if (item.value("name", "") == "Damage" && !values.empty())
                    return int(std::lround(values.front().get<float>()));
            }
        }
    }
    return -1;
}

// What one of the rounds a template makes takes off an enemy it strikes; -1 when it carries no
// direct-hit damage of its own (explosives hurt by their blast).
float roundDamage(const engine::TemplateRef& round) {
    if (!round || !round->data) return -1;
    for (const auto& c : round->data->value("components", engine::Json::array())) {
        const std::string type = c.value("type", "");
        const auto& f = c.value("fields", engine::Json::object());
        if (type == "Damage") {
            // A field the template leaves out counts with the class's own default, taken from a
            // freshly made object. The catalogue lookup is handed on as a function, so enemyHit
            // can ask for a gun's damage itself.
            const Damage defaults;
            const auto kind = BulletType(f.value("bulletType", int(defaults.bulletType)));
            return Damage::enemyHit(kind,
                                    f.value("DamageForVxCharacter", defaults.DamageForVxCharacter),
                                    catalogueDamage);
        }
        if (type == "Damage_Tps") {
            const Damage_Tps defaults;
            return Damage_Tps::enemyHit(BulletType(f.value("bulletType", int(defaults.bulletType))),
                                        f.value("Damage", defaults.Damage));
        }
        // The first component of a known damage type decides; components after it are not read.
        if (type == "arrow") return f.value("damage", arrow{}.damage);
    }
    return -1;
}

// A gun that fires rounds of its own hands each the damage the catalogue sells it with.
void checkRoundDamage(const engine::GameObject* w, int gunId, const std::string& where,
                      ContentReport& r) {
    // A shorter list than in checkShot: the RPG, the molotov and the remoter are not compared with
    // the catalogue here.
    const engine::TemplateRef* round = nullptr;
    if (auto* g = w->getComponent<slugger>()) round = &g->projectile;
    if (auto* g = w->getComponent<pulser>()) round = &g->projectile;
    if (auto* g = w->getComponent<bow>()) round = &g->projectile;
    if (auto* g = w->getComponent<crossbow>()) round = &g->projectile;
    const int owed = catalogueDamage(gunId);
    // An empty template is already reported by checkShot, and without a catalogue value there is
    // nothing to compare.
    if (!round || !makesCopies(*round) || owed < 0) return;
    // Compared with less than half a point of slack, as the catalogue value was rounded: 24.6
    // against 25 passes, 24.4 does not. A round without direct damage gives -1 and fails against
    // any owed value.
    const float hit = roundDamage(*round);
    r.expect(std::abs(hit - float(owed)) < 0.5f, where,
             "its round takes " + std::to_string(int(std::lround(hit))) +
                 " off an enemy, the catalogue sells it with " + std::to_string(owed));
}

// The grenade hand and the melee strike every gun of the common base hands off to.
void checkHandOffs(const FPSCommonWeaponSpecs& specs, const std::string& where, ContentReport& r) {
    const engine::GameObject* w = specs.gameObject();
    r.expect(w->getComponentInChildren<throwgrenade>(true) != nullptr, where,
             "no grenade hand (throwgrenade) under the gun");
    // The remoter is the one gun excused from carrying a melee strike.
    if (w->getComponent<remoter>() == nullptr)
        r.expect(w->getComponentInChildren<meleeWeapon>(true) != nullptr, where,
                 "no melee strike (meleeWeapon) under the gun");
}

}  // namespace

// The class and rate tables run in step: id 6 is "sniper" in one and 1.25 rounds a second in the
// other. A gun added or moved in one must take the same place in the other.
std::string WeaponSlotCheck::classFor(int gunId) {
    return gunId >= 0 && size_t(gunId) < kClasses.size() ? kClasses[size_t(gunId)] : "";
}

void WeaponSlotCheck::check(const engine::GameObject* w, int gunId, const std::string& where,
                            ContentReport& r) {
    const std::string at = where + " gun " + std::to_string(gunId);
    if (!r.expect(w != nullptr, at, "has no view model")) return;
    r.counted("soldier weapons");
    const std::string expected = classFor(gunId);
    // With no class name to ask for, any weapon of the common base will do, and the remaining
    // checks are skipped.
    if (expected.empty()) {
        r.expect(w->getComponent<FPSCommonWeaponSpecs>() != nullptr, at, "has no weapon");
        return;
    }
    const engine::Component* c = w->getComponent(expected);
    // The type name is compared as well, so a component that answers to the name but is of another
    // type is refused.
    if (!r.expect(c != nullptr && c->typeName() == expected, at, "needs the weapon " + expected))
        return;
    r.expect(!w->activeSelf(), at, "a view model waits hidden until the selector shows it");
    // Weapons that don't build on the common base are not asked for a grenade hand or a melee
    // strike.
    if (auto* specs = w->getComponent<FPSCommonWeaponSpecs>()) checkHandOffs(*specs, at, r);
    checkThrowHands(w, at, r);
    checkRate(w, gunId, at, r);
    checkShot(w, at, r);
    checkRoundDamage(w, gunId, at, r);
    if (expected == "sniper") {
        auto* scope = w->getComponent<SniperZoomController>();
        r.expect(scope && !scope->objects.empty(), at, "no scope control hiding the model's parts");
    }
    // The damage zone has to sit on the same object as the blade's collider; one elsewhere on the
    // saw is not accepted.
    if (auto* saw = w->getComponent<chainsaw>()) {
        r.expect(
            saw->bladecollider && saw->bladecollider->gameObject()->getComponent<triggerdamage>(),
            at, "the blade has no damage zone");
    }
}
