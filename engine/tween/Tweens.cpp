/*
 * Builds ready-made tweens out of PropertyTween, each from a callback that takes the start value
 * and one that shows the blend for an eased factor. Transform tweens go through transformTween,
 * getter and setter tweens through Tweens::to, and both end in start(), which binds the target and
 * hands the tween to TweenManager. Sequences are registered directly, and the kill and query calls
 * only forward to the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A transform tween: `read` takes the start value, `write` shows the blend toward `end`.
template <class T, class Read, class Write>
TweenPtr transformTween(Transform* t, T end, float duration, Read read, Write write) {
    // The callbacks run in later frames, so they hold a Ref and not the raw pointer.
    Ref<Transform> ref(t);
    // Shared by both callbacks: the first fills it when the tween starts, the second reads it on
    // each write. Until the first has run it holds no real start value.
    auto from = std::make_shared<T>();
    auto tween = std::make_shared<PropertyTween>(
        duration, [ref, from, read] { *from = read(*ref); },
        [ref, from, end, write](float e) { write(*ref, *from, end, e); });
    return Tweens::start(std::move(tween), t);
}

// A sine wave that fades out linearly as t goes from 0 to 1. With vibrato 10 and elasticity 0.5, t
// = 0.05 gives 0.95 * 1 = 0.95, and t = 0.15 gives 0.85 * -0.5 = -0.425. It is 0 at both ends, so
// the punched scale begins and finishes at its base. A vibrato below 1 counts as 1.
float punchCurve(float t, int vibrato, float elasticity) {
    float swing = std::sin(t * float(std::max(1, vibrato)) * math::kPi);
    if (swing < 0) swing *= std::clamp(elasticity, 0.f, 1.f);
    return (1 - t) * swing;
}

}  // namespace

// The target is set before the tween is registered, so kill(target) can find it from then on. The
// manager and the caller share ownership, and dropping the returned pointer does not stop the
// tween. With a null target only killAll() or the tween itself can end it.
TweenPtr Tweens::start(std::shared_ptr<PropertyTween> tween, Object* target) {
    tween->setTarget(target);
    TweenManager::add(tween);
    return tween;
}

// The end is a fixed world position, even if the parent moves meanwhile; moveLocal() keeps the end
// relative to the parent.
TweenPtr Tweens::move(Transform* t, const Vec3& to, float duration) {
    return transformTween(
        t, to, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, Vec3 a, Vec3 b, float e) { x.setPosition(lerp(a, b, e)); });
}

TweenPtr Tweens::moveLocal(Transform* t, const Vec3& to, float duration) {
    return transformTween(
        t, to, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 a, Vec3 b, float e) { x.setLocalPosition(lerp(a, b, e)); });
}

TweenPtr Tweens::scale(Transform* t, const Vec3& to, float duration) {
    return transformTween(
        t, to, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 a, Vec3 b, float e) { x.setLocalScale(lerp(a, b, e)); });
}

// The angles become a quaternion here, at the call, while the start rotation is read only when the
// tween starts.
TweenPtr Tweens::rotate(Transform* t, const Vec3& eulerTo, float duration) {
    return transformTween(
        t, math::euler(eulerTo), duration, [](Transform& x) { return x.rotation(); },
        [](Transform& x, Quat a, Quat b, float e) { x.setRotation(math::slerp(a, b, e)); });
}

TweenPtr Tweens::rotateLocal(Transform* t, const Vec3& eulerTo, float duration) {
    return transformTween(
        t, math::euler(eulerTo), duration, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, Quat a, Quat b, float e) { x.setLocalRotation(math::slerp(a, b, e)); });
}

TweenPtr Tweens::punchScale(Transform* t, const Vec3& punch, float duration, int vibrato,
                            float elasticity) {
    // `punch` travels in the place of the end value but is used as an offset from the base scale,
    // so the scale never settles on it.
    return transformTween(
        t, punch, duration, [](Transform& x) { return x.localScale(); },
        [vibrato, elasticity](Transform& x, Vec3 base, Vec3 kick, float e) {
            x.setLocalScale(base + kick * punchCurve(e, vibrato, elasticity));
        });
}

// `target` only binds the tween for kill() and isTweening(); the value itself goes through `get`
// and `set`.
TweenPtr Tweens::anchorPos(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                           Vec2 to, float duration) {
    return Tweens::to<Vec2>(target, std::move(get), std::move(set), to, duration);
}

TweenPtr Tweens::color(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                       Color to, float duration) {
    return Tweens::to<Color>(target, std::move(get), std::move(set), to, duration);
}

TweenPtr Tweens::alpha(Object* target, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration) {
    return Tweens::to<float>(target, std::move(get), std::move(set), to, duration);
}

// The start value is known already, so there is no start callback. The lambda owns copies of both
// ends and of `onValue`, which must not be empty since it is called without a test.
TweenPtr Tweens::value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto tween = std::make_shared<PropertyTween>(duration, nullptr,
                                                 [=](float e) { onValue(lerp(from, to, e)); });
    return start(std::move(tween), nullptr);
}

TweenPtr Tweens::value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue) {
    auto tween = std::make_shared<PropertyTween>(duration, nullptr,
                                                 [=](float e) { onValue(lerp(from, to, e)); });
    return start(std::move(tween), nullptr);
}

TweenPtr Tweens::value(Color from, Color to, float duration, std::function<void(Color)> onValue) {
    auto tween = std::make_shared<PropertyTween>(duration, nullptr,
                                                 [=](float e) { onValue(lerp(from, to, e)); });
    return start(std::move(tween), nullptr);
}

// Registered at once, while still empty and with no target set here.
SequencePtr Tweens::sequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::add(s);
    return s;
}

// A tween of zero length with nothing to show: the delay is the whole wait, and completion makes
// the call. The owner is also the target, so kill(owner) reaches a call that is still pending.
TweenPtr Tweens::delayedCall(float delay, std::function<void()> fn, Object* owner) {
    auto tween = std::make_shared<PropertyTween>(0, nullptr, nullptr);
    tween->setDelay(delay).onComplete(std::move(fn), owner);
    return start(std::move(tween), owner);
}

int Tweens::kill(const Object* target, bool complete) {
    return TweenManager::kill(target, complete);
}
int Tweens::killAll(bool complete) {
    return TweenManager::killAll(complete);
}
bool Tweens::isTweening(const Object* target) {
    return TweenManager::isTweening(target);
}

}  // namespace engine
