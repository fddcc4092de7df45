#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// Base of everything a handle can point at. Objects are owned by the engine (game objects by
// the world, components by their game object); everyone else holds a Ref.
class Object {
public:
    Object() : slot_(ObjectSlots::acquire(this)) {}
    virtual ~Object() { ObjectSlots::release(slot_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slotIndex() const { return slot_; }
    // Unique for the life of the process; handy in logs and as a stable key.
    uint64_t instanceId() const { return (uint64_t(ObjectSlots::generation(slot_)) << 32) | slot_; }

private:
    uint32_t slot_;
};

template <class T>
Ref<T>::Ref(T* object) {
    if (object) {
        const Object* base = object;
        index_ = base->slotIndex();
        generation_ = ObjectSlots::generation(index_);
    }
}

}  // namespace engine
