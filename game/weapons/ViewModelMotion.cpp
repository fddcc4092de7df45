/*
 * Moves cameras and models a step toward their targets, reads held input and wraps clip handling
 * for the weapon models. The helpers keep no state: callers pass in the object and the step and
 * call again each frame to complete a blend. Those that take a reference or pointer to a camera,
 * animation or object skip an empty one, so a model may lack parts.
 */
#include "game/weapons/ViewModelMotion.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

void ViewModelMotion::blendFieldsOfView(const engine::Ref<engine::Camera>& weaponcamera,
                                        float mainTarget, float weaponTarget, float dt) {
    // At 0.02 s a frame closes 4% of the remaining gap. The cap makes a frame of 0.5 s or longer
    // land on the target instead of going past it.
    float t = std::min(1.0f, 2 * dt);
    if (engine::Camera* main = engine::Camera::main()) {
        main->setFieldOfView(engine::math::lerp(main->fieldOfView(), mainTarget, t));
    }
    if (weaponcamera) {
        weaponcamera->setFieldOfView(
            engine::math::lerp(weaponcamera->fieldOfView(), weaponTarget, t));
    }
}

void ViewModelMotion::moveTowards(engine::Transform& t, const engine::Vec3& target,
                                  float maxDelta) {
    // maxDelta is a distance, so the model moves at an even pace, unlike the blends by factor,
    // which slow down near the target.
    t.setLocalPosition(engine::math::moveTowards(t.localPosition(), target, maxDelta));
}

void ViewModelMotion::turnTowards(engine::Transform& t, const engine::Vec3& euler, float factor) {
    t.setLocalRotation(
        engine::math::nlerp(t.localRotation(), engine::math::euler(euler), std::min(1.0f, factor)));
}

bool ViewModelMotion::fireHeld() {
    return heldOrAxis("Fire1");
}

bool ViewModelMotion::heldOrAxis(std::string_view name) {
    // The axis must be above 0.1, so slight drift and negative values do not count as held.
    return engine::Input::getButton(name) || engine::Input::getAxis(name) > 0.1f;
}

void ViewModelMotion::addClips(engine::Animation* anim,
                               std::initializer_list<const engine::AnimationClipRef*> clips) {
    if (!anim) return;
    for (const auto* clip : clips) {
        // A name the player already knows is not added again; of two clips with the same name, the
        // first stays.
        if (*clip && !anim->getClip((*clip)->name())) anim->addClip(*clip);
    }
}

void ViewModelMotion::addClips(engine::Animation* anim,
                               const std::vector<engine::AnimationClipRef>& list) {
    if (!anim) return;
    for (const auto& clip : list) {
        if (clip && !anim->getClip(clip->name())) anim->addClip(clip);
    }
}

bool ViewModelMotion::playing(const engine::Animation* anim, const engine::AnimationClipRef& clip) {
    // An empty clip counts as not playing, so a test on a missing clip does not hold the caller
    // back.
    return anim && clip && anim->isPlaying(clip->name());
}

void ViewModelMotion::play(engine::Animation* anim, const engine::AnimationClipRef& clip) {
    if (anim && clip) anim->play(clip->name());
}

// An empty clip has length 0, which gives callers a usable number for a wait.
float ViewModelMotion::length(const engine::AnimationClipRef& clip) {
    return clip ? clip->length() : 0.0f;
}

float ViewModelMotion::defaultClipLength(const engine::Ref<engine::GameObject>& go) {
    if (!go) return 0;
    auto* anim = go->getComponent<engine::Animation>();
    return anim ? anim->length() : 0.0f;
}

float ViewModelMotion::namedClipLength(const engine::Ref<engine::GameObject>& go,
                                       std::string_view name) {
    if (!go) return 0;
    auto* anim = go->getComponent<engine::Animation>();
    // The name is looked up before its length is asked for; a missing object, animation or clip
    // gives 0.
    return anim && anim->getClip(name) ? anim->clipLength(name) : 0.0f;
}

void ViewModelMotion::show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
