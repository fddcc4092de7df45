/*
 * Builds the world a weapon test runs in and gives it short verbs to play with: constructing a Rig
 * resets the engine, arm() brings up one gun, hold() and release() work the buttons, and frames()
 * or seconds() let time pass. Time stands still between those calls, so a test can change fields
 * and know exactly which frame sees them. The engine is shared by the whole process, so a new Rig
 * invalidates the object pointers of an earlier one, and a test should keep just one.
 */
#pragma once
// A headless soldier with a selector, a view camera with the firer, and reference rifles on
// the manual clock at 60 frames a second.
#include <string>
#include <vector>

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
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace rig {

constexpr float kDt = 1.0f / 60;
// Clip lengths in seconds. Many waits in the tests are computed from them, but the 0.5 s shot
// spacing is written out there, so a new fire clip length needs a new expectation.
constexpr float kFireClip = 0.55f;
constexpr float kReloadClip = 1.0f;
constexpr float kReadyClip = 0.2f;
constexpr float kHideClip = 0.3f;
constexpr float kThrowClip = 0.8f;

// Takes the child's messages, as the grenade and melee attachments do.
class MessageCounter : public engine::Behaviour {
public:
    int throws = 0;
    int strikes = 0;
    // These strings are the names by which a message finds its method, so they must match the ones
    // the weapon sends.
    static void bind(engine::ClassInfo<MessageCounter>& c) {
        c.method("throwstuff", &MessageCounter::throwstuff).method("melee", &MessageCounter::melee);
    }
    void throwstuff() { ++throws; }
    void melee() { ++strikes; }
};

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::get().frame(kDt);
}
inline void seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so 0.35 s gives 21 frames even if the division lands
    // slightly below 21.
    frames(int(s / kDt + 0.5f));
}

struct Rig {
    engine::GameObject* player = nullptr;
    engine::GameObject* eye = nullptr;
    weaponselector* selector = nullptr;
    raycastfire* firer = nullptr;
    std::vector<engine::GameObject*> guns;  // index = gun id

    // `slots` weapon objects; the listed ones carry a rifle, the rest are empty objects.
    explicit Rig(int slots = 4) {
        // The reset comes first because the systems are installed into the fresh engine. The fixed
        // seed makes random spread repeat from run to run.
        engine::Engine::reset();
        engine::Input::install();
        engine::AnimationSystem::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        engine::Random::seed(7);

        eye = engine::GameObject::create("Eye");
        firer = eye->addComponent<raycastfire>();

        player = engine::GameObject::create("Soldier");
        // The soldier is inactive until the list is filled, so the selector never wakes up with an
        // empty one. The eye and soldier must exist before makeRifle() runs, since it copies both
        // pointers.
        player->setActive(false);
        for (int i = 0; i < slots; ++i) guns.push_back(makeRifle(i));
        selector = player->addComponent<weaponselector>();
        // Weapons gets the same order as guns, which keeps one id valid for both lists.
        for (auto* g : guns) selector->Weapons.emplace_back(g);
        player->setActive(true);
    }

    engine::GameObject* makeRifle(int id) {
        engine::GameObject* go = engine::GameObject::create("Gun" + std::to_string(id));
        // The rifle is returned inactive, and showing it is left to the selector.
        go->setActive(false);
        go->addComponent<engine::Animation>();
        auto* gun = go->addComponent<genericShooter>();
        gun->fireAnim = engine::AnimationClip::create("fire", kFireClip);
        gun->reloadAnim = engine::AnimationClip::create("reload", kReloadClip);
        gun->readyAnim = engine::AnimationClip::create("ready", kReadyClip);
        gun->hideAnim = engine::AnimationClip::create("hide", kHideClip);
        gun->myAudioSource = go->addComponent<engine::AudioSource>();
        // Neither source may start by itself when the gun is shown, or isPlaying() would report a
        // sound no test asked for.
        gun->myAudioSource->setPlayOnAwake(false);
        gun->fireAudioSource = go->addComponent<engine::AudioSource>();
        gun->fireAudioSource->setPlayOnAwake(false);
        gun->emptySound = engine::AudioClip::create("empty", 0.3f);
        gun->rayfirer = eye;
        gun->player = player;
        gun->grenadethrower = attachment(go, "Grenade");
        gun->meleeweapon = attachment(go, "Melee");
        return go;
    }

    static engine::GameObject* attachment(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::create(name);
        child->transform()->setParent(parent->transform(), false);
        child->setActive(false);
        child->addComponent<MessageCounter>();
        auto* anim = child->addComponent<engine::Animation>();
        // The clip takes the child's own name, and grenade and melee share one length.
        anim->addClip(name, kThrowClip);
        return child;
    }

    genericShooter* gun(int id) const { return guns[id]->getComponent<genericShooter>(); }
    MessageCounter* counter(int id, bool melee) const {
        auto* g = gun(id);
        return (melee ? g->meleeweapon : g->grenadethrower)->getComponent<MessageCounter>();
    }
    int shownCount() const {
        int n = 0;
        for (auto* g : guns) n += g->activeSelf() ? 1 : 0;
        return n;
    }
    // Loadout of one gun, shown and past its ready clip.
    void arm(int id, int clip, int reserve) {
        // The clip argument becomes the capacity as well as the loaded count. For a partly used
        // clip, arm with the capacity and then lower currentammo.
        selector->SetDefaultGuns({GunItem{id, clip, reserve}});
        seconds(0.5f + kReadyClip + 0.1f);
    }
};

inline void hold(const char* button) {
    // The button stays down until release(), and the game sees a change when the next frame runs.
    engine::Input::setButtonDown(button);
}
inline void release(const char* button) {
    engine::Input::setButtonUp(button);
}

}  // namespace rig
