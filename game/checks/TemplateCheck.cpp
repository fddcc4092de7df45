/*
 * Copies a template into the world, inspects the copy's components and removes it again.
 * templatePaths turns the files on disk into resource paths, and check uses the folder at the
 * front of such a path, or a name part for soldiers, to choose the inspections. An inspection
 * stops early when the component it hangs on is missing, as later lines read through that pointer;
 * other faults are reported one after another so a single run shows them together. Templates that
 * match no inspection are still loaded and copied.
 */
#include "game/checks/TemplateCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/tween/PathFollower.h"
#include "game/checks/SoundCheck.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/enemies/EnemySoldier.h"
#include "game/enemies/PartDetector.h"
#include "game/enemies/TankWeaponController.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/player/MoverMissile.h"
#include "game/player/WeaponLauncher.h"
#include "game/stage/DummypooledObject.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/HitEffectPooling.h"

namespace {

// Shared by soldiers and vehicles, and run before their own checks. The tag must sit on the copy's
// root, while the collider, renderer and path follower may be on a child.
void checkEnemy(const engine::GameObject* copy, const std::string& where, ContentReport& r) {
    r.counted("enemy templates");
    r.expect(copy->compareTag("Enemy"), where, "an enemy is tagged \"Enemy\"");
    r.expect(copy->getComponentInChildren<engine::Collider>(true) != nullptr, where,
             "no collider to be hit");
    r.expect(copy->getComponentInChildren<engine::Renderer>(true) != nullptr, where,
             "nothing to draw");
    r.expect(copy->getComponentInChildren<engine::PathFollower>(true) != nullptr, where,
             "no path follower for its spawn path");
}

// A soldier fires from a muzzle outside his body, answers to a head zone, and his animator
// knows every parameter the soldier sets.
void checkSoldier(const engine::GameObject* copy, const std::string& where, ContentReport& r) {
    const auto* soldier = copy->getComponent<EnemySoldier>();
    // The zone loop below compares against this pointer, so there is nothing useful to check
    // without it.
    if (!r.expect(soldier != nullptr, where, "a soldier template has no EnemySoldier")) return;
    r.counted("soldier templates");
    r.expect(bool(soldier->fireOrigin), where, "no fireOrigin");
    r.expect(bool(soldier->deadSound), where, "no deadSound (a death would be silent)");
    SoundCheck::heard(soldier->fireSound, where, "the soldier's shot", r);
    SoundCheck::heard(soldier->hitSound, where, "the soldier's hit", r);
    // One zone named exactly "Head" is enough. The flag is gathered over all zones, so the order
    // of the zones doesn't matter, and a soldier with no zones at all is reported as having no
    // head.
    bool head = false;
    for (const PartDetector* zone : copy->getComponentsInChildren<PartDetector>(true)) {
        // Compares identity, not type: a zone that points at some other EnemySoldier fails just as
        // a null one does.
        r.expect(zone->enemyController.get() == soldier, where,
                 "a hit zone hands its damage to another enemy");
        r.expect(!zone->gameObject()->compareTag("Enemy"), where,
                 "a hit zone tagged \"Enemy\" takes each hit twice");
        head = head || zone->partName == "Head";
    }
    r.expect(head, where, "no head zone");
    const auto* animator = copy->getComponent<engine::Animator>();
    // Checks the animator before its controller, and returns because the loop below calls the
    // animator for each name. A missing parameter gets its own problem line.
    if (!r.expect(animator && animator->controller(), where, "no animator controller")) return;
    for (const char* p : {"Walk", "canRun", "canHide", "Fire", "Hit", "Reload", "Die1", "Die2",
                          "forwardRole", "AttackP", "IdleAnimId"}) {
        r.expect(animator->hasParameter(p), where,
                 std::string("the animator lacks the parameter ") + p);
    }
}

// A launcher of a vehicle: enemy rounds from a pool that exists, aimed at the player, on the
// vehicle's 0.2 s beat.
void checkVehicleGun(const engine::GameObject* gun, size_t slot, const std::string& where,
                     ContentReport& r) {
    // The number is the index in WeaponLists, so the first gun is reported as launcher 0.
    const std::string at = where + " launcher " + std::to_string(slot);
    const auto* l = gun ? gun->getComponent<WeaponLauncher>() : nullptr;
    if (!r.expect(l != nullptr, at, "no WeaponLauncher")) return;
    r.expect(l->isDestructionWeapon, at,
             "a vehicle's gun aims at the player (isDestructionWeapon)");
    r.expect(bool(l->Missile), at, "no Missile");
    // The bullet name is the last part of a path: a gun whose bulletName is "Shell" needs the
    // template "Pools/Shell". The empty test comes first so the bare folder is never asked for as
    // a template.
    r.expect(!l->bulletName.empty() && engine::Resources::loadTemplate("Pools/" + l->bulletName),
             at, "shoots from no pool: " + l->bulletName);
    // The limit itself fails: 0.09 passes, 0.1 does not.
    r.expect(l->FireRate < 0.1f, at, "a FireRate of 0.1 or more skips the vehicle's 0.2 s shots");
    r.expect(l->InfinityAmmo || l->Ammo > 0, at, "no rounds");
}

// Tanks, helicopters and armoured cars: the vehicle with its guns, smoke, wreck sound, a body
// that can be thrown when it dies, and hit zones that hand their damage to it.
void checkVehicle(const engine::GameObject* copy, const std::string& where, ContentReport& r) {
    const auto* v = copy->getComponent<DestructionVehicle>();
    if (!r.expect(v != nullptr, where, "a vehicle template has no DestructionVehicle")) return;
    r.counted("vehicle templates");
    r.expect(bool(v->nozzle), where, "no nozzle to aim");
    r.expect(v->leftEffect && v->rightEffect && v->centerEffect, where, "no smoke for its damage");
    r.expect(bool(v->deadSound), where, "no deadSound (a wreck would be silent)");
    const auto* body = copy->getComponent<engine::Rigidbody>();
    r.expect(body && body->isKinematic(), where, "needs a kinematic Rigidbody while it drives");
    const auto* guns = copy->getComponentInChildren<TankWeaponController>(true);
    // A null list entry is not filtered out here; checkVehicleGun takes it and reports that
    // launcher by number.
    if (r.expect(guns && !guns->WeaponLists.empty(), where, "no TankWeaponController with guns")) {
        for (size_t i = 0; i < guns->WeaponLists.size(); ++i)
            checkVehicleGun(guns->WeaponLists[i].get(), i, where, r);
    }
    // Any zone will do for a vehicle, unlike a soldier, who needs one with a certain name.
    bool zone = false;
    for (const PartDetector* z : copy->getComponentsInChildren<PartDetector>(true)) {
        r.expect(z->enemyController.get() == v, where, "a hit zone hands its damage elsewhere");
        r.expect(!z->gameObject()->compareTag("Enemy"), where,
                 "a hit zone tagged \"Enemy\" takes each hit twice");
        zone = true;
    }
    r.expect(zone, where, "no hit zone");
}

void checkPooled(const engine::GameObject* copy, const std::string& path, const std::string& where,
                 ContentReport& r) {
    r.counted("pool templates");
    // Keeps what follows the last slash, so "Pools/Blasts/Small" gives "Small", and its copy has
    // to be called "Small(Clone)".
    std::string kind = path.substr(path.rfind('/') + 1);
    r.expect(copy->name() == kind + "(Clone)", where,
             "the pool finds its kind by the template's name " + kind);
    const auto* round = copy->getComponent<Damage_Tps>();
    // A copy must go back after every use; the once-only return lets copies pile up.
    const bool returns =
        copy->getComponent<HitEffectPooling>() != nullptr || (round && round->isPooling);
    const bool once = copy->getComponent<DummypooledObject>() != nullptr;
    // A missile is spent: it removes itself when its run is over, and the pool makes another.
    const auto* missile = copy->getComponent<MoverMissile>();
    // All of these must hold together: a missile that is itself marked IsPooled, has no LifeTime
    // or carries no Damage does not count as spent.
    const bool spent = missile && !missile->IsPooled && missile->LifeTime > 0 &&
                       copy->getComponent<Damage>() != nullptr;
    // The two tests split the cases. A lone DummypooledObject passes the first and fails the
    // second; beside a HitEffectPooling it passes both; a copy with none of the three ways fails
    // the first alone.
    r.expect(returns || once || spent, where, "never goes back to its pool");
    r.expect(returns || !once, where, "goes back to its pool after its first use only");
    if (round) {
        r.expect(round->TargetTag.size() >= 3, where, "a round needs its three target tags");
        r.expect(!copy->compareTag("Untagged"), where,
                 "an untagged round flies through untagged scenery");
    }
}

// A gun emplacement: two launchers (the second its heavy gun) and a wreck to show.
void checkEmplacement(const engine::GameObject* copy, const std::string& where, ContentReport& r) {
    // Emplacements don't go through checkEnemy, so the tag and collider are asked for again here.
    // A path follower is not, and neither is a renderer.
    const auto* gun = copy->getComponent<VxFixedGunnerWeaponController>();
    if (!r.expect(gun != nullptr, where, "an emplacement has no VxFixedGunnerWeaponController"))
        return;
    r.counted("emplacement templates");
    r.expect(copy->compareTag("Enemy"), where, "an enemy is tagged \"Enemy\"");
    r.expect(copy->getComponentInChildren<engine::Collider>(true) != nullptr, where,
             "no collider to be hit");
    // The size is tested first, since the two index reads after it would run past the end of a
    // shorter list.
    r.expect(gun->WeaponLists.size() >= 2 && gun->WeaponLists[0] && gun->WeaponLists[1], where,
             "an emplacement needs two launchers");
    r.expect(!gun->particles.empty() && gun->particles[0], where, "no wreck to show");
    r.expect(gun->health > 0 && gun->attackTime > 0, where, "health and attackTime above 0");
}

}  // namespace

