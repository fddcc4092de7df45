#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class AudioSource;
class Camera;
class Transform;
}  // namespace engine
class weaponselector;
class playercontroller;

// What the chainsaw and the melee weapons keep of their own instead of the family's base:
// poses, cameras, sounds, the grenade hand and the links to the soldier. They carry no
// ammunition, never aim, and the selector's loadout numbers do not reach them.
class StandaloneViewModel : public engine::Behaviour {
public:
    engine::Vec3 normalposition{0}, retractPos{0};
    float speed = 1;  // pose blend rate
    engine::Ref<engine::Transform> player;
    float normalFOV = 65;
    float weaponnormalFOV = 32;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClipRef readySound;
    engine::Ref<engine::Camera> weaponcamera;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vec3 runposition{0};
    engine::Vec3 wantedrotation{0};
    bool retract = false;
    engine::Ref<engine::Transform> grenadethrower;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;

    static void bind(engine::ClassInfo<StandaloneViewModel>& c);

    // Retract, thrower shown and sent "throwstuff", the length of its "throwAnim", back.
    engine::Routine setThrowGrenade();

    // engine entry points
    void awake() override;
    void onDisable() override;

protected:
    void stopSources();
    // The selector on the player, found once; true when this call found it.
    bool findInventory();
    void setCrosshair(bool on);
    // "ThrowGrenade" held, spaced 1 s by the selector's clock, with a grenade when asked.
    bool grenadePressed(bool needsGrenade) const;
    void throwGrenade();
    // Retract toward `retractPos` by `retractDelta`, else the run or the normal pose, then the
    // rotation blend at 3 x speed.
    void pose(float retractDelta, float dt);
    bool playerRunning() const;
    void playReadySound();
};
