/*
 * Fires pooled projectiles from a launcher and keeps its ammunition, target lock and lock-on
 * markers up to date. Shoot checks ammunition and timing, then produces the muzzle flash,
 * projectiles, shell and sound; each projectile is placed, aimed and given its owner, target and
 * damage before it is activated. Every frame update slows the spinning part, searches for a target
 * and runs the reload, and lateUpdate rebuilds the markers from the result. The target found by
 * seek is what the next projectile receives, and Unlock both clears it and restarts the locking
 * delay.
 */
#include "game/player/WeaponLauncher.h"

#include "engine/core/RefField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/data/GameController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/LaunchedDamage.h"
#include "game/player/WeaponController.h"
#include "game/stage/GameManager1.h"
#include "game/stage/ObjectPool.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void WeaponLauncher::bind(engine::ClassInfo<WeaponLauncher>& c) {
    c.inherits<WeaponBase>();
    c.field("MissileOuter", &WeaponLauncher::MissileOuter)
        .field("Missile", &WeaponLauncher::Missile)
        .field("FireRate", &WeaponLauncher::FireRate)
        .field("Spread", &WeaponLauncher::Spread)
        .field("ForceShoot", &WeaponLauncher::ForceShoot)
        .field("NumBullet", &WeaponLauncher::NumBullet)
        .field("Ammo", &WeaponLauncher::Ammo)
        .field("AmmoMax", &WeaponLauncher::AmmoMax)
        .field("InfinityAmmo", &WeaponLauncher::InfinityAmmo)
        .field("ReloadTime", &WeaponLauncher::ReloadTime)
        .field("ShowHUD", &WeaponLauncher::ShowHUD)
        .field("TargetLockOnTexture", &WeaponLauncher::TargetLockOnTexture)
        .field("TargetLockedTexture", &WeaponLauncher::TargetLockedTexture)
        .field("DistanceLock", &WeaponLauncher::DistanceLock)
        .field("TimeToLock", &WeaponLauncher::TimeToLock)
        .field("AimDirection", &WeaponLauncher::AimDirection)
        .field("Seeker", &WeaponLauncher::Seeker)
        .field("Shell", &WeaponLauncher::Shell)
        .field("ShellLifeTime", &WeaponLauncher::ShellLifeTime)
        .field("ShellOuter", &WeaponLauncher::ShellOuter)
        .field("ShellOutForce", &WeaponLauncher::ShellOutForce)
        .field("Muzzle", &WeaponLauncher::Muzzle)
        .field("MuzzleLifeTime", &WeaponLauncher::MuzzleLifeTime)
        .field("SoundGun", &WeaponLauncher::SoundGun)
        .field("SoundReloading", &WeaponLauncher::SoundReloading)
        .field("SoundReloaded", &WeaponLauncher::SoundReloaded)
        .field("aim", &WeaponLauncher::aim)
        .field("cam", &WeaponLauncher::cam)
        .field("canaim", &WeaponLauncher::canaim)
        .field("isDestructionWeapon", &WeaponLauncher::isDestructionWeapon)
        .field("bulletName", &WeaponLauncher::bulletName)
        .method("Shoot", &WeaponLauncher::Shoot)
        .method("Unlock", &WeaponLauncher::Unlock);
}

void WeaponLauncher::start() {
    // Without an assigned Owner the top object of the hierarchy counts as the shooter, which
    // matters for inherited velocity and for ignoring its own colliders when aiming.
    if (!Owner) Owner = transform()->root()->gameObject();
    audio = gameObject()->getComponent<engine::AudioSource>();
    if (!audio) audio = gameObject()->addComponent<engine::AudioSource>();
    if (isDestructionWeapon) playerTransform = GetCurrentPlayerTransform();
}

// Gives null when there is no registry or no current controller, but it needs the GameController
// instance to exist.
Transform* WeaponLauncher::GetCurrentPlayerTransform() const {
    AllGameControllers* registry = GameController::Instance()->refAllController.get();
    WeaponController* current = registry ? registry->getCurrentController() : nullptr;
    return current ? current->transform() : nullptr;
}

// Enemies aim at the controller's aim point when it has one (its feet are often behind cover).
Vec3 WeaponLauncher::playerAimPoint(const Transform& player) const {
    AllGameControllers* registry = GameController::Instance()->refAllController.get();
    WeaponController* current = registry ? registry->getCurrentController() : nullptr;
    if (current && current->targetPoint) return current->targetPoint->position();
    return player.position();
}

void WeaponLauncher::Unlock() {
    // seek measures TimeToLock from this moment, so losing a target also delays the next lock:
    // with TimeToLock 2, an Unlock at 10 s allows a new lock after 12 s.
    timetolockcount = engine::Time::time();
    target = nullptr;
}