std::vector<std::string> TemplateCheck::templatePaths() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root = engine::Resources::resourcesRoot();
    for (const char* folder :
         {"EnemyModels", "Emplacements", "Pools", "Managers", "Weapons", "Effects"}) {
        // A missing folder is skipped, because the directory iterator would throw on it.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Makes the path relative to the resources root and drops the extension:
            // "Pools/Blast.json" under the root becomes "Pools/Blast", the form loadTemplate
            // takes. generic_string writes forward slashes on every platform, which the prefix
            // tests in check rely on.
            fs::path rel = fs::relative(entry.path(), root);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting makes the order of the checks and their
    // problem lines the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

void TemplateCheck::check(const std::string& path, ContentReport& r) {
    const std::string where = "template " + path;
    engine::TemplateRef t = engine::Resources::loadTemplate(path);
    if (!r.expect(t != nullptr, where, "does not load")) return;
    // A long-lived manager's copy may remove itself while it wakes: hold it by handle.
    engine::Ref<engine::GameObject> copy(engine::instantiate(t));
    // Nothing has to be removed on this early return, as the handle holds no object.
    if (!r.expect(bool(copy), where, "makes no copy")) return;
    // An enemy passes through two inspections: this one, then the soldier's or the vehicle's. The
    // soldier test looks for its name part anywhere in the path and comes first, so what remains
    // under "EnemyModels/" is taken for a vehicle.
    if (path.rfind("EnemyModels/", 0) == 0) checkEnemy(copy.get(), where, r);
    if (path.find("_WexmoorEnemy") != std::string::npos)
        checkSoldier(copy.get(), where, r);
    else if (path.rfind("EnemyModels/", 0) == 0)
        checkVehicle(copy.get(), where, r);
    if (path.rfind("Pools/", 0) == 0) checkPooled(copy.get(), path, where, r);
    if (path.rfind("Emplacements/", 0) == 0) checkEmplacement(copy.get(), where, r);
    // The handle is asked again before removal. Removing at once, rather than later, leaves no
    // copy behind when check returns.
    if (copy) engine::destroyImmediate(copy.get());
}
