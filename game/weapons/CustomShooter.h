#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "game/weapons/genericShooter.h"

// Shared code of the weapons that differ from the reference rifle in how they fire and reload:
// the twin-barrel and slug guns, the projectile guns and the bows. `onstart`, `fire` and
// `reload` dispatch to the member, so the family's messages and the frame steps bound once
// reach each member's own version.
class CustomShooter : public genericShooter {
public:
    static void bind(engine::ClassInfo<CustomShooter>& c);

    virtual void onstart();
    virtual void fire();
    virtual void reload();
    void doNormal();
    void pickAmmo(int inventoryAmmo);

    void awake() override;
    void start() override;
    void onDisable() override;

protected:
    // onstart's head: sources stopped, first-show count, crosshair hidden, clips stopped. True
    // when a reload cut off by a hide was started over (the ready step is then skipped).
    bool enterWeapon();
    // The ready sound and clip of a weapon that plays its sound itself.
    void readyWeapon();

    bool fireButton() const;  // "Fire1" held or its axis above 0.1
    bool axisOrButton(const char* name) const;
    // The reference poses with a member's own retract distance, scope-slider and spread use.
    void poseWith(float retractDelta, float step, bool useSlider, bool spread);
    // Empty clip: reload from the reserve, or lock firing, alert the HUD when asked, click.
    void outOfBullets(bool alertHud);
    // Crosshair and trigger of the frame, fired by "Fire1" only.
    void pullTrigger();
    void manualReload();
    // The whole frame of a gun that retracts at a fixed rate and keeps its spread.
    void fixedRetractFrame(bool manualReloads, bool useSlider, bool alertHud);

    void kick();
    void shotSound();
    void playFireClip();
    // One copy of `what` at `at`'s position and rotation.
    engine::GameObject* spawnAt(const engine::TemplateRef& what,
                                const engine::Ref<engine::GameObject>& at);
    // A round let go at `at`, flying along the look (the weapon camera's) rather than the way
    // the swaying view model turns the muzzle.
    engine::GameObject* launchAt(const engine::TemplateRef& what,
                                 const engine::Ref<engine::GameObject>& at);
    void playReloadClip(const engine::AnimationClipRef& clip, const engine::AudioClipRef& sound);
    void lockForReload(bool locked);
    // The reference refill: the clip is filled from the reserve, what was left is dropped.
    void refillFromReserve();
    engine::Routine flashAt(engine::Ref<engine::GameObject> flash,
                            engine::Ref<engine::GameObject> smoke, float shownFor);
    void addClips(std::initializer_list<const engine::AnimationClipRef*> clips);

    // Bindings a member lacks (a scene field or a message it does not take).
    template <class T>
    static void dropFields(engine::ClassInfo<T>& c, std::initializer_list<const char*> names) {
        for (const char* n : names) c.data().fields.erase(n);
    }
    template <class T>
    static void dropMethods(engine::ClassInfo<T>& c, std::initializer_list<const char*> names) {
        for (const char* n : names) c.data().methods.erase(n);
    }

    // Names of the member's reload sequences, stopped when a cut-off reload starts over.
    std::vector<std::string> reloadRoutines{"setreload"};
    // The bows clear the slider and the camera target too; the others clear only `zoom`.
    bool fullResetOnDisable = false;
};
