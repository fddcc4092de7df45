/*
 * Builds a small game world around one weapon type and lets tests drive it with button presses and
 * simulated frames. Constructing a Rig resets the engine, installs its systems, wires weapon,
 * firer and selector together and activates the soldier last. A test then calls arm to bring the
 * gun up, presses buttons and runs frames so that the weapon can react. The engine is shared by
 * the whole process, so only the newest Rig may be used.
 */
#pragma once
// A headless soldier with a selector holding one weapon of the kind under test in slot 0, a
// view camera with the firer, on the manual clock at 60 frames a second.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace gunsb {

constexpr float kDt = 1.0f / 60;
constexpr float kFireClip = 0.55f;  // at speed 1.1: 0.5 s
constexpr float kReloadClip = 1.0f;
constexpr float kReadyClip = 0.2f;
constexpr float kHideClip = 0.3f;

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::get().frame(kDt);
}
// Rounds to the nearest whole frame, so a wait can differ from the asked time by up to half a
// frame: 0.52 s is 31.2 frames and runs 31.
inline void seconds(float s) {
    frames(int(s / kDt + 0.5f));
}
// The button stays down across frames until release is called; a weapon can react to it only once
// a frame has been run.
inline void hold(const char* button) {
    engine::Input::setButtonDown(button);
}
inline void release(const char* button) {
    engine::Input::setButtonUp(button);
}

// A template whose copies carry `tag`, so the test can count them.
inline engine::TemplateRef tagged(const std::string& name, const std::string& tag) {
    auto data = std::make_shared<const engine::Json>(engine::Json{{"name", name}, {"tag", tag}});
    return std::make_shared<const engine::Template>(engine::Template{"Test/" + name, name, data});
}
inline int countTagged(const std::string& tag) {
    return int(engine::GameObject::findGameObjectsWithTag(tag).size());
}

// Inactive by default, so that a muzzle flash or similar part seen active later was switched on by
// the weapon.
inline engine::GameObject* child(engine::GameObject* parent, const std::string& name,
                                 bool active = false) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setParent(parent->transform(), false);
    go->setActive(active);
    return go;
}

// W must have each field the constructor fills, such as the four clips and both audio sources, or
// the Rig does not compile. The pointers are plain references to engine objects; nothing here
// deletes them.
template <class W>
struct Rig {
    engine::GameObject* player = nullptr;
    engine::GameObject* eye = nullptr;
    engine::GameObject* go = nullptr;
    engine::GameObject* aim = nullptr;
    weaponselector* selector = nullptr;
    raycastfire* firer = nullptr;
    W* gun = nullptr;

    Rig() {
        engine::Engine::reset();
        engine::Input::install();
        engine::AnimationSystem::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        engine::Random::seed(7);

        eye = engine::GameObject::create("Eye");
        firer = eye->addComponent<raycastfire>();
        aim = engine::GameObject::create("AIM");

        player = engine::GameObject::create("Soldier");
        // The soldier stays inactive until the selector has its weapon list and crosshair object,
        // so it never becomes active half wired.
        player->setActive(false);
        go = engine::GameObject::create("Gun");
        go->setActive(false);
        go->addComponent<engine::Animation>();
        gun = go->addComponent<W>();
        gun->fireAnim = engine::AnimationClip::create("fire", kFireClip);
        gun->reloadAnim = engine::AnimationClip::create("reload", kReloadClip);
        gun->readyAnim = engine::AnimationClip::create("ready", kReadyClip);
        gun->hideAnim = engine::AnimationClip::create("hide", kHideClip);
        gun->myAudioSource = go->addComponent<engine::AudioSource>();
        // With no sound starting by itself, a playing source shows that the weapon asked for it.
        gun->myAudioSource->setPlayOnAwake(false);
        gun->fireAudioSource = go->addComponent<engine::AudioSource>();
        gun->fireAudioSource->setPlayOnAwake(false);
        gun->emptySound = engine::AudioClip::create("empty", 0.3f);
        gun->readySound = engine::AudioClip::create("readysound", 0.3f);
        gun->rayfirer = eye;
        gun->player = player;
        selector = player->addComponent<weaponselector>();
        selector->Weapons.emplace_back(go);
        selector->AIM = aim;
        player->setActive(true);
    }

    engine::Animation* anim() const { return go->getComponent<engine::Animation>(); }
    bool playing(const char* clip) const { return anim()->isPlaying(clip); }

    // The loadout of slot 0, shown and past its ready clip.
    void arm(int clip, int reserve) {
        // The clip count also becomes the gun's capacity, which is why tests that want a
        // part-filled clip lower currentammo after this call.
        selector->SetDefaultGuns({GunItem{0, clip, reserve}});
        // About half a second for the selector to bring the gun up, then the ready clip and a
        // margin: 0.8 s, or 48 frames.
        seconds(0.5f + kReadyClip + 0.1f);
    }
    // One press of "Fire1" held for a frame; then the fire clip is let run out.
    void shoot() {
        hold("Fire1");
        frames(1);
        release("Fire1");
    }
    // Separate from shoot, which returns after its single frame: 0.55 / 1.1 + 0.05 = 0.55 s, or 33
    // frames.
    void waitFireClip() { seconds(kFireClip / 1.1f + 0.05f); }
};

}  // namespace gunsb
