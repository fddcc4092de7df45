/*
 * Turns a shot into rays cast from this object's position, and handles each hit in three steps:
 * push the body, deal the damage, place the impact effect. A gun shot repeats the ray
 * projectilecount times with the configured reach and spread, while a melee blow runs the same
 * steps once with its own fixed numbers. Separately, a straight ray after each update decides the
 * aim flags and the crosshair colour that the weapons and the player see.
 */
#include "game/weapons/raycastfire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Image.h"
#include "game/stage/StageStatus.h"
#include "game/weapons/EnemyHits.h"

namespace {
constexpr float kMeleeRange = 3;
constexpr float kMeleeSpread = 0.1f;
constexpr float kMeleeForce = 500;
constexpr float kHitZoneDelay = 0.3f;

engine::GameObject* rootOf(engine::GameObject* go) {
    return EnemyHits::ownerOf(go);
}
}  // namespace

void raycastfire::bind(engine::ClassInfo<raycastfire>& c) {
    c.field("force", &raycastfire::force)
        .field("damage", &raycastfire::damage)
        .field("range", &raycastfire::range)
        .field("mask", &raycastfire::mask)
        .field("projectilecount", &raycastfire::projectilecount)
        .field("inaccuracy", &raycastfire::inaccuracy)
        .field("impactnormal", &raycastfire::impactnormal)
        .field("impactconcrete", &raycastfire::impactconcrete)
        .field("impactwood", &raycastfire::impactwood)
        .field("impactblood", &raycastfire::impactblood)
        .field("impactwater", &raycastfire::impactwater)
        .field("impactmetal", &raycastfire::impactmetal)
        .field("impactglass", &raycastfire::impactglass)
        .field("impactmelee", &raycastfire::impactmelee)
        .field("impactnodecal", &raycastfire::impactnodecal)
        .field("autoFire", &raycastfire::autoFire)
        .field("rayCastFirerAutoFireAim", &raycastfire::rayCastFirerAutoFireAim)
        .field("aim", &raycastfire::aim)
        .field("isAimOnTarget", &raycastfire::isAimOnTarget)
        .field("firstFired", &raycastfire::firstFired)
        .method("fire", &raycastfire::fire)
        .method("firebullet", &raycastfire::firebullet)
        .method("fireMelee", &raycastfire::fireMelee)
        .method("Fired", &raycastfire::Fired)
        .method("AutoFirePressed", &raycastfire::AutoFirePressed);
}

void raycastfire::fire() {
    Fired();
    // Each pass draws its own spread and deals the full damage: 8 projectiles at 50 can add up to
    // 400. A count of zero still raises the alert but casts no ray.
    for (int i = 0; i < projectilecount; ++i) firebullet();
}

// Alerts the stage on the first shot only. The flag goes up even when there is no running stage,
// and nothing in this class lowers it again. Melee blows do not come through here, so they raise
// no alert.
void raycastfire::Fired() {
    if (firstFired) return;
    if (StageStatus* stage = runningStage()) stage->alert();
    firstFired = true;
}

void raycastfire::AutoFirePressed() {
    autoFire = !autoFire;
}

// The two offsets are drawn separately, so the error grows with distance: a spread of 0.1 can put
// a shot up to 5 units off on each axis at 50 units ahead.
engine::Vec3 raycastfire::spreadDirection(float spread) {
    engine::Transform& t = *transform();
    camUp = t.up();
    camRight = t.right();
    float a = engine::Random::range(-spread, spread);
    float b = engine::Random::range(-spread, spread);
    // Not normalised: the spread is a square one unit ahead.
    return t.forward() + a * camUp + b * camRight;
}

void raycastfire::firebullet() {
    engine::Vec3 dir = spreadDirection(inaccuracy);
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(transform()->position(), dir, hit, range, mask)) return;
    push(hit, force);
    dealDamage(hit);
    bulletImpact(hit);
}

void raycastfire::fireMelee() {
    engine::Vec3 dir = spreadDirection(kMeleeSpread);
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(transform()->position(), dir, hit, kMeleeRange, mask)) return;
    push(hit, kMeleeForce);
    dealDamage(hit);
    meleeImpact(hit);
}

// The force follows the firer's forward axis, not the scattered ray. Applying it at the hit point
// makes an off-centre hit spin the body as well as move it.
void raycastfire::push(const engine::RaycastHit& hit, float amount) const {
    if (hit.rigidbody)
        hit.rigidbody->addForceAtPosition(amount * transform()->forward(), hit.point);
}

