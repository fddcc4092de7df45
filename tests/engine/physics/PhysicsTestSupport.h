/*
 * Lets a case build objects in a line each, advance time by hand and read back as text what the
 * objects were told. Recorders append to one journal shared by all objects, so the order of events
 * across objects is kept, and countOf searches it. The fixture empties the journal and installs
 * physics before a case adds its first collider.
 */
#pragma once
// Shared helpers of the physics tests: a clean world per case, quick builders for colliders and
// a recorder that notes every physics callback it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phystest {

using namespace engine;

// Shared by steps() and frames(), so 50 of either make one second.
inline constexpr float kStep = 0.02f;

// Every callback as "<object>:<event>:<other object>", in call order.
inline std::vector<std::string>& journal() {
    // A static inside an inline function is one object for the whole program, so the recorders and
    // the tests see the same list.
    static std::vector<std::string> j;
    return j;
}
inline int countOf(const std::string& line) {
    int n = 0;
    // The whole line has to match, as in "Ball:collisionEnter:Floor". A misspelt name counts 0, so
    // a check for zero would pass unnoticed.
    for (auto& l : journal()) n += l == line;
    return n;
}

class Recorder : public Behaviour {
public:
    void onCollisionEnter(const Collision& c) override {
        note("collisionEnter", c.gameObject);
        // Kept so that points and velocities can be examined after the step has returned.
        lastEnter = c;
        ++enters;
    }
    void onCollisionStay(const Collision& c) override { note("collisionStay", c.gameObject); }
    void onCollisionExit(const Collision& c) override { note("collisionExit", c.gameObject); }
    // Trigger events hand over a collider, so its object is looked up to give the line the same
    // form as for collisions.
    void onTriggerEnter(Collider* o) override { note("triggerEnter", o->gameObject()); }
    void onTriggerStay(Collider* o) override { note("triggerStay", o->gameObject()); }
    void onTriggerExit(Collider* o) override { note("triggerExit", o->gameObject()); }
    void onControllerColliderHit(const ControllerHit& h) override {
        note("controllerHit", h.gameObject);
        hits.push_back(h);
    }
    void onParticleCollision(GameObject* other) override { note("particle", other); }

    Collision lastEnter;
    int enters = 0;
    std::vector<ControllerHit> hits;

private:
    void note(const std::string& what, GameObject* other) {
        journal().push_back(name() + ":" + what + ":" + (other ? other->name() : "?"));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        // Cleared after the reset, so lines written while old objects go away are dropped too. A
        // case may call SetUp again to start over with an empty world.
        journal().clear();
        Physics::install();
    }
    void TearDown() override { Engine::reset(); }

    static GameObject* make(const std::string& name, const Vec3& pos, int layer = 0) {
        GameObject* go = GameObject::create(name);
        // Placed before the callers add a collider, so the shape does not first appear at the
        // origin.
        go->transform()->setPosition(pos);
        go->setLayer(layer);
        return go;
    }
    static BoxCollider* box(const std::string& name, const Vec3& pos, const Vec3& size,
                            int layer = 0) {
        auto* c = make(name, pos, layer)->addComponent<BoxCollider>();
        c->setSize(size);
        return c;
    }
    static SphereCollider* sphere(const std::string& name, const Vec3& pos, float radius,
                                  int layer = 0) {
        auto* c = make(name, pos, layer)->addComponent<SphereCollider>();
        c->setRadius(radius);
        return c;
    }
    // A dynamic sphere with a recorder.
    static Rigidbody* ball(const std::string& name, const Vec3& pos, float radius = 0.5f,
                           int layer = 0) {
        SphereCollider* s = sphere(name, pos, radius, layer);
        s->gameObject()->addComponent<Recorder>();
        // Returns the body; the recorder is reached through its game object.
        return s->gameObject()->addComponent<Rigidbody>();
    }
    // A wide static floor whose top is at y = 0.
    static BoxCollider* floor(const std::string& name = "Floor") {
        // Centred half its height below zero. Without a Rigidbody it stays put, and a ball of
        // radius 0.5 comes to rest at y = 0.5.
        return box(name, {0, -0.5f, 0}, {100, 1, 100});
    }
    static void steps(int n) {
        // Runs physics alone. Work tied to the frame, such as removing objects passed to
        // destroy(), needs frames() instead.
        for (int i = 0; i < n; ++i) Physics::simulate(kStep);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().frame(kStep);
    }
};

}  // namespace phystest
