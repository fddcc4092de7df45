/*
 * Carries one bullet from being shown to going back: onEnable starts the 4 s limit, the first
 * contact decides what is hurt, and resendToPool ends the use. A player's explosive round goes
 * straight to its blast; any other round may leave a mark and, while HitedActive is set, hands
 * direct damage to what it struck and is returned at once. The blast is a coroutine on the bullet
 * itself, so the object stays out with its mesh hidden until the sweep is over. isCollided ties
 * these steps together and is cleared both on showing and on return.
 */
#include "game/weapons/Damage_Tps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/player/PlayerHealth.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/ObstacleExplosion.h"
#include "game/weapons/ProjectileHits.h"

namespace {

// The kinds whose direct hit carries the launcher's Damage. A new gun kind has to be listed here,
// or playerBulletHit takes nothing off an enemy's body for it.
bool isGunShot(BulletType t) {
    switch (t) {
        case BulletType::Pistol:
        case BulletType::MachineGun:
        case BulletType::Sniper:
        case BulletType::ShotGun:
        case BulletType::tps_Pistol:
        case BulletType::tps_ak47:
        case BulletType::tps_machineGun:
            return true;
        default:
            return false;
    }
}

void setMeshShown(engine::GameObject* go, bool on) {
    if (auto* mesh = go->getComponent<engine::MeshRenderer>()) mesh->setEnabled(on);
}

// An impact mark from a pool at the contact, turned from the up axis to `toward`, riding on the
// struck object.
void placeMark(const char* pool, const engine::ContactPoint& contact, engine::Vec3 toward,
               engine::GameObject* hit) {
    // With no pool in the stage, or no copy to be had from it, the hit simply goes without a mark.
    ObjectPool* pools = ObjectPool::instance();
    engine::GameObject* mark = pools ? pools->GetObjectForType(pool, false) : nullptr;
    if (!mark) return;
    mark->transform()->setPositionAndRotation(
        contact.point, engine::math::fromToRotation(engine::math::up(), toward));
    if (hit) mark->transform()->setParent(hit->transform(), true);
    mark->setActive(true);
}

}  // namespace

void Damage_Tps::bind(engine::ClassInfo<Damage_Tps>& c) {
    c.inherits<DamageBase>()
        .field("Explosive", &Damage_Tps::Explosive)
        .field("ExplosionRadius", &Damage_Tps::ExplosionRadius)
        .field("ExplosionForce", &Damage_Tps::ExplosionForce)
        .field("HitedActive", &Damage_Tps::HitedActive)
        .field("TimeActive", &Damage_Tps::TimeActive)
        .field("isEnemyBullet", &Damage_Tps::isEnemyBullet)
        .field("DamageForVxCharacter", &Damage_Tps::DamageForVxCharacter)
        .field("bulletType", &Damage_Tps::bulletType)
        .field("isCollided", &Damage_Tps::isCollided)
        .field("isDecalsNeeded", &Damage_Tps::isDecalsNeeded)
        .field("isPooling", &Damage_Tps::isPooling)
        .method("Active", &Damage_Tps::Active)
        .method("resendToPool", &Damage_Tps::resendToPool);
}

// Same split as the enemy branch of playerBulletHit, askable without a bullet: a Sniper round
// carrying 40 gives 40, None gives 5 whatever it carries, RPG gives 0. The 5 is written in both
// places, so a change to one must be made in the other.
float Damage_Tps::enemyHit(BulletType type, float damage) {
    if (isGunShot(type)) return damage;
    return type == BulletType::None ? 5.f : 0.f;
}

// Undoes what the last use left behind: the contact flag, and the mesh that explosion() hid,
// without which a reused bullet would fly unseen.
void Damage_Tps::onEnable() {
    timetemp = engine::Time::time();
    isCollided = false;
    invoke("resendToPool", kPoolAfter);
    setMeshShown(gameObject(), true);
    // Each use may come from another launcher: the owner set before the bullet was shown.
    ignoreOwner();
}