// ---- the shot ----

bool WeaponLauncher::canShoot() const {
    // Has to stay the same test as the one in Shoot, because WeaponController::canLaunch reports
    // this answer as whether a shot would happen.
    return (InfinityAmmo || Ammo >= 1) && engine::Time::time() > nextFireTime + FireRate;
}

void WeaponLauncher::Shoot(float damage) {
    if (InfinityAmmo) {
        // With InfinityAmmo the count goes to 1 and back to 0 on each shot. reload then sees an
        // empty magazine, but this reset lets the next shot through regardless.
        Ammo = 1;
    } else if (Ammo < 1) {
        return;
    }
    float now = engine::Time::time();
    if (!(now > nextFireTime + FireRate)) return;
    nextFireTime = now;
    torqueTemp = TorqueSpeedAxis;
    Ammo -= 1;

    // Read before the counter advances, so the flash appears at the barrel the counter pointed to
    // when the shot began.
    Transform* origin = currentOrigin();
    if (!MissileOuter.empty()) currentOuter = (currentOuter + 1) % int(MissileOuter.size());
    if (Muzzle) showMuzzle(origin);
    if (Missile) {
        for (int i = 0; i < NumBullet; ++i) launchProjectile(damage);
    }
    if (Shell) ejectShell();
    playShotSound();
    // nextFireTime ends up one FireRate after the shot, and the test above adds another. With
    // FireRate 0.5, a shot at 10 s stores 10.5 and the next one needs a time past 11.
    nextFireTime += FireRate;
}

Transform* WeaponLauncher::currentOrigin() const {
    if (MissileOuter.empty()) return transform();
    // The modulo keeps the index valid even if the barrel list has become shorter than the
    // counter.
    size_t at = size_t(currentOuter) % MissileOuter.size();
    Transform* outer = MissileOuter[at].get();
    return outer ? outer : transform();
}

void WeaponLauncher::showMuzzle(Transform* origin) {
    GameObject* flash =
        engine::instantiate(Muzzle, origin->position(), origin->rotation(), transform());
    if (!flash) return;
    engine::destroy(flash, MuzzleLifeTime);
    if (MissileOuter.empty()) return;
    // currentOrigin falls back to the launcher when the slot is empty, and the flash is already
    // its child, so only a real barrel calls for a new parent.
    if (Transform* next = currentOrigin(); next != transform()) {
        flash->transform()->setParent(next, true);
    }
}

void WeaponLauncher::launchProjectile(float damage) {
    // The offset is added to a direction, so dividing by 100 keeps it small: a Spread of 5 shifts
    // x by at most 0.05, about 3 degrees on a unit vector.
    Vec3 spread = Vec3(engine::Random::range(-Spread, Spread), engine::Random::range(-Spread, 1.f),
                       engine::Random::range(-Spread, Spread)) /
                  100.f;
    ObjectPool* pool = ObjectPool::instance();
    GameObject* projectile = pool ? pool->GetObjectForType(bulletName, false) : nullptr;
    // A pool that is missing or has nothing to give costs only this projectile; the ammunition and
    // the firing delay were already spent in Shoot.
    if (!projectile) {
        engine::Log::warning("WeaponLauncher :: Shoot : no pooled projectile \"" + bulletName +
                             "\"");
        return;
    }
    // Every projectile leaves the first barrel mouth, whichever one flashed.
    Transform* first = MissileOuter.empty() ? nullptr : MissileOuter.front().get();
    projectile->transform()->setPosition((first ? first : transform())->position());
    // Cleared after the move, so a reused projectile does not draw a streak from where it last
    // was.
    if (auto* trail = projectile->getComponent<engine::TrailRenderer>()) trail->clear();
    aimProjectile(projectile, spread);
    handOver(projectile, damage);
    // Activation waits until position, direction, owner, target and damage are set, so code that
    // runs on activation finds this shot's values and not those of the previous use.
    projectile->setActive(true);
    if (!RigidbodyProjectile) return;
    auto* body = projectile->getComponent<engine::Rigidbody>();
    if (!body) return;
    if (GameObject* owner = Owner.get()) {
        if (auto* ownerBody = owner->getComponent<engine::Rigidbody>()) {
            // Starts from the owner's velocity so that the launch force adds to the motion of a
            // moving shooter.
            body->setVelocity(ownerBody->velocity());
        }
    }
    body->addForce(projectile->transform()->forward() * ForceShoot);
}

