#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"

namespace engine {

class Object;
class Transform;

// Starting tweens. Each returns the running tween (it starts moving in the next tween pass);
// chain settings on it: Tweens::move(t, to, 0.8f)->setEase(Ease::OutBounce).onComplete(fn).
// Transform tweens are bound to their transform; value tweens to the `target` given (may be
// null). Start values are taken when a tween starts, after its delay.
//
// Other modules plug in through `to`: a UI rect's anchored position is
//   Tweens::to<Vec2>(rect, [rect] { return rect->anchoredPosition(); },
//                    [rect](Vec2 v) { rect->setAnchoredPosition(v); }, target, seconds);
// (anchorPos below is exactly that), a canvas group's alpha the same with a float.
class Tweens {
public:
    static TweenPtr move(Transform* t, const Vec3& to, float duration);
    static TweenPtr moveLocal(Transform* t, const Vec3& to, float duration);
    static TweenPtr scale(Transform* t, const Vec3& to, float duration);
    static TweenPtr rotate(Transform* t, const Vec3& eulerTo, float duration);
    static TweenPtr rotateLocal(Transform* t, const Vec3& eulerTo, float duration);
    // Kicks the scale by `punch` and springs back to where it was: `vibrato` swings, each
    // swing back past the start scaled by `elasticity` (0..1).
    static TweenPtr punchScale(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);

    template <class T>
    static TweenPtr to(Object* target, std::function<T()> get, std::function<void(T)> set, T end,
                       float duration);
    static TweenPtr anchorPos(Object* target, std::function<Vec2()> get,
                              std::function<void(Vec2)> set, Vec2 to, float duration);
    static TweenPtr color(Object* target, std::function<Color()> get,
                          std::function<void(Color)> set, Color to, float duration);
    static TweenPtr alpha(Object* target, std::function<float()> get,
                          std::function<void(float)> set, float to, float duration);
    // A value going from `from` to `to`, handed to `onValue` every pass.
    static TweenPtr value(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenPtr value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue);
    static TweenPtr value(Color from, Color to, float duration, std::function<void(Color)> onValue);

    static SequencePtr sequence();
    static TweenPtr delayedCall(float delay, std::function<void()> fn, Object* owner = nullptr);

    static int kill(const Object* target, bool complete = false);
    static int killAll(bool complete = false);
    static bool isTweening(const Object* target);

    static TweenPtr start(std::shared_ptr<PropertyTween> tween, Object* target);
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Color lerp(Color a, Color b, float t) {
        return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
    }
};

template <class T>
TweenPtr Tweens::to(Object* target, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration) {
    auto from = std::make_shared<T>();
    auto tween = std::make_shared<PropertyTween>(
        duration, [from, get] { *from = get(); },
        [from, set, end](float e) { set(lerp(*from, end, e)); });
    return start(std::move(tween), target);
}

}  // namespace engine
