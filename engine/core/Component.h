/*
 * Defines the base for parts attached to a game object: identity and message calls go to the
 * owner, and awake and onDestroy are empty hooks for subclasses. GameObject, Engine and Behaviour
 * are friends because they drive the lifecycle through the private flags, which outside code can
 * only read.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
struct ClassData;

enum class SendMode { DontRequireReceiver, RequireReceiver };

// A part of a game object. The object owns it; it lives until it or its object is destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    const ClassData& classData() const { return *class_; }
    const std::string& typeName() const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    bool sendMessage(std::string_view method, const Value& arg = {},
                     SendMode mode = SendMode::DontRequireReceiver) const;
    bool broadcastMessage(std::string_view method, const Value& arg = {},
                          SendMode mode = SendMode::DontRequireReceiver) const;
    bool sendMessageUpwards(std::string_view method, const Value& arg = {},
                            SendMode mode = SendMode::DontRequireReceiver) const;

    bool awakened() const { return awakened_; }
    bool isBehaviour() const { return isBehaviour_; }
    // Turns true before onDestroy runs, so code called from that hook already sees the component
    // as going away.
    bool destroyed() const { return destroying_; }

protected:
    Component() = default;
    virtual void awake() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    const ClassData* class_ = nullptr;
    // Engine calls onDestroy only when this is set, so a component that never woke gets no
    // teardown call.
    bool awakened_ = false;
    // Engine downcasts to Behaviour with static_cast on the strength of this flag alone, so it
    // must be true only for real behaviours.
    bool isBehaviour_ = false;
    bool destroying_ = false;
    // Mirrors the object's activeInHierarchy, so update dispatch reads only the behaviour.
    bool objectActive_ = false;
};

}  // namespace engine
