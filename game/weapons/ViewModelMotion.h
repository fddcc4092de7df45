#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

// Small steps the flame, saw and melee weapons share with the rest of the family: camera
// blends, model poses, clips played by name and the hold-to-fire test.
class ViewModelMotion {
public:
    ViewModelMotion() = delete;

    // Main and weapon camera toward their targets, factor 2 x frame time.
    static void blendFieldsOfView(const engine::Ref<engine::Camera>& weaponcamera, float mainTarget,
                                  float weaponTarget, float dt);
    static void moveTowards(engine::Transform& t, const engine::Vec3& target, float maxDelta);
    static void turnTowards(engine::Transform& t, const engine::Vec3& euler, float factor);

    // "Fire1" held as a button or pushed past 0.1 as an axis.
    static bool fireHeld();
    static bool heldOrAxis(std::string_view name);

    // Clips are played by name, so the model's player must know each one.
    static void addClips(engine::Animation* anim,
                         std::initializer_list<const engine::AnimationClipRef*> clips);
    static void addClips(engine::Animation* anim,
                         const std::vector<engine::AnimationClipRef>& list);
    static bool playing(const engine::Animation* anim, const engine::AnimationClipRef& clip);
    static void play(engine::Animation* anim, const engine::AnimationClipRef& clip);
    static float length(const engine::AnimationClipRef& clip);
    // The attachment's default clip, or one of its clips by name.
    static float defaultClipLength(const engine::Ref<engine::GameObject>& go);
    static float namedClipLength(const engine::Ref<engine::GameObject>& go, std::string_view name);

    static void show(const engine::Ref<engine::GameObject>& go, bool on);
};
