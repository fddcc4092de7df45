#pragma once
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
    bool enabled() const { return enabled_; }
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

    // Whether the frame's entry points reach it now: enabled, and its object active.
    bool runsFrame() const { return enabled_ && objectActive_; }

protected:
    Behaviour() { isBehaviour_ = true; }
    virtual void onEnable() {}
    virtual void onDisable() {}

private:
    friend class GameObject;
    friend class Engine;
    // With the name check on, an error now for a name this class does not bind.
    void checkInvoked(std::string_view method) const;

    bool enabled_ = true;
    bool started_ = false;
    bool pendingStart_ = false;
    bool listedUpdate_ = false;
};

}  // namespace engine
