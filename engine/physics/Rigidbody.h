#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct BodyProxy;
class PhysicsWorld;
}  // namespace detail

enum class ForceMode {
    Force,           // newtons, spread over the step (mass matters)
    Acceleration,    // metres per second squared, spread over the step (mass ignored)
    Impulse,         // newton seconds, at once (mass matters)
    VelocityChange,  // metres per second, at once (mass ignored)
};

// Freezes are along world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
inline bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (int(set) & int(flag)) == int(flag);
}

// A simulated body. Colliders on its object and on descendants without a body of their own move
// with it. Dynamic bodies are moved by the world and their pose is written to the transform after
// each step; kinematic ones follow their transform or movePosition / moveRotation. The body's
// origin (and centre of mass) is its object's position. Forces added between steps act at the
// next step. Destroying or disabling the component leaves its colliders behind as static ones.
class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;
    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    // Linear drag: each step the velocity loses drag * dt of itself (angular alike).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    bool freezeRotation() const {
        return hasFlag(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void setFreezeRotation(bool on);

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const Vec3& w);
    // Velocity of a world point carried by the body.
    Vec3 getPointVelocity(const Vec3& worldPoint) const;

    Vec3 position() const;
    Quat rotation() const;
    // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic
    // ones are placed there at the next step.
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `centre`: the push acts at the body's point nearest the centre,
    // along the line from (centre - up * upwardsModifier) to that point, with strength
    // force * (1 - distance / radius); nothing beyond the radius. Radius 0 means no falloff.
    void addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();
    void wakeUp();
    bool inWorld() const { return proxy_ != nullptr; }

    static void bind(ClassInfo<Rigidbody>& c) {
        c.field("mass", &Rigidbody::mass_)
            .field("useGravity", &Rigidbody::useGravity_)
            .field("isKinematic", &Rigidbody::isKinematic_)
            .field("drag", &Rigidbody::drag_)
            .field("angularDrag", &Rigidbody::angularDrag_)
            .field("constraints", &Rigidbody::constraints_)
            .field("velocity", &Rigidbody::velocity_)
            .field("angularVelocity", &Rigidbody::angularVelocity_);
    }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsWorld;
    void changed();  // mass, gravity, kinematic or constraints changed while in the world
    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0};  // kept while out of the world
    Vec3 angularVelocity_{0};
    detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
