#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

enum class CurveProperty { Position, Rotation, Scale };

// Keyframed local position, rotation (Euler degrees) or scale of the animated object or of a
// descendant named by path ("Slide", "Arm/Hand"; empty for the object itself). Keys are joined
// linearly (rotations by spherical blend) and held beyond the first and last key.
class TransformCurve {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    TransformCurve(std::string path, CurveProperty property, std::vector<Key> keys);

    const std::string& path() const { return path_; }
    CurveProperty property() const { return property_; }
    const std::vector<Key>& keys() const { return keys_; }

    Vec3 evaluate(float time) const;
    Quat evaluateRotation(float time) const;

    // {"path": "Slide", "property": "position", "keys": [[0, [0, 0, 0]], [0.1, [0, 0, -0.05]]]}
    // (a key may also be {"time": t, "value": [x, y, z]}).
    static std::optional<TransformCurve> fromJson(const nlohmann::json& j, std::string* error);

private:
    // Index of the key at or before `time`, and the blend toward the next one.
    std::pair<size_t, float> locate(float time) const;

    std::string path_;
    CurveProperty property_;
    std::vector<Key> keys_;
    std::vector<Quat> turns_;  // each rotation key as a quaternion, made once
};

}  // namespace engine
