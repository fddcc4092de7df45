#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlabAllocator.h"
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
    // Kept beside the object pointer: behaviours reach their transform every frame.
    Transform* transform() const { return transform_; }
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

    // Components come from slabs in creation order, so the update loop walks memory forward.
    static void* operator new(std::size_t size) { return SlabAllocator::allocate(size); }
    static void operator delete(void* p, std::size_t size) { SlabAllocator::release(p, size); }

protected:
    Component() = default;
    virtual void awake() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    // The flags first: they fill the padding after the base's slot number, so a behaviour's
    // fields start earlier and more of them share its first cache line.
    bool awakened_ = false;
    bool isBehaviour_ = false;
    bool destroying_ = false;
    // A behaviour's: whether it is in the engine's update lists (here, where the padding is).
    bool listedUpdate_ = false;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    const ClassData* class_ = nullptr;
};

}  // namespace engine
