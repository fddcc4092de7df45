/*
 * Throws one grenade per call to throwstuff, in two stages. The grenade is taken from the player's
 * count at once, and the release coroutine creates the flying object after ejectdelay. pending_
 * covers the time between, so that onDisable can give back a grenade that never left the hand.
 */
#include "game/weapons/throwgrenade.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/weaponselector.h"

namespace {
const char* kThrowState = "throwAnim";
}

void throwgrenade::bind(engine::ClassInfo<throwgrenade>& c) {
    c.field("throwforce", &throwgrenade::throwforce)
        .field("ejectdelay", &throwgrenade::ejectdelay)
        .field("lastLaunch", &throwgrenade::lastLaunch)
        .field("projectile", &throwgrenade::projectile)
        .field("throwSound", &throwgrenade::throwSound)
        .field("myAudioSource", &throwgrenade::myAudioSource)
        .field("player", &throwgrenade::player)
        .method("throwstuff", &throwgrenade::throwstuff)
        .method("release", &throwgrenade::release);
}

void throwgrenade::awake() {
    myanimation = gameObject()->getComponent<engine::Animation>();
}

void throwgrenade::onDisable() {
    // Hidden before the grenade left the hand: the release is cut off, so the grenade goes
    // back to the count instead of being lost.
    if (pending_ && inventory) inventory->returnGrenade(fromWallet_);
    pending_ = false;
}

bool throwgrenade::findInventory() {
    if (!player) player = engine::GameObject::findWithTag("Player");
    // Both lookups are kept once they succeed and tried again on the next throw if they failed.
    if (!inventory && player) inventory = player->getComponent<weaponselector>();
    return bool(inventory);
}

void throwgrenade::throwstuff() {
    // Every controller object is tagged "Player"; one without a selector has no grenades.
    if (!findInventory()) {
        engine::Log::info("throwgrenade :: throwstuff : no weapon selector on the player");
        return;
    }
    // A throw whose clip is still playing blocks the next one, so repeated calls cannot drain the
    // count.
    if ((myanimation && myanimation->isPlaying()) || inventory->grenade <= 0) return;
    // The answer is kept so that returnGrenade can be told which kind of take it is undoing.
    fromWallet_ = inventory->takeGrenade();
    // Set before release starts, since release is what clears it.
    pending_ = true;
    startCoroutine(release(), "release");
    if (myAudioSource) {
        myAudioSource->setClip(throwSound);
        // Varies the pitch between 0.9 and 1.0; a draw of 0.5 gives 0.95.
        myAudioSource->setPitch(0.9f + 0.1f * engine::Random::range(0.0f, 1.0f));
        myAudioSource->play();
    }
    if (myanimation) myanimation->play(kThrowState);
}

engine::Routine throwgrenade::release() {
    co_await engine::seconds(ejectdelay);
    // From here on the grenade counts as thrown, and hiding the hand no longer returns it.
    pending_ = false;
    if (!projectile) co_return;
    engine::Transform& at = *transform();
    engine::GameObject* thrown = engine::instantiate(projectile, at.position(), at.rotation());
    if (!thrown) co_return;
    if (auto* body = thrown->getComponent<engine::Rigidbody>()) {
        // The force is in the grenade's own axes, which it takes from this object's rotation. A
        // throwforce of 20 pushes 20 forward and 5 up, for a slight arc.
        body->addRelativeForce({0, 0.25f * throwforce, throwforce});
    }
}
