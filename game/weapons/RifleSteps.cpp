/*
 * Single steps of a weapon's cycle, written as static functions that keep no state: ammo counts,
 * audio sources and scene objects all come from the caller. Most steps skip a null reference
 * quietly, so a weapon without a shell, flash or sound can still call them. The waiting is left to
 * the caller, which gets back a length or a flag to act on.
 */
#include "game/weapons/RifleSteps.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void RifleSteps::meetSelector(engine::Ref<weaponselector>& inventory,
                              const engine::Ref<engine::GameObject>& player, int ammo) {
    // Once the selector is known this does nothing, so the reserve is announced a single time and
    // later showings do not overwrite the selector's count.
    if (inventory || !player) return;
    inventory = player->getComponent<weaponselector>();
    if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
}

void RifleSteps::silence(engine::AudioSource* first, engine::AudioSource* second) {
    if (first) first->stop();
    if (second) second->stop();
}

void RifleSteps::kick(engine::Transform& model) {
    engine::Vec3 p = model.localPosition();
    // Both bounds are negative, so the model only moves back. Kicks add up until the caller's pose
    // step brings it home.
    p.z += engine::Random::range(-0.05f, -0.01f);
    model.setLocalPosition(p);
}

void RifleSteps::playPitched(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    if (!source) return;
    source->setClip(clip);
    // Pitch varies from 0.9 to 1.0, so repeated shots do not sound identical.
    source->setPitch(0.9f + 0.1f * engine::Random::range(0.0f, 1.0f));
    source->play();
}

void RifleSteps::playOnce(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    if (!source) return;
    source->setClip(clip);
    source->setLoop(false);
    source->setVolume(1);
    source->play();
}

void RifleSteps::ejectShell(const engine::TemplateRef& shell,
                            const engine::Ref<engine::GameObject>& shellPos,
                            const engine::Vec3& force, const engine::Vec3& torque) {
    if (!shell || !shellPos) return;
    engine::Transform& at = *shellPos->transform();
    engine::GameObject* copy = engine::instantiate(shell, at.position(), at.rotation());
    if (!copy) return;
    if (auto* body = copy->getComponent<engine::Rigidbody>()) {
        body->addRelativeForce(force);
        body->addRelativeTorque(torque);
    }
}

// The smoke comes before the muzzle check, so a weapon without a flash object still puffs.
bool RifleSteps::showFlash(const engine::Ref<engine::GameObject>& muzzle,
                           const engine::Ref<engine::GameObject>& muzzlesmoke) {
    if (muzzlesmoke) {
        if (auto* smoke = muzzlesmoke->getComponent<engine::ParticleSystem>()) smoke->emit(1);
    }
    if (!muzzle) return false;
    muzzle->transform()->setLocalEulerAngles({0, 0, engine::Random::range(0.0f, 360.0f)});
    muzzle->setActive(true);
    return true;
}

void RifleSteps::copyIntoFirer(raycastfire* firer, float inaccuracy, float damage, float range,
                               float force, int projectilecount) {
    if (!firer) return;
    firer->inaccuracy = inaccuracy;
    firer->damage = damage;
    firer->range = range;
    firer->force = force;
    firer->projectilecount = projectilecount;
}

// With a clip of 30, 5 rounds left and 12 in reserve, taken is 12: the clip ends at 12, the
// reserve at 0, and the 5 are gone. The selector is told the reserve here, not the clip count.
void RifleSteps::refill(int clipSize, int& ammo, int& currentammo, weaponselector* inventory) {
    int taken = std::min(clipSize, ammo);
    currentammo = taken;
    ammo -= taken;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

// The flags stay off until a second call with locked false, so a reload that is cut short has to
// make that call too.
void RifleSteps::lockForReload(playercontroller* control, weaponselector* inventory, bool locked) {
    if (control) control->canclimb = !locked;
    if (inventory) inventory->canswitch = !locked;
}

// Returns 0 when there is no child or it has no Animation, which leaves the caller nothing to wait
// for.
float RifleSteps::handOff(const engine::Ref<engine::GameObject>& child, const char* message) {
    if (!child) return 0;
    child->setActive(true);
    child->broadcastMessage(message, {}, engine::SendMode::RequireReceiver);
    auto* anim = child->getComponent<engine::Animation>();
    return anim ? anim->length() : 0.0f;
}

// With a clip of 30 and 12 in reserve, 20 rounds left refuses the swap, since 12 is not more than
// 20, while 5 left allows it.
bool RifleSteps::magazineSwapWanted(int currentammo, int clipSize, int ammo) {
    return engine::Input::getButton("Reload") && currentammo != clipSize && ammo > 0 &&
           std::min(clipSize, ammo) > currentammo;
}

// A yes starts the one-second pause, so ask once per frame and throw whenever it returns true.
bool RifleSteps::grenadeWanted(weaponselector* inventory, bool gate, bool clipPlaying) {
    if (!engine::Input::getButton("ThrowGrenade") || clipPlaying || !inventory ||
        inventory->grenade <= 0 || !gate ||
        engine::Time::timeSinceLevelLoad() <= inventory->lastGrenade + 1) {
        return false;
    }
    inventory->lastGrenade = engine::Time::timeSinceLevelLoad();
    return true;
}
