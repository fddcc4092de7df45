#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

// A damage zone (fire, gas, the air strike's area): while switched on, whatever stays inside
// gets "Damage" sent upward every step, and an enemy takes it through its damage entry; the
// zone's particles and sound follow. Inert while `setOn` is false. With `sparesPlayer` the
// player's own controllers (and what hangs under them) are left alone: the air strike's zone
// covers the whole stage, the soldier included.
class triggerdamage : public engine::Behaviour {
public:
    float damage = 5;  // per second
    engine::Ref<engine::Transform> particles;
    engine::Ref<engine::Transform> bloodparticles;
    engine::AudioClipRef impactsound;
    engine::Ref<engine::AudioSource> myAudioSource;
    bool setOn = false;
    bool sparesPlayer = false;

    static void bind(engine::ClassInfo<triggerdamage>& c);

    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

private:
    void quiet();
    static bool underPlayer(engine::Transform* t);
    static void emit(const engine::Ref<engine::Transform>& under, float rate);
};
