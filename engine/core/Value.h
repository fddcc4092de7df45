#pragma once
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The one argument a call by name may carry (messages, invokes, UI bindings, animation events).
using Value = std::variant<std::monostate, int, float, bool, std::string, Vec3, Ref<GameObject>>;

inline bool hasValue(const Value& v) {
    return !std::holds_alternative<std::monostate>(v);
}

// Converts a call-by-name argument to a parameter type. Numbers convert among int, float and
// bool; other kinds must match. Returns false when they do not.
template <class A>
bool fromValue(const Value& v, A& out);

template <>
inline bool fromValue(const Value& v, int& out) {
    if (auto p = std::get_if<int>(&v)) return out = *p, true;
    if (auto p = std::get_if<float>(&v)) return out = int(*p), true;
    if (auto p = std::get_if<bool>(&v)) return out = *p ? 1 : 0, true;
    return false;
}
template <>
inline bool fromValue(const Value& v, float& out) {
    if (auto p = std::get_if<float>(&v)) return out = *p, true;
    if (auto p = std::get_if<int>(&v)) return out = float(*p), true;
    if (auto p = std::get_if<bool>(&v)) return out = *p ? 1.f : 0.f, true;
    return false;
}
template <>
inline bool fromValue(const Value& v, bool& out) {
    if (auto p = std::get_if<bool>(&v)) return out = *p, true;
    if (auto p = std::get_if<int>(&v)) return out = *p != 0, true;
    if (auto p = std::get_if<float>(&v)) return out = *p != 0.f, true;
    return false;
}
template <>
inline bool fromValue(const Value& v, std::string& out) {
    if (auto p = std::get_if<std::string>(&v)) return out = *p, true;
    return false;
}
template <>
inline bool fromValue(const Value& v, Vec3& out) {
    if (auto p = std::get_if<Vec3>(&v)) return out = *p, true;
    return false;
}
template <>
inline bool fromValue(const Value& v, Ref<GameObject>& out) {
    if (auto p = std::get_if<Ref<GameObject>>(&v)) return out = *p, true;
    return false;
}

}  // namespace engine
