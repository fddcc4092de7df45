#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class playercontroller;
class raycastfire;
class weaponselector;

// The reference rifle's steps that the stand-alone weapons (those outside the rifle's class
// tree) repeat as they stand: the shot's kick and sound, shells, muzzle flash, the refill, the
// reload lock and the grenade / melee hand-off to a child.
class RifleSteps {
public:
    RifleSteps() = delete;

    // The selector is found on the first showing and told the weapon's reserve.
    static void meetSelector(engine::Ref<weaponselector>& inventory,
                             const engine::Ref<engine::GameObject>& player, int ammo);
    static void silence(engine::AudioSource* first, engine::AudioSource* second);
    // The model jumps back a little along its own z.
    static void kick(engine::Transform& model);
    static void playPitched(engine::AudioSource* source, const engine::AudioClipRef& clip);
    // Once, full volume, not looping.
    static void playOnce(engine::AudioSource* source, const engine::AudioClipRef& clip);
    // A shell copy at the ejection point, pushed and spun in its own axes.
    static void ejectShell(const engine::TemplateRef& shell,
                           const engine::Ref<engine::GameObject>& shellPos,
                           const engine::Vec3& force = {30, 80, 0},
                           const engine::Vec3& torque = {500, 20, 800});
    // Smoke puff and the flash shown at a random roll; false when there is no flash to hide.
    static bool showFlash(const engine::Ref<engine::GameObject>& muzzle,
                          const engine::Ref<engine::GameObject>& muzzlesmoke);
    static void copyIntoFirer(raycastfire* firer, float inaccuracy, float damage, float range,
                              float force, int projectilecount);
    // What is left in the clip is dropped, not returned to the reserve.
    static void refill(int clipSize, int& ammo, int& currentammo, weaponselector* inventory);
    // No climbing and no switching while a reload runs.
    static void lockForReload(playercontroller* control, weaponselector* inventory, bool locked);
    // Shows the child, sends it "throwstuff" or "melee" and returns how long to wait for it.
    static float handOff(const engine::Ref<engine::GameObject>& child, const char* message);
    // "Reload" held, and a fresh magazine would hold more than what is left in the clip.
    static bool magazineSwapWanted(int currentammo, int clipSize, int ammo);
    // "ThrowGrenade" held, nothing playing, a grenade left and a second since the last one;
    // stamps the throw time when it says yes.
    static bool grenadeWanted(weaponselector* inventory, bool gate, bool clipPlaying);
};