// Picks the direction from three sources: the current player for a destruction weapon, the point
// under the crosshair when aiming is on, and otherwise the launcher's forward. Spread applies to
// the first and last; a crosshair hit is followed exactly.
void WeaponLauncher::aimProjectile(GameObject* projectile, const Vec3& spread) {
    Transform* t = projectile->transform();
    Vec3 direction = transform()->forward() + spread;
    if (isDestructionWeapon) {
        // Looked up again for each projectile because the current controller can change between
        // shots. Without one, the launcher's forward plus spread is used.
        playerTransform = GetCurrentPlayerTransform();
        if (Transform* player = playerTransform.get()) {
            direction =
                engine::math::normalizeSafe(playerAimPoint(*player) - t->position()) + spread;
        }
        t->setForward(direction);
        return;
    }
    if (canaim && aim) {
        engine::Camera* view = engine::Camera::main();
        if (view) {
            // The crosshair lives on an overlay canvas: its position is in screen pixels.
            Vec3 screen = aim->transform()->position();
            engine::Ray ray = view->screenPointToRay(engine::Vec2(screen.x, screen.y));
            // The camera may sit inside the gunner's own colliders (the mounted gun's hit box):
            // aimed at those, the rounds would turn back into the gun, so they are passed over.
            Transform* own = (Owner ? Owner->transform() : transform())->root();
            for (const engine::RaycastHit& hit :
                 engine::Physics::raycastAll(ray.origin, ray.direction)) {
                // The first hit outside the shooter's own hierarchy decides the aim, so the result
                // depends on the order in which raycastAll lists its hits. If nothing remains, the
                // shot goes along the launcher's forward.
                if (hit.transform && hit.transform->root() == own) continue;
                // Aims from the projectile's position, not the camera's, so its path meets the ray
                // at the hit point even though the two start apart.
                t->setForward(hit.point - t->position());
                return;
            }
        }
    }
    t->setForward(direction);
}

void WeaponLauncher::handOver(GameObject* projectile, float damage) {
    auto* carrier = projectile->getComponent<LaunchedDamage>();
    if (carrier) carrier->setShooter(Owner.get());
    if (auto* mover = projectile->getComponent<WeaponBase>()) {
        mover->Owner = Owner;
        // Written even when nothing is locked, so a reused projectile does not keep the target of
        // its previous flight.
        mover->Target = target;
    }
    // Zero means no override: WeaponController fires with 0, and the damage the carrier already
    // has stays in force.
    if (damage > 0) {
        if (carrier) carrier->setLaunchDamage(damage);
    }
}

void WeaponLauncher::ejectShell() {
    // The shell ports follow the barrel counter; a shorter list falls back to the launcher.
    Transform* port = transform();
    // For example, with four barrels and two ports, a counter of 3 drops the shell from the
    // launcher itself.
    if (!ShellOuter.empty() && currentOuter < int(ShellOuter.size())) {
        if (Transform* p = ShellOuter[size_t(currentOuter)].get()) port = p;
    }
    GameObject* shell = engine::instantiate(Shell, port->position(), engine::Random::rotation());
    if (!shell) return;
    engine::destroy(shell, ShellLifeTime);
    if (auto* body = shell->getComponent<engine::Rigidbody>()) {
        body->addForce(port->forward() * float(ShellOutForce));
    }
}

void WeaponLauncher::playShotSound() {
    if (SoundGun.empty() || !audio) return;
    audio->playOneShot(engine::Random::pick(SoundGun));
}

// ---- every frame ----

void WeaponLauncher::update() {
    // reload comes after seek, so a magazine found empty drops the lock within the same frame,
    // even one that seek has just made.
    spin();
    if (Seeker) seek();
    reload();
}

void WeaponLauncher::spin() {
    if (!TorqueObject) return;
    float dt = engine::Time::deltaTime();
    TorqueObject->transform()->rotate(torqueTemp * dt);
    // Shoot sets the full speed and this lets it die away: at 0.02 s frames it loses 2% each time
    // and is down to roughly 37% after a second.
    torqueTemp = engine::math::lerp(torqueTemp, Vec3(0), dt);
}

bool WeaponLauncher::inLockCone(Transform* t) const {
    Vec3 to = engine::math::normalizeSafe(t->position() - transform()->position());
    // AimDirection is the cosine of the widest angle off forward: 0.8 accepts targets up to about
    // 37 degrees away, and a larger value narrows the cone.
    return glm::dot(transform()->forward(), to) >= AimDirection;
}

// Shared by seek and drawMarkers, so whatever is marked as lockable passes the same cone and
// distance test as a real lock.
std::vector<GameObject*> WeaponLauncher::lockCandidates(const std::string& tag) const {
    std::vector<GameObject*> found;
    Vec3 here = transform()->position();
    for (GameObject* go : GameObject::findGameObjectsWithTag(tag)) {
        Transform* t = go->transform();
        if (inLockCone(t) && glm::distance(t->position(), here) < DistanceLock) found.push_back(go);
    }
    return found;
}

