#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;

// A component that can be switched on and off and takes part in the frame.
class Behaviour : public Component {
public:
    bool enabled() const { return runFlags_.enabled; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Calls by method name on scaled time. Same-name schedules coexist; they go on while the
    // object is inactive and end with the component.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float interval);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Step sequences. Refused (empty id, log line) while the object is inactive; all of them
    // end when the object is deactivated or destroyed.
    RoutineId startCoroutine(Routine routine, std::string name = {});
    void stopCoroutine(RoutineId id);
    void stopCoroutine(std::string_view name);
    void stopAllCoroutines();
    bool isRunning(RoutineId id) const;

    // Physics callbacks; the physics module calls them on every behaviour of the object.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider*) {}
    virtual void onTriggerStay(Collider*) {}
    virtual void onTriggerExit(Collider*) {}
    virtual void onControllerColliderHit(const ControllerHit&) {}
    virtual void onParticleCollision(GameObject*) {}

    // Frame entry points. Only overridden ones are called: the engine notes which a class has.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}

    // Whether the frame's entry points reach it now: enabled, and its object active. One load
    // and one test for both flags: the update loops ask it of every behaviour every frame.
    bool runsFrame() const { return std::bit_cast<uint16_t>(runFlags_) == kRuns; }

protected:
    Behaviour() { isBehaviour_ = true; }
    virtual void onEnable() {}
    virtual void onDisable() {}

private:
    friend class GameObject;
    friend class Engine;
    // With the name check on, an error now for a name this class does not bind.
    void checkInvoked(std::string_view method) const;

    struct RunFlags {
        bool enabled = true;
        bool objectActive = false;  // mirrors the object's activeInHierarchy
    };
    static constexpr uint16_t kRuns = 0x0101;  // both true, in either byte order
    static_assert(sizeof(RunFlags) == sizeof(uint16_t));
    RunFlags runFlags_;
    bool started_ = false;
    bool pendingStart_ = false;
};

}  // namespace engine
