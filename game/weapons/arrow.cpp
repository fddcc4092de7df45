/*
 * Drives an arrow forward, makes it stick to the first thing it hits and deals its damage once. A
 * hit restores normal time, detaches the camera, parents the arrow to what was struck and sets a
 * timer for the clean-up. A miss is ended by the lifetime set in awake, and onDestroy then does
 * what the collision would have done for the time scale.
 */
#include "game/weapons/arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/EnemyHits.h"

void arrow::bind(engine::ClassInfo<arrow>& c) {
    c.field("speed", &arrow::speed)
        .field("damage", &arrow::damage)
        .field("cam", &arrow::cam)
        .method("SetDamage", &arrow::SetDamage)
        .method("DestroyCam", &arrow::DestroyCam);
}

void arrow::awake() {
    // Replaces whatever speed held before this point.
    speed = 30;
    engine::destroy(gameObject(), 3);
}

void arrow::update() {
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) {
        // Applied each frame along the arrow's own forward axis; it ends when the body is removed
        // after a hit.
        body->addRelativeForce({0, 0, speed});
    }
}

void arrow::onCollisionEnter(const engine::Collision& collision) {
    // The body lives on for 0.1 s after a hit, so further contacts can arrive; they must not deal
    // damage again.
    if (struck_) return;
    struck_ = true;
    engine::Time::setTimeScale(1, "arrow");
    // Detached before the arrow gets its new parent, so the camera keeps its place instead of
    // being carried along by the struck object.
    if (cam) cam->transform()->setParent(nullptr, true);
    // Stick: ride on what was struck, at the first contact point.
    engine::Vec3 point =
        collision.contactCount() > 0 ? collision.getContact(0).point : transform()->position();
    if (collision.transform) transform()->setParent(collision.transform, true);
    transform()->setPosition(point);
    engine::Rigidbody* struckBody =
        collision.collider ? collision.collider->attachedRigidbody() : collision.rigidbody;
    // Pushes along the arrow's flight direction at the contact point, so an off-centre hit also
    // turns the body.
    if (struckBody) struckBody->addForceAtPosition(transform()->forward() * 100.0f, point);
    hurt(collision.gameObject);
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) engine::destroy(body, 0.1f);
    invoke("DestroyCam", 1.5f);
}

void arrow::hurt(engine::GameObject* struck) {
    if (!struck) return;
    // A hit zone that takes the damage ends it here; the owner is hurt directly only when none
    // did, so one arrow does not count twice.
    if (EnemyHits::hitZoneDamage(struck, damage)) return;
    EnemyHits::enemyDamage(EnemyHits::ownerOf(struck), damage, "normal", 0.3f, true);
}

void arrow::SetDamage(float d) {
    damage = d;
}

void arrow::DestroyCam() {
    if (cam) engine::destroy(cam.get());
    engine::destroy(gameObject(), 0.1f);
}

void arrow::onDestroy() {
    // A missed arrow ends the slow motion when it expires.
    if (!struck_) {
        engine::Time::setTimeScale(1, "arrow");
        return;
    }
    // Removed before its riding camera was (its lifetime ran out first): take the camera along.
    if (cam) engine::destroy(cam.get());
}
