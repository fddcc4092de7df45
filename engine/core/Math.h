#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// Colours are linear RGBA in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// The world is Y up, Z forward, X right (left-handed). Euler angles are in degrees and apply
// Z first, then X, then Y: rotation = Y * X * Z.
namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

inline Vec3 forward() {
    return {0, 0, 1};
}
inline Vec3 up() {
    return {0, 1, 0};
}
inline Vec3 right() {
    return {1, 0, 0};
}

Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3(x, y, z));
}
// Angles in [0, 360) that rebuild the rotation through euler().
Vec3 eulerAngles(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
Quat fromToRotation(const Vec3& from, const Vec3& to);
Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped to 0..1
Quat nlerp(const Quat& a, const Quat& b, float t);  // normalised linear blend
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);  // degrees between two rotations

// Zero in, zero out: never a NaN from a zero vector.
Vec3 normalizeSafe(const Vec3& v);
float angle(const Vec3& a, const Vec3& b);  // unsigned, degrees
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
float deltaAngle(float current, float target);  // shortest, in (-180, 180]
float lerp(float a, float b, float t);          // t clamped to 0..1
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
float inverseLerp(float a, float b, float v);
float clamp01(float v);
float repeat(float t, float length);
float pingPong(float t, float length);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float perlinNoise(float x, float y);  // 0..1
Color linearToGamma(const Color& c);
Color lerp(const Color& a, const Color& b, float t);

}  // namespace math
}  // namespace engine
