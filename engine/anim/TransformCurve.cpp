/*
 * Reads a curve of timed three-component keys from JSON and samples it at a given time. The
 * constructor sorts the keys, which locate relies on to find the key at or before a time and the
 * fraction toward the next. evaluate and evaluateRotation both build on locate and differ in how
 * they blend the two keys.
 */
#include "engine/anim/TransformCurve.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<TransformCurve::Key> readKey(const nlohmann::json& k) {
    const nlohmann::json* t = nullptr;
    const nlohmann::json* v = nullptr;
    if (k.is_array() && k.size() == 2) {
        t = &k[0];
        v = &k[1];
    } else if (k.is_object() && k.contains("time") && k.contains("value")) {
        t = &k["time"];
        v = &k["value"];
    }
    // t and v are set together, so testing t for null covers both.
    if (!t || !t->is_number() || !v->is_array() || v->size() != 3) return std::nullopt;
    TransformCurve::Key key;
    key.time = t->get<float>();
    for (int i = 0; i < 3; ++i) {
        if (!(*v)[i].is_number()) return std::nullopt;
        key.value[i] = (*v)[i].get<float>();
    }
    return key;
}

std::optional<CurveProperty> readProperty(const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    auto s = j.get<std::string>();
    if (s == "position") return CurveProperty::Position;
    if (s == "rotation") return CurveProperty::Rotation;
    if (s == "scale") return CurveProperty::Scale;
    return std::nullopt;
}

}  // namespace

TransformCurve::TransformCurve(std::string path, CurveProperty property, std::vector<Key> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
    // The sort is stable, so keys sharing a time keep their listed order and can form a sudden
    // jump in value.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    // Converts the angles once, so sampling does not repeat it; turns_[i] belongs to keys_[i] only
    // because this follows the sort.
    if (property_ == CurveProperty::Rotation) {
        turns_.reserve(keys_.size());
        for (const Key& k : keys_) turns_.push_back(math::euler(k.value));
    }
}

// Times outside the keys clamp to the first or last one with fraction 0. With keys at 0, 2 and 4,
// time 3 gives index 1 and fraction (3 - 2) / 2 = 0.5.
std::pair<size_t, float> TransformCurve::locate(float time) const {
    if (keys_.size() < 2 || time <= keys_.front().time) return {0, 0.f};
    if (time >= keys_.back().time) return {keys_.size() - 1, 0.f};
    // Finds the first key later than the time, so the one before it is the start of the segment.
    // The checks above guarantee that both exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    size_t i = size_t(it - keys_.begin()) - 1;
    float span = keys_[i + 1].time - keys_[i].time;
    return {i, span > 0 ? (time - keys_[i].time) / span : 0.f};
}

Vec3 TransformCurve::evaluate(float time) const {
    if (keys_.empty()) return Vec3(0);
    auto [i, f] = locate(time);
    if (f <= 0 || i + 1 >= keys_.size()) return keys_[i].value;
    return keys_[i].value + (keys_[i + 1].value - keys_[i].value) * f;
}

// Blends along the turn with slerp rather than mixing angles component by component. A curve
// without keys gives the identity rotation.
Quat TransformCurve::evaluateRotation(float time) const {
    if (keys_.empty()) return Quat(1, 0, 0, 0);
    auto [i, f] = locate(time);
    auto turn = [&](size_t k) {
        return k < turns_.size() ? turns_[k] : math::euler(keys_[k].value);
    };
    Quat a = turn(i);
    if (f <= 0 || i + 1 >= keys_.size()) return a;
    return math::slerp(a, turn(i + 1), f);
}

// One bad key rejects the whole curve. A missing path is accepted and left empty, which
// PoseBlender resolves to the root object itself.
std::optional<TransformCurve> TransformCurve::fromJson(const nlohmann::json& j,
                                                       std::string* error) {
    auto fail = [&](const char* why) -> std::optional<TransformCurve> {
        if (error) *error = std::string(why) + ": " + j.dump().substr(0, 120);
        return std::nullopt;
    };
    if (!j.is_object()) return fail("a curve is an object");
    std::string path;
    if (auto p = j.find("path"); p != j.end()) {
        if (!p->is_string()) return fail("curve path must be a string");
        path = p->get<std::string>();
    }
    auto prop = j.contains("property") ? readProperty(j["property"]) : std::nullopt;
    if (!prop) return fail("curve property must be position, rotation or scale");
    auto keysIt = j.find("keys");
    if (keysIt == j.end() || !keysIt->is_array() || keysIt->empty()) {
        return fail("curve without keys");
    }
    std::vector<Key> keys;
    for (const auto& k : *keysIt) {
        auto key = readKey(k);
        if (!key) return fail("a key is [time, [x, y, z]]");
        keys.push_back(*key);
    }
    return TransformCurve(std::move(path), *prop, std::move(keys));
}

}  // namespace engine
