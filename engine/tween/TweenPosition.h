#pragma once
#include "engine/tween/TweenBehaviour.h"

namespace engine {

// Drives the local position.
class TweenPosition : public TweenBehaviour {
public:
    static void bind(ClassInfo<TweenPosition>& c) { c.inherits<TweenBehaviour>(); }

protected:
    void write(const Vec3& value) override;
};

}  // namespace engine