// Tries the kinds of target in turn and stops at the first that reports the hit as taken, so one
// ray is not charged through two of them. Only the enemy attempt climbs to the owner; the others
// get the struck object itself.
void raycastfire::dealDamage(const engine::RaycastHit& hit) const {
    // A hit box hands the damage on to its enemy with its own part name; the root is not hit twice.
    if (EnemyHits::hitZoneDamage(hit.gameObject, damage)) return;
    if (EnemyHits::enemyDamage(rootOf(hit.gameObject), damage, "normal", kHitZoneDelay, true))
        return;
    if (EnemyHits::specialTargetDamage(hit.gameObject, damage)) return;
    EnemyHits::plainTargetDamage(hit.gameObject, damage);
}

// Picks the effect by the struck object's tag. A tag outside this chain leaves no mark at all, so
// a new surface needs a branch here as well as a template.
void raycastfire::bulletImpact(const engine::RaycastHit& hit) {
    engine::GameObject* go = hit.gameObject;
    const std::string& tag = go->tag();
    if (tag == "Untagged")
        placeImpact(impactnormal, hit, true, true);
    else if (tag == "concrete")
        placeImpact(impactconcrete, hit, true);
    else if (tag == "nodecal")
        placeImpact(impactnodecal, hit, true);
    else if (tag == "metal")
        placeImpact(impactmetal, hit, true);
    else if (tag == "wood")
        placeImpact(impactwood, hit, true);
    else if (tag == "water")
        placeImpact(impactwater, hit, true);
    else if (tag == "glass")
        placeImpact(impactglass, hit, true);
    else if (tag == "flesh") {
        go->sendMessageUpwards("hitvector", hit.point);
        placeImpact(impactblood, hit, false);
    } else if (tag == "ExplosiveObstacles") {
        // The obstacle is damaged after its mark is attached. It is held through a Ref and tested
        // again first, because the raw pointer could not tell whether the object is still there.
        engine::Ref<engine::GameObject> struck(go);
        placeImpact(impactmetal, hit, true);
        if (struck) EnemyHits::obstacleDamage(struck.get(), damage);
    }
}

void raycastfire::meleeImpact(const engine::RaycastHit& hit) {
    if (hit.gameObject->tag() == "flesh")
        placeImpact(impactblood, hit, false);
    else
        placeImpact(impactmelee, hit, true);
}

engine::GameObject* raycastfire::placeImpact(const engine::TemplateRef& t,
                                             const engine::RaycastHit& hit, bool parented,
                                             bool flattenX) {
    // An unset template simply means no effect for that surface.
    if (!t) return nullptr;
    engine::Quat rot = engine::math::fromToRotation(engine::math::up(), hit.normal);
    float turn = float(engine::Random::range(-90, 90));
    // The order matters: the turn is made about the template's own up, which the first rotation
    // then lays along the normal. Swapped, it would turn about the world's up and tilt marks off
    // the walls.
    rot = rot * engine::math::angleAxis(turn, engine::math::up());
    if (flattenX) {
        engine::Vec3 e = engine::math::eulerAngles(rot);
        rot = engine::math::euler(0, e.y, e.z);
    }
    engine::GameObject* copy = engine::instantiate(t, hit.point, rot);
    if (copy && parented && hit.transform) copy->transform()->setParent(hit.transform, true);
    return copy;
}

// Uses the bullets' range and mask but no spread, so an enemy beyond the weapon's reach does not
// count. Either a hit zone whose owner is tagged Enemy passes, or an object tagged Enemy itself
// whose owner is an enemy.
bool raycastfire::onTarget() const {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(transform()->position(), transform()->forward(), hit, range,
                                  mask)) {
        return false;
    }
    engine::GameObject* root = rootOf(hit.gameObject);
    if (EnemyHits::isHitZone(hit.gameObject) && root->tag() == "Enemy") return true;
    return hit.gameObject->tag() == "Enemy" && EnemyHits::isEnemy(root);
}

void raycastfire::lateUpdate() {
    isAimOnTarget = onTarget();
    // Derived from the flag set just above, so the order must stay. A weapon that reads it in its
    // update sees the result of the frame before.
    rayCastFirerAutoFireAim = isAimOnTarget && autoFire;
    if (aim) aim->setColor(isAimOnTarget ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}
