#pragma once
#include "engine/core/Math.h"

namespace engine::detail {

struct BodyProxy;

// What the world does to one body around a step: configure it from its component, apply the
// requests gathered since the last step, and write its pose back to the transform.
class BodyDynamics {
public:
    // Mass, inertia, kinematic flag, gravity, freezes and the fixed material; the body must be
    // out of the Bullet world while this runs.
    static void configure(BodyProxy& b, const Vec3& gravity);
    static void place(BodyProxy& b, const Vec3& pos, const Quat& rot, bool teleport);
    static void prepare(BodyProxy& b, float dt);
    // Whether it wrote the transform.
    static bool writeBack(BodyProxy& b);
};

}  // namespace engine::detail
