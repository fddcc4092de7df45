#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Value.h"

namespace engine {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// One method callable by name: with no argument, or with one (converted from a Value).
struct MethodBinding {
    bool takesArg = false;
    std::function<void(Component*, const Value&)> call;
};
// The bindings of one name. A call without an argument prefers the no-argument binding, a call
// with one prefers the one-argument binding; either falls back to the other.
struct MethodSet {
    MethodBinding noArg, oneArg;
    const MethodBinding* pick(bool hasArg) const {
        const MethodBinding& first = hasArg ? oneArg : noArg;
        const MethodBinding& second = hasArg ? noArg : oneArg;
        if (first.call) return &first;
        return second.call ? &second : nullptr;
    }
};

using FieldReader = std::function<void(Component*, const Json&, LoadContext&)>;

// Calls one frame entry point on list[i, end), skipping cleared entries and behaviours that
// are off. `i` is left on the entry whose call threw, if one does.
using FrameRun = void (*)(const std::vector<Behaviour*>& list, size_t& i, size_t end);

// What the engine knows of a component class: its name, how to make one, its data fields, its
// bound methods and which frame entry points it overrides.
struct ClassData {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    StringMap<FieldReader> fields;
    StringMap<MethodSet> methods;
    std::vector<std::string> bases;
    bool hasUpdate = false, hasLateUpdate = false, hasFixedUpdate = false;
    // For behaviours of exactly this class: the entry point called directly, without a virtual
    // call per object (null for an abstract class).
    FrameRun runUpdate = nullptr, runLateUpdate = nullptr, runFixedUpdate = nullptr;
    const std::type_info* type = nullptr;

    const MethodSet* findMethod(std::string_view n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }
    bool isA(std::string_view typeName) const;
};

class ClassRegistry {
public:
    static const ClassData* find(std::string_view name);
    static void add(ClassData* data);
    static std::vector<const ClassData*> all();
};

std::string demangledShortName(const char* mangled);

template <class T>
class ClassInfo {
public:
    explicit ClassInfo(ClassData& d) : d_(d) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T> ClassInfo& field(std::string_view name, M C::*member) {
        d_.fields[std::string(name)] = [member](Component* c, const Json& j, LoadContext& ctx) {
            FieldIO<M>::read(j, static_cast<T*>(c)->*member, ctx);
        };
        return *this;
    }

    template <class R, class C>
    requires std::is_base_of_v<C, T> ClassInfo& method(std::string_view name, R (C::*fn)()) {
        d_.methods[std::string(name)].noArg = {false, [fn](Component* c, const Value&) {
                                                   run([&] { return (static_cast<T*>(c)->*fn)(); },
                                                       c);
                                               }};
        return *this;
    }
    template <class R, class C>
    requires std::is_base_of_v<C, T> ClassInfo& method(std::string_view name, R (C::*fn)() const) {
        d_.methods[std::string(name)].noArg = {false, [fn](Component* c, const Value&) {
                                                   run([&] { return (static_cast<T*>(c)->*fn)(); },
                                                       c);
                                               }};
        return *this;
    }
    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> ClassInfo& method(std::string_view name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        std::string n(name);
        d_.methods[n].oneArg = {true, [fn, n](Component* c, const Value& v) {
                                    Arg arg{};
                                    if (hasValue(v) && !fromValue(v, arg)) return mismatch(n, c);
                                    run([&] { return (static_cast<T*>(c)->*fn)(arg); }, c);
                                }};
        return *this;
    }

    // Copies a registered base class's fields and methods; the class's own bindings win.
    template <class B>
    requires std::is_base_of_v<B, T> ClassInfo& inherits();

    ClassData& data() { return d_; }

private:
    // A bound method returning a Routine starts it on the component, like a call by name would.
    template <class F>
    static void run(F&& f, Component* c) {
        using R = decltype(f());
        if constexpr (std::is_void_v<R>) {
            f();
        } else if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
            static_cast<Behaviour*>(c)->startCoroutine(f());
        } else {
            (void)f();
        }
    }
    static void mismatch(const std::string& name, Component* c);
    ClassData& d_;
};

