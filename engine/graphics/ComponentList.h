#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The live, enabled components of one kind, in the order they were enabled. Slots are handles,
// so a component destroyed without a disable never dangles here.
template <class T>
class ComponentList {
public:
    void add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.emplace_back(c);
    }
    void remove(T* c) {
        std::erase_if(items_, [c](const Ref<T>& r) { return r.get() == c || !r; });
    }
    // A snapshot, so callers may enable and disable components while they walk it.
    std::vector<T*> live() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_) {
            if (T* c = r.get()) out.push_back(c);
        }
        return out;
    }
    void clear() { items_.clear(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
