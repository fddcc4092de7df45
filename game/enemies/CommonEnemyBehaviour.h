#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/enemies/EnemyModel.h"

namespace engine {
class Slider;
}

// What every shootable enemy does alike when hit: the one damage entry, the health bar, hit and
// death sounds and the cash reward. The concrete kind hears of hits and death only through the
// messages "gotHitAtBase" and "DiedAtBase" sent to its own object, and reports its own kill.
class CommonEnemyBehaviour : public EnemyModel {
public:
    engine::TemplateRef bullet;  // soldier: single projectile (type 4) or grenade (type 5)
    engine::Ref<engine::GameObject> muzzleFlash;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::Transform> fireOrigin;
    engine::AudioClipRef hitSound;
    engine::AudioClipRef deadSound;  // also the switch for every death sound
    engine::AudioClipRef fireSound;
    engine::AudioClipRef coinsDropSound;
    std::vector<engine::AudioClipRef> deadClips;
    engine::Ref<engine::Slider> healthSlider;
    bool isOntarget = false;
    float targetTime = 0;
    bool isheadShot = false;  // kept once set: a later body kill still counts as a head shot
    bool canShowSlider = false;
    bool canUseForce = false;
    bool isDead = false;
    float delayDestroy = 0.1f;  // seconds from the killing hit to a soldier's kill report
    engine::TemplateRef CoinsEffect;

    static void bind(engine::ClassInfo<CommonEnemyBehaviour>& c);

    // The damage entry of every enemy. "Head" always takes 110 health and marks a head shot.
    void ApplyDamage(float damageVal, std::string part, float delayDestroyRef, bool useForce);

    void showBar();
    void HideBar();
    void ObjectDead();
    void ShowCoinsParticle();
    void enemyOnTarget();

    // The aim marker lapses 1 s after it was last set; kinds call this in their frame step.
    void updateTargetMarker();

    // The cash one kill pays: 40 to 79.
    static int drawCashReward();
    // "57  $$$" for 57.
    static std::string rewardText(int cash);

private:
    void playDeathSounds();
    void playHitSound();
};
