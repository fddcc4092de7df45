/*
 * Turns one projectile's first accepted contact, or the end of its fuse, into damage and then
 * removes it. start takes the catalogue's damage and pairs off the owner's collider;
 * onCollisionEnter sorts the struck object by tag or component and passes it to the hit methods,
 * and Active ends the flight with an effect and, for explosives, a timed blast. contacted_ lets
 * one contact count and activated_ one activation, whichever of contact and fuse comes first.
 * Enemies and animals take DamageForVxCharacter from gun shots, plain targets the base class's
 * Damage.
 */
#include "game/weapons/Damage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/data/GameController.h"
#include "game/data/WeaponManagerStore.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/AnimalPartDetector.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/ObstacleExplosion.h"
#include "game/weapons/ProjectileHits.h"

namespace {

bool isGunShot(BulletType t) {
    return t == BulletType::Pistol || t == BulletType::MachineGun || t == BulletType::Sniper ||
           t == BulletType::ShotGun;
}

// The current damage level of a catalogue gun as a whole number (halves to even); -1 when the
// catalogue does not have it.
int upgradedDamage(WeaponManagerStore& store, int gunId) {
    GunModel* gun = store.GetGunModelWithId(gunId);
    UpgradeItem* item = gun ? gun->GetDamageItem() : nullptr;
    if (!item) return -1;
    // In the default rounding mode 22.5 becomes 22 and 23.5 becomes 24.
    return int(std::nearbyint(item->GetCurrentItemValues()));
}

void setCollider(engine::GameObject* go, bool on) {
    if (auto* c = go->getComponent<engine::Collider>()) c->setEnabled(on);
}

}  // namespace

void Damage::bind(engine::ClassInfo<Damage>& c) {
    c.inherits<DamageBase>()
        .field("Explosive", &Damage::Explosive)
        .field("ExplosionRadius", &Damage::ExplosionRadius)
        .field("ExplosionForce", &Damage::ExplosionForce)
        .field("HitedActive", &Damage::HitedActive)
        .field("TimeActive", &Damage::TimeActive)
        .field("isEnemyBullet", &Damage::isEnemyBullet)
        .field("isRocket", &Damage::isRocket)
        .field("damageFromBullet", &Damage::damageFromBullet)
        .field("DamageForVxCharacter", &Damage::DamageForVxCharacter)
        .field("bulletType", &Damage::bulletType)
        .method("Active", &Damage::Active);
}

// Owner has to be set before this runs, as ignoreOwner is called just once, here. The fuse also
// counts from this moment.
void Damage::start() {
    applyGunUpgrades();
    ignoreOwner();
    timetemp = engine::Time::time();
}

// -1 means that the catalogue has no say and the caller keeps its own value. The lookup comes in
// as a function, so enemyHit can work the figures out without a projectile or a store.
int Damage::catalogueDamage(BulletType type, const std::function<int(int)>& gunDamage) {
    switch (type) {
        case BulletType::Sniper:
        case BulletType::RPG:
        case BulletType::Gernade:
            return 100;
        case BulletType::Pistol:
        case BulletType::MachineGun:
            return gunDamage(1);
        case BulletType::ShotGun:
            return gunDamage(2);
        default:
            return -1;
    }
}

// The kind is tested before the catalogue, so an RPG gives 0 here although catalogueDamage has 100
// for it. A Pistol with own 20 gives 35 when gunDamage(1) returns 35, and 20 when it returns -1.
// hitEnemyOrAnimal makes the same choice for real hits, so the two must change together.
float Damage::enemyHit(BulletType type, int own, const std::function<int(int)>& gunDamage) {
    if (type == BulletType::None) return 5;
    if (!isGunShot(type)) return 0;
    const int value = catalogueDamage(type, gunDamage);
    return float(value >= 0 ? value : own);
}

void Damage::applyGunUpgrades() {
    WeaponManagerStore* store = GameController::Instance()->weaponManager.get();
    if (!store) return;
    const int value =
        catalogueDamage(bulletType, [store](int id) { return upgradedDamage(*store, id); });
    if (value >= 0) DamageForVxCharacter = value;
}

void Damage::update() {
    if (!HitedActive && engine::Time::time() >= timetemp + TimeActive) Active();
}

void Damage::Active() {
    // update calls this again on each frame while a fused blast is still running, and an RPG's
    // contact can call it twice; the flag makes the later calls do nothing.
    if (activated_) return;
    activated_ = true;
    gameObject()->setTag("Untagged");
    spawnEffect();
    if (bulletType == BulletType::RPG) gameObject()->sendMessage("Kill");
    // The blast is a coroutine of this object, so the object must live until the sweep ends, and
    // explosion removes it itself.
    if (Explosive) {
        startCoroutine(explosion(), "explosion");
    } else {
        engine::destroy(gameObject());
    }
}

