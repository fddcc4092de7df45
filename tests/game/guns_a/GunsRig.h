#pragma once
// The soldier rig of the weapon base with one of these guns put in a slot.
#include <set>
#include <string>
#include <vector>

#include "../weapons_base/WeaponRig.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Resources.h"

namespace guns {

constexpr float kFireClip = 0.5f;
constexpr float kReadyClip = 0.2f;

inline engine::AnimationClipRef clip(const std::string& name, float length) {
    return engine::AnimationClip::create(name, length);
}

inline engine::TemplateRef shellTemplate() {
    auto data =
        std::make_shared<const engine::Json>(engine::Json{{"name", "Shell"}, {"tag", "Shell"}});
    return std::make_shared<const engine::Template>(
        engine::Template{"Shells/shell", "Shell", data});
}

inline int shellCount() {
    return int(engine::GameObject::findGameObjectsWithTag("Shell").size());
}

// Puts a new, hidden gun of type G in slot `id` with the rig's common parts; the caller sets
// the gun's own extras before arming it.
template <class G>
G* addGun(rig::Rig& r, int id) {
    engine::GameObject* go = engine::GameObject::create("Gun" + std::to_string(id) + "x");
    go->setActive(false);
    go->addComponent<engine::Animation>();
    G* gun = go->addComponent<G>();
    gun->fireAnim = clip("fire", kFireClip);
    gun->reloadAnim = clip("reload", 1.0f);
    gun->readyAnim = clip("ready", kReadyClip);
    gun->hideAnim = clip("hide", 0.3f);
    gun->myAudioSource = go->addComponent<engine::AudioSource>();
    gun->myAudioSource->setPlayOnAwake(false);
    gun->fireAudioSource = go->addComponent<engine::AudioSource>();
    gun->fireAudioSource->setPlayOnAwake(false);
    gun->emptySound = engine::AudioClip::create("empty", 0.3f);
    gun->readySound = engine::AudioClip::create("readysnd", 0.4f);
    gun->fireSound = engine::AudioClip::create("shot", 0.2f);
    gun->rayfirer = r.eye;
    gun->player = r.player;
    gun->grenadethrower = rig::Rig::attachment(go, "Grenade");
    gun->meleeweapon = rig::Rig::attachment(go, "Melee");
    r.guns[id]->setActive(false);
    r.guns[id] = go;
    r.selector->Weapons[id] = go;
    return gun;
}

inline engine::GameObject* part(engine::GameObject* parent, const std::string& name,
                                bool active = true) {
    engine::GameObject* child = engine::GameObject::create(name);
    child->transform()->setParent(parent->transform(), false);
    child->setActive(active);
    return child;
}

// Names of the clips that started on the gun's player, frame by frame, in order.
struct ClipTrace {
    engine::Animation* anim;
    std::vector<std::string> names;
    std::set<std::string> playing;
    std::vector<std::string> started;

    ClipTrace(engine::Animation* a, std::vector<std::string> n) : anim(a), names(std::move(n)) {}

    void sample() {
        std::set<std::string> now;
        for (const auto& n : names) {
            if (anim->isPlaying(n)) now.insert(n);
        }
        for (const auto& n : now) {
            if (!playing.count(n)) started.push_back(n);
        }
        playing = now;
    }
    void run(float seconds) {
        for (int i = 0; i < int(seconds / rig::kDt + 0.5f); ++i) {
            rig::frames(1);
            sample();
        }
    }
};

// Frame times (from the call) at which the clip count dropped while fire was held.
template <class G>
std::vector<float> shotTimes(G* gun, float duration, bool holdButton = true) {
    std::vector<float> times;
    int last = gun->currentammo;
    float start = engine::Time::time();
    if (holdButton) rig::hold("Fire1");
    for (int i = 0; i < int(duration / rig::kDt + 0.5f); ++i) {
        rig::frames(1);
        if (gun->currentammo < last) times.push_back(engine::Time::time() - start);
        last = gun->currentammo;
    }
    if (holdButton) rig::release("Fire1");
    return times;
}

}  // namespace guns
