/*
 * Puts the value given to write() on the transform, relative to its parent.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/core/Transform.h"

namespace engine {

void TweenPosition::write(const Vec3& value) {
    transform()->setLocalPosition(value);
}

}  // namespace engine
