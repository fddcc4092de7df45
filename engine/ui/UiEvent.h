#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Value.h"
#include "engine/ui/UiBinding.h"

namespace engine {

// A UI component's event (a click, a value change): stored bindings from the scene file, called
// first and in order, then listeners added in code.
template <class... Args>
class UiEvent {
public:
    std::vector<UiBinding>& bindings() { return bindings_; }
    const std::vector<UiBinding>& bindings() const { return bindings_; }
    void addBinding(UiBinding b) { bindings_.push_back(std::move(b)); }

    // A free listener; the token removes it.
    int addListener(std::function<void(Args...)> fn) { return listeners_.subscribe(std::move(fn)); }
    void removeListener(int token) { listeners_.unsubscribe(token); }
    // A listener that lives no longer than its owner.
    template <class T>
    void addListener(T* owner, void (T::*method)(Args...)) {
        listeners_.subscribe(owner, method);
    }
    template <class T>
    void removeListener(T* owner, void (T::*method)(Args...)) {
        listeners_.unsubscribe(owner, method);
    }
    void removeAllListeners() { listeners_.clear(); }

    void invoke(Args... args) {
        const Value v = toValue(args...);
        const auto snapshot = bindings_;  // a call may rewrite the list
        for (const UiBinding& b : snapshot) b.invoke(v);
        listeners_.raise(args...);
    }

private:
    static Value toValue() { return {}; }
    template <class A>
    static Value toValue(A a) {
        return Value(a);
    }
    std::vector<UiBinding> bindings_;
    Event<Args...> listeners_;
};

template <class... Args>
struct FieldIO<UiEvent<Args...>> {
    static void read(const Json& j, UiEvent<Args...>& out, LoadContext& ctx) {
        FieldIO<std::vector<UiBinding>>::read(j, out.bindings(), ctx);
    }
};

}  // namespace engine
