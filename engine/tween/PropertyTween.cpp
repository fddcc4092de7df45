/*
 * Passes Tween's start and apply steps to two stored functions; an empty one is skipped, which
 * value tweens and delayed calls rely on.
 */
#include "engine/tween/PropertyTween.h"

namespace engine {

PropertyTween::PropertyTween(double duration, std::function<void()> capture,
                             std::function<void(float)> apply)
    : Tween(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

void PropertyTween::startValues() {
    if (capture_) capture_();
}

void PropertyTween::apply(float eased) {
    if (apply_) apply_(eased);
}

}  // namespace engine
