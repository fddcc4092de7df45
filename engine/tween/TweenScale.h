#pragma once
#include "engine/tween/TweenBehaviour.h"

namespace engine {

// Drives the local scale.
class TweenScale : public TweenBehaviour {
public:
    static void bind(ClassInfo<TweenScale>& c) { c.inherits<TweenBehaviour>(); }

protected:
    void write(const Vec3& value) override;
};

}  // namespace engine
