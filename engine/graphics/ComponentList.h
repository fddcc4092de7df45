#pragma once
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The live, enabled components of one kind, in the order they were enabled. Slots are handles,
// so a component destroyed without a disable never dangles here. Adding and removing cost the
// same however many there are: pooled rounds and effects come and go every frame among
// thousands of model parts.
template <class T>
class ComponentList {
public:
    void add(T* c) {
        auto it = index_.find(c);
        // A stale entry (its component died without a disable, its address reused) is no match.
        if (it != index_.end()) {
            if (items_[it->second].get() == c) return;
            ++holes_;
        }
        index_[c] = items_.size();
        items_.emplace_back(c);
    }
    void remove(T* c) {
        auto it = index_.find(c);
        if (it == index_.end()) return;
        Ref<T>& slot = items_[it->second];
        if (slot.get() == c) {
            slot = Ref<T>();
            ++holes_;
        }
        index_.erase(it);
        if (holes_ > 32 && holes_ * 2 > items_.size()) compact();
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
    void clear() {
        items_.clear();
        index_.clear();
        holes_ = 0;
    }

private:
    void compact() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        index_.clear();
        for (size_t i = 0; i < items_.size(); ++i) index_[items_[i].get()] = i;
        holes_ = 0;
    }

    std::vector<Ref<T>> items_;
    std::unordered_map<T*, size_t> index_;
    size_t holes_ = 0;
};

}  // namespace engine