void WeaponLauncher::seek() {
    float now = engine::Time::time();
    Vec3 here = transform()->position();
    for (const std::string& tag : TargetTag) {
        // The comparison restarts for each tag, so with several tags the last one that has a
        // candidate decides the target, even if an earlier tag had something nearer.
        float nearest = 2147483648.f;
        // Once the delay is over the search runs every frame, so the lock can pass to a nearer
        // object without an Unlock.
        if (!(timetolockcount + TimeToLock < now)) continue;
        for (GameObject* go : lockCandidates(tag)) {
            float d = glm::distance(go->transform()->position(), here);
            if (d < nearest) {
                nearest = d;
                target = go;
            }
        }
    }
    if (GameObject* locked = target.get()) {
        Transform* t = locked->transform();
        float d = glm::distance(t->position(), here);
        Vec3 to = engine::math::normalizeSafe(t->position() - here);
        // A target that leaves range or the cone is dropped here even if the search above found no
        // replacement.
        if (d > DistanceLock || glm::dot(transform()->forward(), to) <= AimDirection) Unlock();
    }
}

void WeaponLauncher::playReloadClip(const engine::AudioClipRef& clip) {
    // Reload sounds obey the mute flag, and an unassigned clip is simply skipped.
    if (clip && audio && !GameManager1::isSoundMute) audio->playOneShot(clip);
}

void WeaponLauncher::reload() {
    float now = engine::Time::time();
    // A reload begins only with an empty magazine; a partly used one is not topped up. Reloading
    // keeps the start from repeating while Ammo is still 0.
    if (!Reloading && Ammo <= 0) {
        Unlock();
        Reloading = true;
        reloadTimeTemp = now;
        playReloadClip(SoundReloading);
    }
    if (!Reloading) return;
    // The share of the reload still to go, falling from 1 towards 0: one second into a 4 second
    // reload it is 0.75. A ReloadTime of 0 avoids the division and finishes in this same call.
    ReloadingProcess = ReloadTime > 0 ? (reloadTimeTemp + ReloadTime - now) / ReloadTime : 0;
    if (now >= reloadTimeTemp + ReloadTime) {
        Reloading = false;
        playReloadClip(SoundReloaded);
        // Ammo stays at 0 until this point, which is what blocks Shoot during a reload unless
        // InfinityAmmo is set.
        Ammo = AmmoMax;
    }
}

// ---- lock-on markers ----

void WeaponLauncher::lateUpdate() {
    // Runs after update, so the markers show the lock as this frame's seek and reload left it.
    drawMarkers();
}

void WeaponLauncher::drawMarkers() {
    // Emptied before the Seeker test, so switching Seeker off also removes the old markers.
    markers.clear();
    if (!Seeker) return;
    if (GameObject* locked = target.get()) DrawTargetLockon(locked->transform(), true);
    for (const std::string& tag : TargetTag) {
        // Candidates are marked even while the locking delay is still running. The locked target
        // is normally among them and so gets this marker as well.
        for (GameObject* go : lockCandidates(tag)) DrawTargetLockon(go->transform(), false);
    }
}

void WeaponLauncher::DrawTargetLockon(Transform* aimTarget, bool locked) {
    engine::Camera* view = engine::Camera::main();
    if (!ShowHUD || !view || !aimTarget) return;
    Vec3 to = engine::math::normalizeSafe(aimTarget->position() - view->transform()->position());
    // A cosine of 0.5 is 60 degrees, so targets further off the view direction, including those
    // behind the camera, get no marker.
    if (glm::dot(view->transform()->forward(), to) <= 0.5f) return;
    Vec3 screen = view->worldToScreenPoint(aimTarget->position());
    float screenHeight = float(view->pixelHeight());
    LockMarker marker;
    marker.locked = locked;
    marker.texture = locked ? TargetLockedTexture : TargetLockOnTexture;
    if (marker.texture) {
        int w = marker.texture->width(), h = marker.texture->height();
        marker.x = screen.x - float(w / 2);
        // Screen points count y from the bottom and markers from the top, and half the texture is
        // taken off to centre it: at height 720, a point at y 500 with a 32 pixel texture gives
        // 204.
        marker.y = screenHeight - screen.y - float(h / 2);
        marker.w = float(w);
        marker.h = float(h);
    }
    if (locked) {
        // The conversion cuts off the fraction, so 12.9 is shown as 12m.
        int metres = int(glm::distance(transform()->position(), aimTarget->position()));
        marker.label = aimTarget->gameObject()->name() + " " + std::to_string(metres) + "m.";
        marker.labelX = screen.x + 40;
        marker.labelY = screenHeight - screen.y;
    }
    // A locked target keeps its marker without a texture because the label is still worth showing;
    // an unlocked one would have nothing to draw.
    if (marker.texture || locked) markers.push_back(marker);
}
