#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Component;
using Json = nlohmann::json;

// What reading a data file needs beyond the value itself: references are resolved once every
// object of the file exists, and errors name the file.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void defer(std::function<void()> fn) = 0;
    // A "/"-separated path of names from the file's roots.
    virtual GameObject* resolvePath(std::string_view path) = 0;
    virtual void error(std::string_view message) = 0;
};

// Reads one field's value from JSON. Modules add specialisations for their own resource types.
template <class T, class Enable = void>
struct FieldIO;

template <class T>
concept JsonPlain = std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t>;

template <JsonPlain T>
struct FieldIO<T> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) return void(out = j.get<std::string>());
        } else if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) return void(out = j.get<bool>());
            if (j.is_number()) return void(out = j.get<double>() != 0);
        } else {
            if (j.is_number()) return void(out = j.get<T>());
        }
        ctx.error("wrong kind of value: " + j.dump());
    }
};

template <class T>
requires std::is_enum_v<T>
struct FieldIO<T> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        if (j.is_number_integer()) return void(out = T(j.get<int>()));
        ctx.error("enum value must be a number: " + j.dump());
    }
};

namespace detail {
inline bool readFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <int N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
    static void read(const Json& j, glm::vec<N, float, glm::defaultp>& out, LoadContext& ctx) {
        if (!detail::readFloats(j, &out[0], N))
            ctx.error("expected " + std::to_string(N) + " numbers: " + j.dump());
    }
};

// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldIO<Quat> {
    static void read(const Json& j, Quat& out, LoadContext& ctx) {
        Vec3 e;
        if (detail::readFloats(j, &e[0], 3)) return void(out = math::euler(e));
        ctx.error("rotation must be [x, y, z] degrees: " + j.dump());
    }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldIO<Color> {
    static void read(const Json& j, Color& out, LoadContext& ctx);
};

template <class T>
struct FieldIO<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list: " + j.dump().substr(0, 80));
        out.clear();
        out.resize(j.size());  // sized once: deferred references point into it
        for (size_t i = 0; i < j.size(); ++i) FieldIO<T>::read(j[i], out[i], ctx);
    }
};

template <class T, size_t N>
struct FieldIO<std::array<T, N>> {
    static void read(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list: " + j.dump().substr(0, 80));
        for (size_t i = 0; i < N && i < j.size(); ++i) FieldIO<T>::read(j[i], out[i], ctx);
    }
};

// A plain record read field by field: the type lists its fields in a static `fields` function.
template <class S>
class RecordInfo {
public:
    RecordInfo(S& target, const Json& j, LoadContext& ctx) : s_(target), j_(j), ctx_(ctx) {}
    template <class M>
    RecordInfo& field(std::string_view name, M S::*member) {
        if (auto it = j_.find(name); it != j_.end()) FieldIO<M>::read(*it, s_.*member, ctx_);
        return *this;
    }

private:
    S& s_;
    const Json& j_;
    LoadContext& ctx_;
};

template <class S>
concept Record = requires(RecordInfo<S>& r) {
    S::fields(r);
};

template <Record S>
struct FieldIO<S> {
    static void read(const Json& j, S& out, LoadContext& ctx) {
        if (!j.is_object()) return ctx.error("expected a record: " + j.dump().substr(0, 80));
        RecordInfo<S> info(out, j, ctx);
        S::fields(info);
    }
};

}  // namespace engine