// Drops the pending timed return, which would otherwise fire during the next use and take the
// bullet away early. A non-pooling bullet does not outlive being hidden.
void Damage_Tps::onDisable() {
    cancelInvoke("resendToPool");
    if (!isPooling) engine::destroy(gameObject());
}

void Damage_Tps::resendToPool() {
    if (!isPooling) {
        engine::destroy(gameObject());
        return;
    }
    // giveBack leaves the object switched off, which runs onDisable and cancels the 4 s timer; the
    // speed, spin and trail are then cleared so that the next launch does not inherit them.
    engine::GameObject* go = gameObject();
    ProjectileHits::giveBack(go);
    if (auto* body = go->getComponent<engine::Rigidbody>()) {
        body->setVelocity(engine::Vec3(0));
        body->setAngularVelocity(engine::Vec3(0));
    }
    if (auto* trail = go->getComponent<engine::TrailRenderer>()) trail->clear();
    isCollided = false;
    go->transform()->setPosition(engine::Vec3(0));
}

void Damage_Tps::onCollisionEnter(const engine::Collision& collision) {
    // One contact per use: a bullet touching two colliders hurts only the first. A contact without
    // an object does not use it up.
    if (isCollided || !collision.gameObject) return;
    isCollided = true;
    engine::GameObject* other = collision.gameObject;
    // A player's explosive round deals no direct damage and leaves no pooled mark; everything
    // comes from the blast. Touching the player does not set it off.
    if (Explosive && !isEnemyBullet) {
        if (!other->compareTag("Player")) Active();
        return;
    }
    if (isDecalsNeeded) impactMarks(collision);
    if (!HitedActive) return;
    // Particles and objects with the bullet's own tag end the flight without taking damage.
    if (other->compareTag("Particle") || other->tag() == gameObject()->tag()) {
        resendToPool();
        return;
    }
    // Damage goes out before the bullet is given back. Explosive player rounds have already left
    // above, so Active() here takes its plain branch: effect, then pool.
    if (!isEnemyBullet) {
        playerBulletHit(other);
        NormalDamage(collision);
        Active();
    } else {
        enemyBulletHit(other);
        resendToPool();
    }
}

void Damage_Tps::impactMarks(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    // A hit box or an object with the first target tag gets the enemy mark here, unless it is
    // tagged Player. Everything else goes through ApplyEffect, which picks the mark by tag, and
    // also spawns the bullet's own effect.
    const bool zone = other->getComponent<PartDetector>() != nullptr;
    const bool enemyTag = other->tag() == targetTag(0);
    if ((!zone && !enemyTag) || other->compareTag("Player")) {
        ApplyEffect(collision);
        spawnEffect();
    } else if (collision.contactCount() > 0) {
        const engine::ContactPoint& contact = collision.getContact(0);
        // Faces out of the struck surface: the contact normal points toward the bullet.
        placeMark("EnemyHitEffect_Pool", contact, contact.normal, other);
    }
}

void Damage_Tps::ApplyEffect(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    // The count is checked first because getContact(0) needs at least one contact. Ground takes no
    // mark.
    if (!other || other->compareTag("Ground") || collision.contactCount() == 0) return;
    // The player's own boxes (and the body the third-person camera looks over, whose capsule
    // is wider than its model) draw nothing where a round meets them: a mark there would hang
    // in the air.
    for (engine::Transform* t = other->transform(); t; t = t->parent()) {
        if (t->gameObject()->compareTag("Player") ||
            t->gameObject()->compareTag("MachineGunPlayer"))
            return;
    }
    const engine::ContactPoint& contact = collision.getContact(0);
    if (other->compareTag("Enemy")) {
        placeMark("EnemyHitEffect_Pool", contact, contact.normal, other);
    } else {
        placeMark("MetalDecalPool", contact, contact.normal, other);
    }
}

