#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Thrown when a dead or empty handle is dereferenced: a bug in the caller. The engine catches it
// at the callback boundary and logs it, so the frame goes on.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

// Slots of every live engine object. A slot's generation changes when its object dies, so an old
// handle can tell that its object is gone even after the slot is reused.
class ObjectSlots {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t acquire(Object* object);
    static void release(uint32_t index);
    static Object* lookup(uint32_t index, uint32_t generation) {
        auto& s = slots();
        if (index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    static uint32_t generation(uint32_t index) { return slots()[index].generation; }
    static size_t liveCount();

private:
    static std::vector<Slot>& slots();
};

// A generation-checked handle to an engine object (a game object or a component). It never
// dangles: once the object is destroyed the handle tests false.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined below once Object is complete
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : index_(other.index_), generation_(other.generation_) {}

    T* get() const {
        return index_ == 0 ? nullptr : static_cast<T*>(ObjectSlots::lookup(index_, generation_));
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    // Handle to the same object as another type, or empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() { index_ = generation_ = 0; }
    bool sameTarget(const Ref& other) const {
        return index_ == other.index_ && generation_ == other.generation_;
    }
    // Equal when both point at the same live object, or both are dead or empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

private:
    template <class U>
    friend class Ref;
    T* checked() const {
        T* p = get();
        if (!p)
            throw DeadReference(index_ == 0 ? "empty reference dereferenced"
                                            : "reference to a destroyed object dereferenced");
        return p;
    }
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
