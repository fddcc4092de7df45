/*
 * Does the engine's rotation, angle, easing, noise and colour arithmetic on top of glm, with
 * angles in degrees at the interface and radians inside. Rotation builders pass their vectors
 * through normalizeSafe and fall back to the identity when one comes back zero. Blend factors go
 * through clamp01, and the angle steppers build on repeat and deltaAngle. No state is kept here:
 * smoothDamp stores its velocity in the caller's variable.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quat angleAxis(float degrees, const Vec3& axis) {
    Vec3 a = normalizeSafe(axis);
    if (a == Vec3(0)) return Quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, a);
}

Quat euler(const Vec3& d) {
    // A quaternion product applies its rightmost factor first, hence Z, X, Y read from right to
    // left.
    return angleAxis(d.y, up()) * angleAxis(d.x, right()) * angleAxis(d.z, forward());
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // fmod keeps the sign, so -90 becomes 270 above. A tiny negative such as -1e-9 rounds to
    // exactly 360 when 360 is added, and this brings it back to 0.
    if (r >= 360.f) r -= 360.f;
    return r;
}

Vec3 eulerAngles(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    // R = Ry * Rx * Rz, so R(1,2) = -sin(x), R(0,2) = sin(y)cos(x), R(2,2) = cos(y)cos(x),
    // R(1,0) = cos(x)sin(z), R(1,1) = cos(x)cos(z).
    float sx = std::clamp(-m[2][1], -1.f, 1.f);
    // Without the clamp, rounding could push the sine past 1 and asin would give NaN.
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.7 degrees of pitch cos(x) is nearly 0, so both atan2 calls would work on
    // rounding noise.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // With z fixed at 0, R(2,0) = -sin(y) and R(0,0) = cos(y), which is what the line above
        // reads.
        z = 0;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    Vec3 f = normalizeSafe(forwardIn);
    if (f == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(upIn, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: any right will do; keep the turn a pitch.
        return fromToRotation(forward(), f);
    }
    // The cross product's length depends on the angle between up and forward, so it needs
    // normalising. The second cross product takes two perpendicular unit vectors and is already
    // unit length.
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(const Vec3& fromIn, const Vec3& toIn) {
    Vec3 from = normalizeSafe(fromIn), to = normalizeSafe(toIn);
    if (from == Vec3(0) || to == Vec3(0)) return Quat(1, 0, 0, 0);
    float d = glm::dot(from, to);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    // For opposite vectors both 1 + d and the cross product vanish, leaving no axis. Any
    // perpendicular axis gives a valid half turn; up is the fallback when `from` lies along right.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(right(), from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(up(), from);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    Vec3 c = glm::cross(from, to);
    // (1 + cos, sin * axis) is a multiple of the half-angle quaternion, so normalising is enough.
    // At 90 degrees, (1, axis) gives w = 0.707 = cos(45).
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

Quat nlerp(const Quat& a, const Quat& bIn, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way.
    Quat b = glm::dot(a, bIn) < 0 ? -bIn : bIn;
    Quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
           a.z + (b.z - a.z) * t);
    return glm::normalize(r);
}

float angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle. abs treats q and -q as equal, and min keeps
    // rounding from taking acos out of its domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return 2.f * std::acos(d) * kRad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float total = angle(from, to);
    // Also keeps the division below away from zero. At 90 degrees apart with a limit of 30, the
    // slerp factor is 1/3.
    if (total <= 0.0001f) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegrees / total));
}

Vec3 normalizeSafe(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

float angle(const Vec3& a, const Vec3& b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float a = angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // Positive when the turn follows the axis: forward to right about up gives +90.
    return s < 0 ? -a : a;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float dist = glm::length(d);
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and d / dist would be 0 / 0.
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.f);
    // From 10 to 350 the repeat gives 340, which becomes -20; from 350 to 10 it gives 20.
    if (d > 180.f) d -= 360.f;
    return d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aims at current + d, not target, so the step takes the short way. The result isn't wrapped:
    // 358 toward 10 by 5 gives 363.
    return moveTowards(current, current + d, maxDelta);
}

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
float inverseLerp(float a, float b, float v) {
    return a == b ? 0.f : clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (length == 0) return 0;
    // floor rather than fmod makes negatives wrap upward: -30 over 360 gives 330. The clamp
    // absorbs rounding, so the result may equal length, which must not be negative.
    return std::clamp(t - std::floor(t / length) * length, 0.f, length);
}

float pingPong(float t, float length) {
    t = repeat(t, length * 2.f);
    // With length 3, t = 4 stays 4 in the 0..6 cycle and folds back to 2.
    return length - std::abs(t - length);
}

// Critically damped spring step. The caller must keep `velocity` between calls, since each step
// continues from it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or crossed the target from the side it started on; it then stops
    // there with no velocity left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Classic gradient noise on a fixed permutation, scaled to 0..1.
namespace {
const int kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};
int perm(int i) {
    // The mask also maps negative cells into the table (-1 becomes 255), so the noise repeats
    // every 256 units.
    return kPerm[i & 255];
}
float fade(float t) {
    // Slope is 0 at both ends, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}
float grad(int h, float x, float y) {
    // The low two bits pick one of four diagonal gradients; the result is its dot product with the
    // offset.
    switch (h & 3) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        default:
            return -x - y;
    }
}
}  // namespace

// Blends gradients from the four corners of the cell. At whole coordinates the offsets and weights
// are 0, so the result is exactly 0.5.
float perlinNoise(float x, float y) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float xf = x - std::floor(x), yf = y - std::floor(y);
    float u = fade(xf), v = fade(yf);
    int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
    int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
    float x1 = grad(aa, xf, yf) + u * (grad(ba, xf - 1, yf) - grad(aa, xf, yf));
    float x2 = grad(ab, xf, yf - 1) + u * (grad(bb, xf - 1, yf - 1) - grad(ab, xf, yf - 1));
    float n = x1 + v * (x2 - x1);  // about -1..1
    return clamp01(n * 0.5f + 0.5f);
}

static float toGamma(float c) {
    // The sRGB curve is a straight line near black, where the power curve would be too steep.
    if (c <= 0.0031308f) return 12.92f * c;
    return 1.055f * std::pow(c, 1.f / 2.4f) - 0.055f;
}

Color linearToGamma(const Color& c) {
    return {toGamma(c.r), toGamma(c.g), toGamma(c.b), c.a};
}

Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine::math