namespace detail {
void reportMismatch(const std::string& method, Component* c);

template <class T>
concept HasBind = requires(ClassInfo<T>& c) {
    T::bind(c);
};

// The class whose bind() a class without its own inherits, found from bind's parameter type.
template <class F>
struct BindOwner {
    using type = void;
};
template <class B>
struct BindOwner<void (*)(ClassInfo<B>&)> {
    using type = B;
};
template <class T>
concept InheritsBind = !HasBind<T> && requires {
    &T::bind;
};

enum class Entry { Update, LateUpdate, FixedUpdate };

template <class T>
concept DirectEntry = !std::is_abstract_v<T> && requires(Behaviour * b) {
    static_cast<T*>(b);
};

// A run of behaviours of one class in the list: the call is not virtual and can be inlined.
// The index lives in a register and reaches `i` only at the end or on a throw: an update's
// integer stores could otherwise alias it and make every step a trip through memory.
template <class T, Entry E>
void runDirect(const std::vector<Behaviour*>& list, size_t& i, size_t end) {
    size_t k = i;
    try {
        for (; k < end; ++k) {
            Behaviour* b = list[k];
            if (!b->runsFrame()) continue;  // off, or a cleared entry
            T* t = static_cast<T*>(b);
            if constexpr (E == Entry::Update)
                t->T::update();
            else if constexpr (E == Entry::LateUpdate)
                t->T::lateUpdate();
            else
                t->T::fixedUpdate();
        }
    } catch (...) {
        i = k;
        throw;
    }
    i = k;
}

template <class T, Entry E>
FrameRun directRun() {
    if constexpr (DirectEntry<T>)
        return &runDirect<T, E>;
    else
        return nullptr;
}

template <class T>
ClassData* makeClassData() {
    auto* d = new ClassData();  // lives for the process, like the class itself
    d->name = demangledShortName(typeid(T).name());
    d->type = &typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        d->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        d->hasUpdate = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        d->hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
        d->hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
        if (d->hasUpdate) d->runUpdate = directRun<T, Entry::Update>();
        if (d->hasLateUpdate) d->runLateUpdate = directRun<T, Entry::LateUpdate>();
        if (d->hasFixedUpdate) d->runFixedUpdate = directRun<T, Entry::FixedUpdate>();
    }
    return d;
}
}  // namespace detail

// The class data of T, registered (by its unqualified C++ name) on first use.
template <class T>
const ClassData& classDataOf() {
    static ClassData* data = [] {
        ClassData* d = detail::makeClassData<T>();
        ClassRegistry::add(d);
        if constexpr (detail::HasBind<T>) {
            ClassInfo<T> info(*d);
            T::bind(info);
        } else if constexpr (detail::InheritsBind<T>) {
            // No bind of its own: the class binds what its base binds.
            using Base = typename detail::BindOwner<decltype(&T::bind)>::type;
            if constexpr (std::is_base_of_v<Base, T>) {
                ClassInfo<T> info(*d);
                info.template inherits<Base>();
            }
        }
        return d;
    }();
    return *data;
}

// Makes T creatable by name from data files.
template <class T>
void registerClass() {
    (void)classDataOf<T>();
}

template <class T>
template <class B>
requires std::is_base_of_v<B, T> ClassInfo<T>
&ClassInfo<T>::inherits() {
    const ClassData& base = classDataOf<B>();
    for (auto& [k, v] : base.fields) d_.fields.try_emplace(k, v);
    for (auto& [k, v] : base.methods) {
        auto& mine = d_.methods[k];
        if (!mine.noArg.call) mine.noArg = v.noArg;
        if (!mine.oneArg.call) mine.oneArg = v.oneArg;
    }
    d_.bases.push_back(base.name);
    for (auto& b : base.bases) d_.bases.push_back(b);
    return *this;
}

template <class T>
void ClassInfo<T>::mismatch(const std::string& name, Component* c) {
    detail::reportMismatch(name, c);
}

}  // namespace engine