// The branches exclude one another, in this order: the body by its tag, then a hit box, then
// explosive scenery. An enemy and an animal are looked up separately, since either may own the
// struck body; the animal takes DamageForVxCharacter instead of Damage.
void Damage_Tps::playerBulletHit(engine::GameObject* other) {
    if (other->tag() == targetTag(0)) {
        CommonEnemyBehaviour* enemy = ProjectileHits::enemyAtRoot(other);
        AnimalController* animal = ProjectileHits::animalAtRoot(other);
        if (isGunShot(bulletType)) {
            if (enemy) enemy->ApplyDamage(Damage, "normal", 0.3f, true);
            if (animal) animal->ApplyDamage(float(DamageForVxCharacter), "body");
        } else if (bulletType == BulletType::None) {
            if (enemy) enemy->ApplyDamage(5, "normal", 0.3f, true);
        }
    } else if (auto* zone = other->getComponent<PartDetector>()) {
        zone->ApplyDamage(Damage);
    } else if (other->compareTag("ExplosiveObstacles")) {
        if (auto* obstacle = other->getComponent<ObstacleExplosion>()) {
            obstacle->setDamage(bulletType == BulletType::RPG ? 300.f : 50.f);
        }
    }
}

// An object tagged Player counts only if it is the current player, while MachineGunPlayer is
// accepted by tag alone. The health is looked for from the struck object up its parents. Bullet
// kinds not named below take nothing off.
void Damage_Tps::enemyBulletHit(engine::GameObject* other) {
    const bool player = other->compareTag("Player") && ProjectileHits::isCurrentPlayer(other);
    if (!player && !other->compareTag("MachineGunPlayer")) return;
    PlayerHealth* health = ProjectileHits::playerHealth(other);
    if (!health) return;
    if (bulletType == BulletType::MachineGun || bulletType == BulletType::None) {
        health->DamagePlayer1(Damage);
    } else if (bulletType == BulletType::EnemyTankBullet) {
        health->DamagePlayer1(0.3f);
    }
}

// Ends the flight with the effect. A plain bullet goes back at once; an explosive one is returned
// by explosion() after its sweep, because the coroutine needs the object until then.
void Damage_Tps::Active() {
    spawnEffect();
    if (Explosive) {
        startCoroutine(explosion(), "explosion");
    } else {
        resendToPool();
    }
}

engine::Routine Damage_Tps::explosion() {
    engine::Log::info("Vx : Yes");
    setMeshShown(gameObject(), false);
    // Taken once, so the whole sweep measures from the point of impact even though it is spread
    // over several frames.
    const engine::Vec3 centre = gameObject()->transform()->position();
    for (auto& ref : ProjectileHits::collidersAround(centre, ExplosionRadius)) {
        engine::Collider* c = ref.get();
        // The waits below let other code remove colliders that were found at the start, so each
        // reference is tested when its turn comes.
        if (!c) continue;
        engine::GameObject* go = c->gameObject();
        engine::GameObject* root = ProjectileHits::rootOf(go);
        // Enemies are recognised by the tag of their owning object, the other targets by the tag
        // of the collider's own object. The 200 is handed over per collider: an enemy with three
        // in the sphere gets it three times, with 0.03 s after each.
        if (root->compareTag("Enemy")) {
            if (auto* enemy = root->getComponent<CommonEnemyBehaviour>()) {
                enemy->ApplyDamage(200, "normal", 0.25f, true);
            }
            // Read from the reference again, since the damage may have removed the collider; push
            // accepts null.
            ProjectileHits::push(ref.get(), 200, centre, ExplosionRadius, 3);
            co_await engine::seconds(0.03f);
        } else if (go->tag() == targetTag(1) && isEnemyBullet) {
            if (auto* health = root->getComponent<PlayerHealth>()) health->DamagePlayer1(Damage);
        } else if (go->tag() == targetTag(2) && !isEnemyBullet) {
            if (auto* obstacle = go->getComponent<ObstacleExplosion>()) {
                obstacle->setDamage(bulletType == BulletType::RPG ? 800.f : 100.f);
            }
        }
    }
    // Even a sweep that found nothing keeps the bullet out for one more frame.
    co_await engine::nextFrame();
    resendToPool();
}

// Looks only at the struck object itself, not its parents, and comes on top of whatever
// playerBulletHit dealt.
void Damage_Tps::NormalDamage(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (auto* target = collision.gameObject->getComponent<DamageManager>()) {
        target->ApplyDamage(Damage);
    }
}
