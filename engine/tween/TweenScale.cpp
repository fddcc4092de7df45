/*
 * Puts the value given to write() on the transform's local scale.
 */
#include "engine/tween/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine {

void TweenScale::write(const Vec3& value) {
    transform()->setLocalScale(value);
}

}  // namespace engine
