#pragma once
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast event. Subscribing twice calls twice; unsubscribing removes one matching entry.
// raise() calls a snapshot, so changes made by a handler apply from the next raise, and a
// handler whose owner has been destroyed is skipped, never called.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    template <class T>
    requires std::is_base_of_v<Object, T>
    void subscribe(T* owner, void (T::*method)(Args...)) {
        Entry e;
        e.owner = Ref<Object>(owner);
        e.hasOwner = true;
        e.key = keyOf(method);
        e.fn = [ref = Ref<Object>(owner), method](Args... args) {
            if (auto* o = ref.get()) (static_cast<T*>(o)->*method)(args...);
        };
        entries_.push_back(std::move(e));
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    void unsubscribe(T* owner, void (T::*method)(Args...)) {
        Ref<Object> ref(owner);
        auto key = keyOf(method);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->hasOwner && it->owner.sameTarget(ref) && it->key == key) {
                entries_.erase(it);
                return;
            }
        }
    }
    // A free handler; the token removes it.
    int subscribe(Fn fn) {
        Entry e;
        e.token = ++nextToken_;
        e.fn = std::move(fn);
        entries_.push_back(std::move(e));
        return e.token;
    }
    void unsubscribe(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }

    void raise(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e.hasOwner && !e.owner) continue;
            e.fn(args...);
        }
    }
    bool empty() const { return entries_.empty(); }
    size_t count() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    struct Entry {
        Ref<Object> owner;
        bool hasOwner = false;
        Key key{};
        int token = 0;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextToken_ = 0;
};

}  // namespace engine
