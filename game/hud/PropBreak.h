#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

// What the breakable props do when they break: leave a copy of a template where they stood
// and push the rigid bodies around them.
class PropBreak {
public:
    static void spawn(const engine::TemplateRef& t, const engine::Vec3& position,
                      const engine::Quat& rotation);
    // An explosion force on the body of every collider within `radius` that has one.
    static void push(const engine::Vec3& centre, float radius, float power);
};
