#pragma once
#include <initializer_list>

#include "engine/core/ClassInfo.h"
#include "game/weapons/genericShooter.h"

// Shared code of the ray weapons that differ from the reference rifle in a few steps (machine
// gun, minigun, akimbo pistols, revolver, pump guns, sniper rifle). Each member keeps the
// family's message names; here `onstart`, `fire` and `reload` dispatch to the member, so the
// messages and the frame steps bound once reach each member's own version.
class ShooterVariant : public genericShooter {
public:
    static void bind(engine::ClassInfo<ShooterVariant>& c);

    virtual void onstart();
    virtual void fire();
    virtual void reload();
    void doNormal();
    void pickAmmo(int inventoryAmmo);

    // The magazine reload's two halves; `reloadSplit` of the clip comes before the refill.
    engine::Routine setreload(float waitTime);
    engine::Routine ejectshell(float waitTime);

    void start() override;
    void onDisable() override;

protected:
    // onstart's common head: sources stopped, firer configured, first-show count, clips
    // stopped. True when a reload cut off by a switch was started over (the ready step is
    // then skipped).
    bool enterWeapon(bool showCrosshair = false);
    void playReadySoundOnce();
    void manualReload(bool keepsClip);
    // The frame up to the member's own steps: manual reload, firer spread, fields of view,
    // the selector's count, hand-offs gated by canfire, pose and turn.
    void frameHead(float dt, bool keepsClip, float retractDelta, bool useSlider);
    // Grenade and melee presses; `gate` is the flag that the hand-offs clear and set.
    void handOffs(bool gate);
    // The reference poses with a member's own retract distance and scope-slider use.
    void poseWith(float retractDelta, float step, bool useSlider);
    // Crosshair and trigger of the frame; `autoFires` lets the firer's on-target flag fire.
    void pullTrigger(bool autoFires, bool crosshairWhileAiming);
    // Empty clip: reload from the reserve, or lock firing, alert the HUD when asked, click.
    void outOfBullets(bool alertHud, bool clickInput, bool restoreReload);

    bool fireButton() const;  // "Fire1" held or its axis above 0.1
    bool autoFireAim() const;
    // Any clip, or a shot sequence between its fire clip and its pump or bolt clip.
    bool busy() const { return clipPlaying() || cycling_; }
    void kick(float from, float to);
    void shotSound(engine::AudioSource* source, float pitchSpan);
    void startMagazineReload(const engine::AnimationClipRef& clip,
                             const engine::AudioClipRef& sound, bool hideMagazine);
    void refillFromReserve();
    void lockForReload(bool locked);
    void addClips(std::initializer_list<const engine::AnimationClipRef*> clips);
    engine::Routine flashAt(engine::Ref<engine::GameObject> flash,
                            engine::Ref<engine::GameObject> smoke);
    engine::Routine ejectAt(engine::Ref<engine::GameObject> at, float waitTime);
    void alertHud();
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind.
    void releaseCutOffSequences();

    // Bindings a member lacks (a scene field or a message it does not take).
    template <class T>
    static void dropFields(engine::ClassInfo<T>& c, std::initializer_list<const char*> names) {
        for (const char* n : names) c.data().fields.erase(n);
    }
    template <class T>
    static void dropMethods(engine::ClassInfo<T>& c, std::initializer_list<const char*> names) {
        for (const char* n : names) c.data().methods.erase(n);
    }

    float reloadSplit = 0.5f;
    engine::Vec3 shellForce{30, 80, 0};
    engine::Vec3 shellTorque{500, 20, 800};
    bool cycling_ = false;
};
