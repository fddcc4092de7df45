/*
 * Runs a fixed gun on named timers and turns it from update. start schedules DoAttack, which sets
 * up two repeating timers, one for a random launcher and one for entry 1; both end in
 * LaunchWeapon. The timers can tick outside play, and inPlay decides at each tick whether a shot
 * is fired. CurrentWeapon links the two halves: firing sets it, and turnToPlayer turns the
 * launcher it names. The end of the stage or DiedAtBase cancels the timers.
 */
#include "game/enemies/VxFixedGunnerWeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/player/WeaponLauncher.h"
#include "game/stage/StageStatus.h"

void VxFixedGunnerWeaponController::bind(engine::ClassInfo<VxFixedGunnerWeaponController>& c) {
    c.inherits<CommonEnemyBehaviour>()
        .field("WeaponLists", &VxFixedGunnerWeaponController::WeaponLists)
        .field("CurrentWeapon", &VxFixedGunnerWeaponController::CurrentWeapon)
        .field("particles", &VxFixedGunnerWeaponController::particles)
        .method("DoAttack", &VxFixedGunnerWeaponController::DoAttack)
        .method("shootViaMachine", &VxFixedGunnerWeaponController::shootViaMachine)
        .method("shootViaRocket", &VxFixedGunnerWeaponController::shootViaRocket)
        .method("machineFire", &VxFixedGunnerWeaponController::machineFire)
        .method("LaunchWeapon", &VxFixedGunnerWeaponController::LaunchWeapon)
        .method("tankRocket", &VxFixedGunnerWeaponController::tankRocket)
        .method("DiedAtBase", &VxFixedGunnerWeaponController::DiedAtBase)
        .method("gotHitAtBase", &VxFixedGunnerWeaponController::gotHitAtBase);
}

void VxFixedGunnerWeaponController::start() {
    invoke("DoAttack", 3);
}

// ---- firing ----

void VxFixedGunnerWeaponController::DoAttack() {
    // Counted from DoAttack, itself 3 s after start: with a delayTime of 1 the first machine tick
    // falls at 4 s and the first rocket tick at 7 s.
    invokeRepeating("shootViaMachine", delayTime, attackTime);
    // The interval is drawn once, when the timer is set up, and not again for each rocket.
    invokeRepeating("shootViaRocket", delayTime + 3,
                    static_cast<float>(engine::Random::range(7, 9)));
}

void VxFixedGunnerWeaponController::shootViaMachine() {
    if (gameOver) {
        cancelInvoke("shootViaMachine");
        cancelInvoke("shootViaRocket");
    }
    if (inPlay()) machineFire();
}

void VxFixedGunnerWeaponController::shootViaRocket() {
    if (inPlay()) tankRocket();
}

// Its timers start when the stage's organiser wakes, seconds before the briefing is tapped:
// it holds fire until play runs, and after the stage has ended.
bool VxFixedGunnerWeaponController::inPlay() const {
    StageStatus* sc = scene();
    return sc && sc->inPlay();
}

void VxFixedGunnerWeaponController::machineFire() {
    if (WeaponLists.empty()) return;
    // Any entry can be drawn, the heavy gun at 1 included.
    CurrentWeapon = engine::Random::range(0, static_cast<int>(WeaponLists.size()));
    LaunchWeapon(CurrentWeapon);
}

void VxFixedGunnerWeaponController::tankRocket() {
    CurrentWeapon = 1;
    LaunchWeapon(CurrentWeapon);
}

void VxFixedGunnerWeaponController::LaunchWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(WeaponLists.size()) || !WeaponLists[index]) return;
    WeaponLists[index]->Shoot(damage);
}

// ---- every frame ----

void VxFixedGunnerWeaponController::update() {
    StageStatus* sc = scene();
    if (!sc) return;
    // The gameOver test lets the cancelling run once, not in each frame after the end.
    if (sc->ended() && !gameOver) {
        gameOver = true;
        cancelInvoke("findTarget");
        cancelInvoke("shootViaMachine");
        cancelInvoke("shootViaRocket");
    }
    if (sc->alerted() && sc->inPlay()) turnToPlayer();
}

void VxFixedGunnerWeaponController::turnToPlayer() {
    engine::GameObject* p = CurrentPlayer::object();
    if (!p) return;
    engine::Vec3 to = p->transform()->position() - transform()->position();
    // lookRotation needs a direction, and there is none when both positions coincide.
    if (glm::length(to) < 1e-6f) return;
    engine::Quat look = engine::math::lookRotation(to);
    // Each call closes 8 percent of the remaining angle: from 90 degrees off, 7.2 first and then
    // about 6.6.
    transform()->setRotation(engine::math::slerp(transform()->rotation(), look, 0.08f));
    engine::Vec3 e = transform()->localEulerAngles();
    // Pitch and roll are dropped so the emplacement does not tip toward a player who is higher or
    // lower.
    transform()->setLocalEulerAngles({0, e.y, 0});
    // tankRocket sets 1 without looking at the list, so the index may lie past its end.
    if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) return;
    if (!WeaponLists[CurrentWeapon]) return;
    // The gun keeps only its roll against the emplacement: it points along its forward.
    engine::Transform* gun = WeaponLists[CurrentWeapon]->transform();
    gun->setRotation(engine::math::slerp(gun->rotation(), look, 0.08f));
    engine::Vec3 g = gun->localEulerAngles();
    gun->setLocalEulerAngles({0, 0, g.z});
}

// ---- death ----

void VxFixedGunnerWeaponController::DiedAtBase() {
    if (StageStatus* sc = scene()) sc->countKill(KillKind::Special, 0);
    // A hit inside the first 3 s would otherwise have its timers start after it was destroyed.
    cancelInvoke("DoAttack");
    cancelInvoke("shootViaMachine");
    cancelInvoke("shootViaRocket");
    if (!particles.empty() && particles[0]) particles[0]->setActive(true);
}

StageStatus* VxFixedGunnerWeaponController::scene() const {
    return runningStage();
}
