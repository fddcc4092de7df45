#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of two functions: `capture` takes the start values when it starts, `apply`
// shows an eased fraction 0..1. The helpers in Tweens build these for positions, scales,
// rotations, colours and plain values.
class PropertyTween : public Tween {
public:
    PropertyTween(double duration, std::function<void()> capture, std::function<void(float)> apply);

protected:
    void startValues() override;
    void apply(float eased) override;

private:
    std::function<void()> capture_;
    std::function<void(float)> apply_;
};

}  // namespace engine
