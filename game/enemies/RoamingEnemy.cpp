/*
 * Gives an enemy its roaming, its senses and its death, as steps that a derived class calls from
 * its own update. awake and start look up the components and record the position and hitpoints
 * that later steps measure against. Damage and hitvector come in as messages and mainly store
 * their effect; updateHitFlag and dieIfDone act on it when next called. dowander steers with three
 * short raycasts and sends the NavMeshAgent to a new point near the start whenever its timer runs
 * out.
 */
#include "game/enemies/RoamingEnemy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"

void RoamingEnemy::bind(engine::ClassInfo<RoamingEnemy>& c) {
    // Scene data and messages find these members by the quoted strings, so a renamed member must
    // keep its string. agent, animator, player and myaudio are absent because awake looks them up.
    c.field("wanderRadius", &RoamingEnemy::wanderRadius)
        .field("wanderTimer", &RoamingEnemy::wanderTimer)
        .field("hitpoints", &RoamingEnemy::hitpoints)
        .field("spawnobject", &RoamingEnemy::spawnobject)
        .field("target", &RoamingEnemy::target)
        .field("walkspeed", &RoamingEnemy::walkspeed)
        .field("runspeed", &RoamingEnemy::runspeed)
        .field("viewangle", &RoamingEnemy::viewangle)
        .field("viewdistance", &RoamingEnemy::viewdistance)
        .field("attackdistance", &RoamingEnemy::attackdistance)
        .field("hurtSounds", &RoamingEnemy::hurtSounds)
        .field("mask", &RoamingEnemy::mask)
        .field("walltreshold", &RoamingEnemy::walltreshold)
        .method("Damage", &RoamingEnemy::Damage)
        .method("hitvector", &RoamingEnemy::hitvector)
        .method("dowander", &RoamingEnemy::dowander);
}

void RoamingEnemy::awake() {
    agent = gameObject()->getComponent<engine::NavMeshAgent>();
    // A full timer makes the first dowander call pick a destination at once instead of after
    // wanderTimer seconds.
    timer = wanderTimer;
    animator = gameObject()->getComponentInChildren<engine::Animator>(true);
    player = engine::GameObject::findWithTag("Player");
    myaudio = gameObject()->getComponent<engine::AudioSource>();
}

void RoamingEnemy::start() {
    oldhitpoints = hitpoints;
    startposition = gameObject()->transform()->position();
}

void RoamingEnemy::Damage(float damage) {
    // Entry 0 holds the last sound played, so it is never drawn twice running.
    if (myaudio && !myaudio->isPlaying() && hitpoints >= 0 && hurtSounds.size() >= 2) {
        const size_t n = size_t(engine::Random::range(1, int(hurtSounds.size())));
        myaudio->setClip(hurtSounds[n]);
        myaudio->setPitch(0.9f + engine::Random::range(0.f, 1.f) * 0.1f);
        myaudio->play();
        std::swap(hurtSounds[n], hurtSounds[0]);
    }
    hitpoints -= damage;
}

void RoamingEnemy::hitvector(engine::Vec3 davector) {
    hitreactionVector = davector;
}

void RoamingEnemy::updateHitFlag() {
    if (animator) animator->setBool("gethit", hitpoints != oldhitpoints);
    oldhitpoints = hitpoints;
}

// True means the object is already given up for destruction, so the caller must end its update
// there.
bool RoamingEnemy::dieIfDone(float pushForce) {
    if (hitpoints > 0) return false;
    engine::Transform* t = gameObject()->transform();
    if (spawnobject) engine::instantiate(spawnobject, t->position(), t->rotation());
    std::vector<engine::Rigidbody*> pushed;
    for (engine::Collider* c : engine::Physics::overlapSphere(hitreactionVector, 1)) {
        engine::Rigidbody* body = c->attachedRigidbody();
        // A body with several colliders turns up once for each of them; the list lets it take just
        // one push.
        if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        engine::Vec3 away = body->gameObject()->transform()->position() - hitreactionVector;
        if (glm::length(away) > 0) away = glm::normalize(away);
        body->addForceAtPosition(away * pushForce, hitreactionVector);
    }
    engine::destroy(gameObject());
    return true;
}

engine::Vec3 RoamingEnemy::toPlayer() const {
    return player->transform()->position() + engine::Vec3(0, 0.5f, 0) -
           gameObject()->transform()->position();
}

bool RoamingEnemy::inSight(const engine::Vec3& direction) const {
    // viewangle is measured to either side of forward: 60 gives a cone 120 degrees wide.
    return engine::math::angle(direction, gameObject()->transform()->forward()) < viewangle &&
           glm::length(direction) <= viewdistance;
}

void RoamingEnemy::turnToward(const engine::Vec3& direction, float factor) {
    // Dropping the height difference keeps the enemy upright when the target is above or below it.
    const engine::Vec3 flat(direction.x, 0, direction.z);
    if (glm::length(flat) <= 0) return;
    engine::Transform* t = gameObject()->transform();
    const engine::Quat wanted = engine::math::lookRotation(flat);
    t->setRotation(engine::math::slerp(t->rotation(), wanted, factor * engine::Time::deltaTime()));
}

bool RoamingEnemy::feeler(const engine::Vec3& direction) const {
    const engine::Vec3 origin = gameObject()->transform()->position() + engine::Vec3(0, 1, 0);
    return engine::Physics::raycast(origin, direction, walltreshold, mask);
}

void RoamingEnemy::turn(float angle) {
    // The agent would otherwise turn the body back toward its path.
    if (agent) agent->updateRotation = false;
    engine::Transform* t = gameObject()->transform();
    const engine::Vec3 e = t->localEulerAngles();
    t->setLocalEulerAngles(e + engine::Vec3(0, angle, 0) * (2 * engine::Time::deltaTime()));
}

void RoamingEnemy::dowander() {
    if (agent) agent->setIsStopped(false);
    engine::Transform* t = gameObject()->transform();
    const bool f = feeler(t->forward());
    const bool r = feeler(t->right());
    const bool l = feeler(-t->right());
    // A wall ahead turns the body once here, and a second time below if a side is blocked as well:
    // ahead only gives 100 degrees per second, ahead and left 200, ahead and right 200 the other
    // way.
    if (f) turn(r ? -50.f : 50.f);
    if (f && r) {
        turn(-50);
    } else if (f && l) {
        turn(50);
    } else if (agent) {
        agent->updateRotation = true;
    }
    timer += engine::Time::deltaTime();
    if (agent) agent->speed = walkspeed;
    if (timer < wanderTimer) return;
    // The random offset and the search below can each span wanderRadius, so with 10 a destination
    // can lie up to 20 from the start.
    const engine::Vec3 probe = startposition + engine::Random::insideUnitSphere() * wanderRadius;
    engine::NavMeshHit hit;
    if (agent && engine::NavMesh::samplePosition(probe, wanderRadius, hit))
        agent->setDestination(hit.position);
    // Reset even when no point was found, so the next try waits a full wanderTimer.
    timer = 0;
}
