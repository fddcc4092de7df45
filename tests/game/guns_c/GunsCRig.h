#pragma once
// A headless soldier with a selector and a view camera with the firer, carrying the flame,
// saw and melee weapons, on the manual clock at 60 frames a second; an enemy stands 1 unit
// in front of the eye, inside melee reach.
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
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace rig {

constexpr float kDt = 1.0f / 60;
constexpr float kReadyClip = 0.2f;
constexpr float kHideClip = 0.3f;
constexpr float kThrowClip = 0.8f;
constexpr float kSwingClip = 0.5f;

// Takes the children's messages, as the grenade and melee attachments do.
class MessageCounter : public engine::Behaviour {
public:
    int throws = 0;
    int strikes = 0;
    // Binds the handlers under the names by which messages are sent; a changed name here would
    // leave its counter at zero.
    static void bind(engine::ClassInfo<MessageCounter>& c) {
        c.method("throwstuff", &MessageCounter::throwstuff).method("melee", &MessageCounter::melee);
    }
    void throwstuff() { ++throws; }
    void melee() { ++strikes; }
};

inline void frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
}
// The frame count follows from the step, so the same simulated time can be run at different rates:
// 1 s is 25 frames at 1/25 and 144 at 1/144.
inline void seconds(float s, float dt = kDt) {
    frames(int(s / dt + 0.5f), dt);
}
inline void hold(const char* button) {
    engine::Input::setButtonDown(button);
}
inline void release(const char* button) {
    engine::Input::setButtonUp(button);
}
inline engine::AnimationClipRef clip(const std::string& name, float length,
                                     engine::WrapMode wrap = engine::WrapMode::Once) {
    return engine::AnimationClip::create(name, length, wrap);
}

// Derived rigs call weapon, fill the weapon's fields and end their constructor with finish;
// selector stays null until then.
struct Rig {
    engine::GameObject* player = nullptr;
    engine::GameObject* eye = nullptr;
    weaponselector* selector = nullptr;
    raycastfire* firer = nullptr;
    CommonEnemyBehaviour* enemy = nullptr;
    std::vector<engine::GameObject*> slots;

    // `slots` empty weapon objects (hidden); fill them with `weapon` before `finish`.
    explicit Rig(int count = 3) {
        engine::Engine::reset();
        // Preferences live in memory, so nothing stored on the machine affects a test; the
        // destructor closes them again.
        engine::Prefs::openInMemory();
        engine::Input::install();
        engine::AnimationSystem::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        engine::Random::seed(11);

        eye = engine::GameObject::create("Eye");
        firer = eye->addComponent<raycastfire>();

        auto* target = engine::GameObject::create("Target");
        target->setTag("Enemy");
        // The centre of the target: a box one unit deep here has its near face at 1.0, the
        // distance the melee reach needs.
        target->transform()->setPosition({0, 0, 1.5f});
        target->addComponent<engine::BoxCollider>();
        enemy = target->addComponent<CommonEnemyBehaviour>();
        // Far more than a test takes away, so the enemy outlives it. enemyLoss subtracts from the
        // same number, and the two must be changed together.
        enemy->health = 100000;

        player = engine::GameObject::create("Soldier");
        // Kept inactive until finish, so the soldier does not run while the slots are still being
        // filled.
        player->setActive(false);
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::create("Slot" + std::to_string(i));
            go->setActive(false);
            go->addComponent<engine::Animation>();
            slots.push_back(go);
        }
    }
    ~Rig() { engine::Prefs::close(); }

    // The id indexes slots without a check and must be below the count given to the constructor. T
    // needs both audio source fields.
    template <class T>
    T* weapon(int id) {
        engine::GameObject* go = slots[id];
        T* w = go->addComponent<T>();
        w->myAudioSource = go->addComponent<engine::AudioSource>();
        w->myAudioSource->setPlayOnAwake(false);
        w->fireAudioSource = go->addComponent<engine::AudioSource>();
        w->fireAudioSource->setPlayOnAwake(false);
        return w;
    }
    void finish() {
        selector = player->addComponent<weaponselector>();
        // Slots go in by order, including those without a weapon, so an index into slots is also
        // the index into the selector's Weapons and WeaponsAmmo.
        for (auto* g : slots) selector->Weapons.emplace_back(g);
        auto* aim = engine::GameObject::create("AIM");
        selector->AIM = aim;
        player->setActive(true);
    }

    // The clip name has to be the one the weapon plays on its attachment, and it differs between
    // weapons. The object starts hidden.
    static engine::GameObject* attachment(engine::GameObject* parent, const std::string& name,
                                          const std::string& clipName) {
        engine::GameObject* child = engine::GameObject::create(name);
        child->transform()->setParent(parent->transform(), false);
        child->setActive(false);
        child->addComponent<MessageCounter>();
        child->addComponent<engine::Animation>()->addClip(clipName, kThrowClip);
        return child;
    }
    MessageCounter* counter(engine::GameObject* child) const {
        return child->getComponent<MessageCounter>();
    }
    float enemyLoss() const { return 100000 - enemy->health; }
    // Shows slot `id` by a loadout and waits past its ready clip; late enough in the stage
    // for grenades.
    void show(int id) {
        // Gives 20 rounds in the clip and 60 in reserve; a test that needs other numbers sets them
        // after this call.
        selector->SetDefaultGuns({GunItem{id, 20, 60}});
        seconds(1.2f);
    }
};

}  // namespace rig