engine::Routine Damage::explosion() {
    const engine::Vec3 centre = gameObject()->transform()->position();
    auto colliders = ProjectileHits::collidersAround(centre, ExplosionRadius);
    engine::Log::info("hit lengt " + std::to_string(colliders.size()));
    for (auto& ref : colliders) {
        engine::Collider* c = ref.get();
        // The sweep can span several frames, so a collider found at the start may be gone when its
        // turn comes. Each enemy collider handled costs 0.03 s: ten of them spread the blast over
        // about 0.3 s.
        if (!c) continue;
        engine::GameObject* root = ProjectileHits::rootOf(c->gameObject());
        if (!root->compareTag("Enemy")) continue;
        if (auto* enemy = root->getComponent<CommonEnemyBehaviour>()) {
            enemy->ApplyDamage(200, "normal", 0.25f, true);
        }
        // Read again from ref, because ApplyDamage may have removed what c points to.
        ProjectileHits::push(ref.get(), 200, centre, ExplosionRadius, 3);
        co_await engine::seconds(0.03f);
    }
    co_await engine::nextFrame();
    engine::destroy(gameObject(), 0.1f);
}

void Damage::onCollisionEnter(const engine::Collision& collision) {
    if (activated_ || contacted_ || !collision.gameObject) return;
    engine::GameObject* other = collision.gameObject;
    // Copied before Active, which sets the tag to Untagged and would spoil the comparison with the
    // other object's tag below.
    const std::string ownTag = gameObject()->tag();
    // These two go off on first contact with anything, ahead of the filter below that lets other
    // projectiles fly on.
    const bool early = bulletType == BulletType::RPG || bulletType == BulletType::Gernade;
    if (early) {
        engine::Log::info("oncollided");
        Active();
    }
    // A contact that is ignored leaves the projectile flying (or resting, for a fuse) with
    // its collider, so it can still hit and still ends.
    if (!HitedActive || other->compareTag("Particle") || other->tag() == ownTag) {
        if (early) setCollider(gameObject(), false);
        return;
    }
    contacted_ = true;
    setCollider(gameObject(), false);

    bool playerHandled = false;
    if (!isEnemyBullet) {
        if (other->tag() == targetTag(0)) {
            hitEnemyOrAnimal(other);
        } else if (other->tag() == targetTag(2)) {
            if (auto* obstacle = other->getComponent<ObstacleExplosion>()) {
                obstacle->setDamage(isRocket ? 300.f : 50.f);
            }
        } else {
            // No tag matched, so the struck object is tried as a hit zone, which is known by its
            // PartDetector.
            hitEnemyZone(other);
        }
        NormalDamage(collision);
    } else if (other->compareTag("Player") && ProjectileHits::isCurrentPlayer(other)) {
        hitPlayer(other);
        playerHandled = true;
    }
    if (bulletType == BulletType::Gernade && other->compareTag("Player") && !playerHandled) {
        setCollider(gameObject(), true);
        return;
    }
    if (!isEnemyBullet && !isRocket) hitAnimalZone(other);
    Active();
}

void Damage::hitEnemyOrAnimal(engine::GameObject* other) {
    CommonEnemyBehaviour* enemy = ProjectileHits::enemyAtRoot(other);
    AnimalController* animal = ProjectileHits::animalAtRoot(other);
    if (isRocket) return;
    engine::Log::info(" collision inside");
    if (isGunShot(bulletType)) {
        if (enemy) enemy->ApplyDamage(float(DamageForVxCharacter), "normal", 0.3f, true);
        if (animal) animal->ApplyDamage(float(DamageForVxCharacter), "body");
    } else if (bulletType == BulletType::None) {
        if (enemy) enemy->ApplyDamage(5, "normal", 0.3f, true);
    }
    engine::Log::info(" collision after");
}

// A round on an enemy's hit zone (his head) hurts him through it, with the zone's part name, as
// a hit on his body does through his root.
void Damage::hitEnemyZone(engine::GameObject* other) {
    auto* zone = other->getComponent<PartDetector>();
    if (!zone || isRocket) return;
    if (isGunShot(bulletType)) {
        zone->ApplyDamage(float(DamageForVxCharacter));
    } else if (bulletType == BulletType::None) {
        zone->ApplyDamage(5);
    }
}

void Damage::hitAnimalZone(engine::GameObject* other) {
    auto* zone = other->getComponent<AnimalPartDetector>();
    if (!zone) return;
    if (isGunShot(bulletType)) {
        zone->ApplyDamage(float(DamageForVxCharacter));
    } else if (bulletType == BulletType::None) {
        zone->ApplyDamage(5);
    }
}

void Damage::hitPlayer(engine::GameObject* other) {
    PlayerHealth* health = ProjectileHits::playerHealth(other);
    if (!health) return;
    if (bulletType == BulletType::None) {
        // The qualifier is needed: inside this class the bare name Damage means the class itself,
        // not the inherited number.
        health->DamagePlayer(DamageBase::Damage, false);
    } else if (bulletType == BulletType::EnemyTankBullet) {
        health->DamagePlayer(0.3f, false);
    }
}

void Damage::NormalDamage(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (auto* target = collision.gameObject->getComponent<DamageManager>()) {
        target->ApplyDamage(DamageBase::Damage);
    }
}
