#pragma once
#include "engine/anim/AnimationClip.h"
#include "game/weapons/StandaloneViewModel.h"

// The chainsaw: while "Fire1" is held it runs, switching its blade's damage zone on, looping
// its sound and scrolling the blade's texture; released, it idles slowly with the zone off.
// It carries no ammunition and never aims.
class chainsaw : public StandaloneViewModel {
public:
    engine::Ref<engine::Transform> bladecollider;  // carries the blade's damage zone
    engine::Ref<engine::Transform> blade;          // carries the renderer whose texture scrolls
    engine::AudioClipRef fireSound;
    engine::AnimationClipRef fireAnim;
    float fireAnimSpeed = 1;
    engine::AnimationClipRef idleAnim;
    float idleAnimSpeed = 0.2f;
    engine::AnimationClipRef readyAnim, hideAnim;
    bool canfire = true;
    float smoothdamping = 2;  // read by nothing

    static void bind(engine::ClassInfo<chainsaw>& c);

    void onstart();
    void doNormal();
    void doRetract();

    bool zoneOn() const;

    // engine entry points
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void setZone(bool on);
    void setPanning(float value);
    void run();
    void idle();
    bool playing(const engine::AnimationClipRef& clip) const;
};
