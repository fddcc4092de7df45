#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine
class weaponselector;

// The grenade hand under every weapon's view model. The holding weapon shows it and sends
// "throwstuff"; it takes one grenade from the selector and, `ejectdelay` later, hurls the
// grenade template forward and a little up. The grenade's own fuse does the rest.
class throwgrenade : public engine::Behaviour {
public:
    float throwforce = 200;
    float ejectdelay = 1;
    float lastLaunch = 0;
    engine::TemplateRef projectile;
    engine::AudioClipRef throwSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::GameObject> player;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animation> myanimation;

    static void bind(engine::ClassInfo<throwgrenade>& c);

    void throwstuff();
    engine::Routine release();

    void awake() override;
    void onDisable() override;

private:
    bool findInventory();
    bool pending_ = false;     // a grenade was taken and has not left the hand yet
    bool fromWallet_ = false;  // that grenade was one of the wallet's
};
