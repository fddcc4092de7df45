/*
 * Owns the Bullet world and keeps it and the scene's transforms in agreement, both ways. A
 * registered collider has a proxy here and either joins a body as a member, sharing its collision
 * shape, or gets a collision object of its own. place and unplace move it between those states,
 * and a change of members must be followed by rebuildCompound. step pushes transforms in,
 * simulates, writes the bodies back and then updates contacts, while queries come in through
 * syncIfStale. A component's proxy_ points to an entry of colliders_ or bodies_, so it is cleared
 * before that entry is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyDynamics.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kFriction = 0.6f;

// A mirrored scale of -2 counts as 2, so flipping the sign alone does not cause a reshape.
Vec3 absScale(const Transform* t) {
    return glm::abs(t->lossyScale());
}

// The pose as seen from the body: with the body unturned at (2, 0, 0), a collider at (3, 1, 0)
// gets (1, 1, 0). The body's stored pose must be current, and scale plays no part.
void relativePose(const BodyProxy& b, const Vec3& pos, const Quat& rot, Vec3& rp, Quat& rq) {
    Quat inv = glm::inverse(b.rot);
    rp = inv * (pos - b.pos);
    rq = glm::normalize(inv * rot);
}

// position() and rotation() from one walk up the hierarchy, their arithmetic in their order
// (the point leaf first, the rotation root first), so the results are the same.
void worldPose(const Transform* t, Vec3& position, Quat& rotation) {
    constexpr int kDepth = 64;
    const Transform* chain[kDepth];
    int n = 1;
    chain[0] = t;
    Vec3 p = t->localPosition();
    for (const Transform* a = t->parent(); a; a = a->parent()) {
        // Each ancestor scales, turns, then shifts the point: a local x of 1 under an unturned
        // parent at x 5 with scale 2 ends at 5 + 2 * 1 = 7.
        p = a->localPosition() + a->localRotation() * (a->localScale() * p);
        if (n < kDepth) chain[n] = a;
        ++n;
    }
    position = p;
    // n goes on counting past the array, so a chain deeper than 64 is noticed here and its
    // rotation is read the ordinary way. The position is complete in both cases.
    if (n > kDepth) {
        rotation = t->rotation();
        return;
    }
    Quat r = chain[n - 1]->localRotation();
    for (int i = n - 2; i >= 0; --i) r = glm::normalize(r * chain[i]->localRotation());
    rotation = r;
}

// q and -q are the same turn, hence the absolute dot product. The tolerance absorbs the rounding
// of relativePose; an exact test could see a change where none was made.
bool nearlySame(const Vec3& a, const Vec3& b, const Quat& qa, const Quat& qb) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f))) &&
           std::abs(glm::dot(qa, qb)) > 1 - 1e-7f;
}

template <class T>
void eraseValue(std::vector<T*>& v, T* item) {
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld* world = new PhysicsWorld();  // never torn down, like the engine
    Physics::install();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    createBullet();
}

void PhysicsWorld::createBullet() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // From here on rules_ decides which pairs exist, in place of Bullet's group and mask bits, so
    // objects are added with the same DefaultFilter and AllFilter throughout.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&rules_);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             config_.get(), rules_);
    world_->setGravity(toBt(gravity_));
    world_->setForceUpdateAllAabbs(false);  // static objects are updated by hand when they move
}

void PhysicsWorld::destroyBullet() {
    world_.reset();  // first: it still talks to the broadphase and the dispatcher
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

void PhysicsWorld::clear() {
    // The components outlive their proxies here, so their pointers are cleared while the proxies
    // still exist. Bullet goes next, before colliders_ and bodies_ free the shapes and objects it
    // points to.
    for (auto& p : colliders_) p->collider->proxy_ = nullptr;
    for (auto& b : bodies_) b->rb->proxy_ = nullptr;
    destroyBullet();
    colliders_.clear();
    bodies_.clear();
    rules_.clear();
    contacts_.clear();
    gravity_ = Vec3(0, -9.81f, 0);
    autoSync = false;
    steps_ = 0;
    syncedFrame_ = -1;
    syncedStep_ = -1;
    recent_ = false;
    createBullet();
}

btCollisionWorld& PhysicsWorld::collisionWorld() {
    return *world_;
}

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (auto& b : bodies_) {
        // A sleeping body would hang where it is under the new gravity until something woke it;
        // kinematic bodies are not moved by gravity.
        if (!b->kinematic) b->body->activate(true);
    }
}

// ---- colliders ------------------------------------------------------------------------------

BodyProxy* PhysicsWorld::findBody(const Collider* c) const {
    for (GameObject* g = c->gameObject(); g; g = g->parentObject()) {
        // The nearest Rigidbody decides, the collider's own object included. If it has no proxy
        // the answer is null; the search does not go on to a body higher up.
        if (Rigidbody* rb = g->getComponent<Rigidbody>()) return rb->proxy_;
    }
    return nullptr;
}

void PhysicsWorld::addCollider(Collider* c) {
    if (c->proxy_) return;
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *owned;
    p.collider = c;
    p.id = c->instanceId();
    p.controller = dynamic_cast<CharacterController*>(c) != nullptr;
    p.trigger = c->isTrigger() && !p.controller;
    p.scale = absScale(c->transform());
    p.layer = c->layer();
    p.shape = c->createShape(p.scale);
    if (!p.shape) return;  // the collider has said why
    p.addedFrame = Time::frameCount();
    recent_ = true;
    c->proxy_ = &p;
    colliders_.push_back(std::move(owned));
    place(p, findBody(c));
}

void PhysicsWorld::removeCollider(Collider* c) {
    ColliderProxy* p = c->proxy_;
    if (!p) return;
    // Order matters: contacts are forgotten while the id can still be read, then the shape leaves
    // Bullet, and only then is the proxy that owns it freed.
    contacts_.forget(p->id);
    unplace(*p);
    c->proxy_ = nullptr;
    eraseProxy(p);
}

void PhysicsWorld::eraseProxy(ColliderProxy* p) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [p](const auto& owned) { return owned.get() == p; });
    if (it == colliders_.end()) return;
    std::swap(*it, colliders_.back());
    colliders_.pop_back();
}

void PhysicsWorld::forgetCollider(Collider* c) {
    removeCollider(c);
    // Ignored pairs are dropped here and not in removeCollider, so they still hold if the collider
    // is added again.
    rules_.forget(c->instanceId());
}

void PhysicsWorld::reshape(Collider* c) {
    ColliderProxy* p = c->proxy_;
    if (!p) return;
    unplace(*p);  // nothing in Bullet refers to the old shape after this
    p->trigger = c->isTrigger() && !p->controller;
    p->scale = absScale(c->transform());
    p->layer = c->layer();
    p->shape = c->createShape(p->scale);
    // unplace has already detached the proxy, so removing it now does not detach it twice. p is
    // freed by this call.
    if (!p->shape) return removeCollider(c);
    place(*p, findBody(c));
}

// With rebuild false the caller has to run rebuildCompound itself once its batch is done; until
// then the body keeps its old shape.
void PhysicsWorld::place(ColliderProxy& p, BodyProxy* body, bool rebuild) {
    p.body = body;
    if (body && p.collider->joinsBody()) {
        body->members.push_back(&p);
        p.child = int(body->members.size()) - 1;
        if (rebuild) rebuildCompound(*body);
        return;
    }
    // A rider follows the body but keeps its own object; the list lets removeBody find it and
    // place it anew.
    if (body) body->riders.push_back(&p);
    makeOwnObject(p);
}

void PhysicsWorld::makeOwnObject(ColliderProxy& p) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(p.shape.get());
    bool follows = p.body || p.controller;
    int flags =
        follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    // Followers stay awake so their pairs are always processed; static ones sleep.
    o->forceActivationState(follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    o->setFriction(kFriction);
    o->setRestitution(0);
    o->setUserPointer(&p);
    // Bodies and lone colliders both hang a bare pointer on their Bullet object; the index tells
    // whether it leads to a BodyProxy or a ColliderProxy.
    o->setUserIndex(kColliderObject);
    Vec3 pos;
    Quat rot;
    p.collider->shapePose(pos, rot);
    o->setWorldTransform(toBt(pos, rot));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    // For a collider with its own object, pos and rot hold the world pose, which pushPose compares
    // against; for a member they hold the pose relative to the body.
    p.pos = pos;
    p.rot = rot;
    p.object = std::move(o);
    world_->addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::unplace(ColliderProxy& p, bool rebuild) {
    BodyProxy* body = p.body;
    p.body = nullptr;
    if (p.member()) {
        eraseValue(body->members, &p);
        p.child = -1;
        if (rebuild) rebuildCompound(*body);
    } else if (p.object) {
        world_->removeCollisionObject(p.object.get());
        p.object.reset();
        if (body) eraseValue(body->riders, &p);
    }
}

void PhysicsWorld::pushPose(ColliderProxy& p) {
    if (!p.object) return;
    Vec3 pos;
    Quat rot;
    p.collider->shapePose(pos, rot);
    pushPose(p, pos, rot);
}

void PhysicsWorld::pushPose(ColliderProxy& p, const Vec3& pos, const Quat& rot) {
    if (!p.object) return;
    if (pos == p.pos && rot == p.rot) return;
    p.pos = pos;
    p.rot = rot;
    btTransform t = toBt(pos, rot);
    p.object->setWorldTransform(t);
    p.object->setInterpolationWorldTransform(t);
    // The step does not refresh the boxes of sleeping static objects, so without this a moved
    // collider would still be looked for at its old place.
    world_->updateSingleAabb(p.object.get());
}

void PhysicsWorld::refilter(ColliderProxy& p) {
    // Taking an object out and back makes the broadphase ask the pair rules again.
    if (p.member()) {
        world_->removeRigidBody(p.body->body.get());
        world_->addRigidBody(p.body->body.get(), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
    } else if (p.object) {
        world_->removeCollisionObject(p.object.get());
        world_->addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::refilter(int layerA, int layerB) {
    for (auto& p : colliders_) {
        if (p->layer == layerA || p->layer == layerB) refilter(*p);
    }
}

// ---- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::rebuildCompound(BodyProxy& b) {
    // The body stays out of the world while its shape and pose change, then returns as a new entry
    // whose pairs are asked for again.
    world_->removeRigidBody(b.body.get());
    Transform* t = b.rb->transform();
    b.pos = t->position();
    b.rot = t->rotation();
    for (size_t i = 0; i < b.members.size(); ++i) {
        ColliderProxy& m = *b.members[i];
        // Renumbered because an erased member shifts those after it. syncCollider uses child to
        // address the compound, whose children are added in this same order.
        m.child = int(i);
        Vec3 pos;
        Quat rot;
        m.collider->shapePose(pos, rot);
        relativePose(b, pos, rot, m.pos, m.rot);
    }
    b.compound.reset();
    // One member at the centre gives that member's shape, one at (0, 0.5, 0) or several give a
    // compound, and none gives the empty shape.
    btCollisionShape* shape = b.empty.get();
    // A lone collider centred on the body is used as it is: Bullet's sweeps against tunnelling
    // only work for convex bodies, and projectiles are mostly like that.
    if (b.members.size() == 1 &&
        nearlySame(b.members[0]->pos, Vec3(0), b.members[0]->rot, Quat(1, 0, 0, 0))) {
        shape = b.members[0]->shape.get();
    } else if (!b.members.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, int(b.members.size()));
        // The compound only points at these shapes and the proxies own them, so a member must
        // leave the body before its shape is freed.
        for (ColliderProxy* m : b.members)
            b.compound->addChildShape(toBt(m->pos, m->rot), m->shape.get());
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    BodyDynamics::configure(b, gravity_);
    BodyDynamics::place(b, b.pos, b.rot, true);
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter,
                         btBroadphaseProxy::AllFilter);
}

// Moves colliders already in the world, at and below go, into the body. top exempts the body's own
// object, whose Rigidbody would otherwise end the walk at once.
void PhysicsWorld::adoptSubtree(BodyProxy& b, GameObject* go, bool top) {
    if (!top && go->getComponent<Rigidbody>()) return;  // that subtree has its own body
    std::vector<BodyProxy*> left;
    for (auto& c : go->components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->proxy_) continue;
        ColliderProxy& p = *col->proxy_;
        if (p.member() && p.body != &b) left.push_back(p.body);
        unplace(p, false);
        place(p, &b, false);
    }
    // Bodies that lost members are rebuilt after the loop; b itself is left to addBody, which
    // rebuilds it once for the whole subtree.
    for (BodyProxy* other : left) rebuildCompound(*other);
    for (Transform* child : go->transform()->children())
        adoptSubtree(b, child->gameObject(), false);
}

void PhysicsWorld::addBody(Rigidbody* rb) {
    if (rb->proxy_) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& b = *owned;
    b.rb = rb;
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.empty.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    // removeBody stores the velocities on the component, so a body taken out and added again goes
    // on moving.
    b.body->setLinearVelocity(toBt(rb->velocity_));
    b.body->setAngularVelocity(toBt(rb->angularVelocity_));
    b.addedFrame = Time::frameCount();
    recent_ = true;
    rb->proxy_ = &b;
    bodies_.push_back(std::move(owned));
    adoptSubtree(b, rb->gameObject(), true);
    rebuildCompound(b);
}

void PhysicsWorld::removeBody(Rigidbody* rb, bool replace) {
    BodyProxy* b = rb->proxy_;
    if (!b) return;
    rb->velocity_ = toVec3(b->body->getLinearVelocity());
    rb->angularVelocity_ = toVec3(b->body->getAngularVelocity());
    rb->proxy_ = nullptr;
    world_->removeRigidBody(b->body.get());
    std::vector<ColliderProxy*> moved = b->members;
    // Members are cut loose by hand, not through unplace, as a body that is going away needs no
    // rebuild.
    for (ColliderProxy* m : b->members) {
        m->child = -1;
        m->body = nullptr;
    }
    b->members.clear();
    // A copy, because unplace takes each rider out of b->riders during the loop.
    auto riders = b->riders;
    for (ColliderProxy* r : riders) unplace(*r);
    moved.insert(moved.end(), riders.begin(), riders.end());
    // Leaving with its object: the colliders are about to leave too, so they stay out.
    if (replace && rb->gameObject()->activeInHierarchy()) {
        std::vector<BodyProxy*> touched;
        for (ColliderProxy* p : moved) {
            BodyProxy* next = findBody(p->collider);
            place(*p, next, false);
            if (next && p->member()) touched.push_back(next);
        }
        // Several colliders can land in the same body; sorting brings equal pointers together so
        // each body is rebuilt once.
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (BodyProxy* t : touched) rebuildCompound(*t);
    }
    auto it = std::find_if(bodies_.begin(), bodies_.end(),
                           [b](const auto& owned) { return owned.get() == b; });
    bodies_.erase(it);
}

void PhysicsWorld::refreshBody(BodyProxy& b) {
    world_->removeRigidBody(b.body.get());
    // Done with the body out of the world, so it is registered anew under its new settings. Shape
    // and members stay as they are.
    BodyDynamics::configure(b, gravity_);
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter,
                         btBroadphaseProxy::AllFilter);
}

// ---- sync and step --------------------------------------------------------------------------

void PhysicsWorld::syncBody(BodyProxy& b) {
    Vec3 p;
    Quat q;
    worldPose(b.rb->transform(), p, q);
    if (p == b.pos && q == b.rot) return;
    BodyDynamics::place(b, p, q, true);
    world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::syncCollider(ColliderProxy& p) {
    if (!p.placed()) return;
    Collider* c = p.collider;
    Vec3 pos, scale;
    Quat rot;
    c->shapePoseAndScale(pos, rot, scale);
    // Scale is built into the shape, so a change needs a new one. reshape also takes in the layer
    // and the pose and may delete p, so nothing may use p after it.
    if (glm::abs(scale) != p.scale) return reshape(c);
    if (c->layer() != p.layer) {
        p.layer = c->layer();
        refilter(p);
    }
    if (!p.member()) return pushPose(p, pos, rot);
    BodyProxy& b = *p.body;
    Vec3 rp;
    Quat rq;
    relativePose(b, pos, rot, rp, rq);
    // An unturned body at x 5 with a collider at x 6 gives 1; after both move by 3 it is still 1
    // and nothing is done. This needs the body synced first, which is why bodies come before
    // colliders in a sync.
    if (nearlySame(rp, p.pos, rq, p.rot)) return;
    p.pos = rp;
    p.rot = rq;
    if (!b.compound) return rebuildCompound(b);  // the lone collider moved off the centre
    b.compound->updateChildTransform(p.child, toBt(rp, rq), true);
    world_->updateSingleAabb(b.body.get());
}

// A pose whose transform and ancestors were not written since it was last checked is the pose
// checked then, so the sync reads only the ones that moved. The layer is no transform's: it is
// compared always.
void PhysicsWorld::syncTransforms() {
    const uint32_t reading = Transform::stampNow();
    for (auto& b : bodies_) {
        bool moved = !b->stampRead || b->rb->transform()->movedSince(b->syncedStamp);
        b->syncedStamp = reading;
        b->stampRead = true;
        if (moved) syncBody(*b);
    }
    // Reshaping may reorder nothing here, but it can remove a collider: walk a snapshot.
    std::vector<ColliderProxy*> all;
    all.reserve(colliders_.size());
    for (auto& p : colliders_) all.push_back(p.get());
    for (ColliderProxy* p : all) {
        bool moved = !p->stampRead || p->collider->transform()->movedSince(p->syncedStamp);
        // Written before syncCollider, as p may no longer exist after it.
        p->syncedStamp = reading;
        p->stampRead = true;
        if (moved) {
            syncCollider(*p);  // may delete p
        } else if (p->placed() && p->collider->layer() != p->layer) {
            p->layer = p->collider->layer();
            refilter(*p);
        }
    }
    syncedFrame_ = Time::frameCount();
    syncedStep_ = steps_;
    recent_ = false;
}

// Catches objects that were added, then moved, after this frame's full sync. Bodies go first, and
// colliders under a new body count as fresh even if they were added earlier.
void PhysicsWorld::syncRecent() {
    int64_t frame = Time::frameCount();
    for (auto& b : bodies_) {
        if (b->addedFrame == frame) syncBody(*b);
    }
    std::vector<ColliderProxy*> fresh;
    for (auto& p : colliders_) {
        if (p->addedFrame == frame || (p->body && p->body->addedFrame == frame))
            fresh.push_back(p.get());
    }
    for (ColliderProxy* p : fresh) syncCollider(*p);
    recent_ = false;
}

void PhysicsWorld::syncIfStale() {
    // A new frame or a finished step calls for the full pass. A later query in the same frame and
    // step reads only this frame's additions, and nothing if there were none since the last sync.
    if (autoSync || syncedFrame_ != Time::frameCount() || syncedStep_ != steps_)
        syncTransforms();
    else if (recent_)
        syncRecent();
}

void PhysicsWorld::writeBack() {
    // Parents first: a body under another body's object is placed after its parent has moved.
    std::vector<std::pair<int, BodyProxy*>> order;
    order.reserve(bodies_.size());
    for (auto& b : bodies_) {
        int depth = 0;
        for (Transform* t = b->rb->transform()->parent(); t; t = t->parent()) ++depth;
        order.emplace_back(depth, b.get());
    }
    auto shallower = [](const auto& x, const auto& y) { return x.first < y.first; };
    // Mostly all at the root: then the list is in order already and sorting it is the cost.
    if (!std::is_sorted(order.begin(), order.end(), shallower))
        std::stable_sort(order.begin(), order.end(), shallower);
    for (auto& entry : order) {
        // A false return drops the entry, so that body keeps its old stamp.
        if (!BodyDynamics::writeBack(*entry.second)) entry.second = nullptr;
    }
    // A body written back holds its transform's pose (its parents were written first): the
    // next sync need not read it again unless something moves it after this. Its colliders are
    // read again, as they ride along.
    const uint32_t reading = Transform::stampNow();
    for (auto& [depth, b] : order) {
        if (b && b->stampRead) b->syncedStamp = reading;
    }
}

void PhysicsWorld::step(float dt) {
    // Turns away NaN as well as zero and negative steps, before anything changes.
    if (!(dt > 0)) return;
    syncTransforms();
    for (auto& b : bodies_) BodyDynamics::prepare(*b, dt);
    // With 0 substeps Bullet takes one step of exactly dt and carries no leftover time to the next
    // call.
    world_->stepSimulation(dt, 0);
    // Counted before the write-back, so the next query finds syncedStep_ out of date and syncs
    // again.
    ++steps_;
    writeBack();
    // Bullet leaves a hit fraction of 0 on a body it stopped short this step.
    std::vector<btCollisionObject*> stopped;
    for (auto& b : bodies_) {
        if (!b->kinematic && b->body->getHitFraction() == 0.f) stopped.push_back(b->body.get());
    }
    // Comes last, so the transforms already hold the poses of this step when contacts are worked
    // out.
    contacts_.update(*world_, rules_, stopped);
}

}  // namespace engine::detail
