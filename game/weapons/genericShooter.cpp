/*
 * Drives a clip-fed gun as a per-frame cycle over a few shared flags. The pose step decides afresh
 * whether the gun may fire, the empty-clip step can take that back, and the trigger step acts on
 * the result, so their order matters. Reloads, throws and strikes run as coroutines that set
 * retract, canaim and isreloading for the cycle to read. A playing animation clip blocks shots and
 * new reloads alike. Showing the weapon goes through onstart, which also repairs a reload that
 * hiding cut short.
 */
#include "game/weapons/genericShooter.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/player/playercontroller.h"
#include "game/stage/StageHud.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void genericShooter::bind(engine::ClassInfo<genericShooter>& c) {
    c.inherits<FPSCommonWeaponSpecs>()
        .field("normalposition", &genericShooter::normalposition)
        .field("aimposition", &genericShooter::aimposition)
        .field("aimrotation", &genericShooter::aimrotation)
        .field("retractPos", &genericShooter::retractPos)
        .field("myAudioSource", &genericShooter::myAudioSource)
        .field("fireAudioSource", &genericShooter::fireAudioSource)
        .field("emptySound", &genericShooter::emptySound)
        .field("fireSound", &genericShooter::fireSound)
        .field("readySound", &genericShooter::readySound)
        .field("reloadSound", &genericShooter::reloadSound)
        .field("projectilecount", &genericShooter::projectilecount)
        .field("inaccuracy", &genericShooter::inaccuracy)
        .field("spreadNormal", &genericShooter::spreadNormal)
        .field("spreadAim", &genericShooter::spreadAim)
        .field("force", &genericShooter::force)
        .field("fireAnim", &genericShooter::fireAnim)
        .field("reloadAnim", &genericShooter::reloadAnim)
        .field("readyAnim", &genericShooter::readyAnim)
        .field("hideAnim", &genericShooter::hideAnim)
        .field("shell", &genericShooter::shell)
        .field("shellPos", &genericShooter::shellPos)
        .field("shellejectdelay", &genericShooter::shellejectdelay)
        .field("muzzle", &genericShooter::muzzle)
        .field("muzzlesmoke", &genericShooter::muzzlesmoke)
        .field("clipShell", &genericShooter::clipShell)
        .field("weaponcamera", &genericShooter::weaponcamera)
        .field("runXrotation", &genericShooter::runXrotation)
        .field("runYrotation", &genericShooter::runYrotation)
        .field("runposition", &genericShooter::runposition)
        .field("canaim", &genericShooter::canaim)
        .field("canfire", &genericShooter::canfire)
        .field("canreload", &genericShooter::canreload)
        .field("retract", &genericShooter::retract)
        .field("isreloading", &genericShooter::isreloading)
        .field("grenadethrower", &genericShooter::grenadethrower)
        .field("meleeweapon", &genericShooter::meleeweapon)
        .field("rayfirer", &genericShooter::rayfirer)
        .field("player", &genericShooter::player)
        .field("zoomSliderVal", &genericShooter::zoomSliderVal)
        .field("zoom", &genericShooter::zoom)
        .method("onstart", &genericShooter::onstart)
        .method("doNormal", &genericShooter::doNormal)
        .method("doRetract", &genericShooter::doRetract)
        .method("PlayReadySound", &genericShooter::PlayReadySound)
        .method("ZoomPressed", &genericShooter::ZoomPressed)
        .method("SetZoomSlider", &genericShooter::SetZoomSlider)
        .method("pickAmmo", &genericShooter::pickAmmo)
        .method("fire", &genericShooter::fire)
        .method("reload", &genericShooter::reload);
}

// ---- lifecycle ----

void genericShooter::awake() {
    if (rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    // The clips are played by name on the model's player, so it must know them.
    if (myanimation) {
        for (const auto* clip : {&fireAnim, &reloadAnim, &readyAnim, &hideAnim}) {
            if (*clip && !myanimation->getClip((*clip)->name())) myanimation->addClip(*clip);
        }
    }
}

void genericShooter::start() {
    // The clip count set in the scene or by the selector becomes the capacity.
    clipSize = currentammo;
    // Both blend targets start at the hip values, so the first frames do not drift towards the
    // header's defaults.
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void genericShooter::onDisable() {
    zoomSliderVal = 0;
    zoom = false;
    nextField = normalFOV;
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind, or the
    // weapon could never fire again and the selector never switch again.
    retract = false;
    show(grenadethrower, false);
    show(meleeweapon, false);
    // isreloading is left set on purpose: onstart reads it with refilled_ to choose between
    // starting the reload over and just finishing it.
    if (isreloading) RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
}

void genericShooter::onstart() {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    // Second chance for a firer that awake could not find; it has to come before copyIntoFirer,
    // which passes the weapon's figures to it.
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    RifleSteps::meetSelector(inventory, player, ammo);
    setCrosshair(false);
    // Any clip still playing would make the reload() further down return at once.
    if (myanimation) myanimation->stop();
    // An empty weapon may have been given bullets while it was hidden.
    canreload = true;
    if (isreloading) {
        // Shown again without having been hidden (a switch replaced by another), the old
        // sequence still runs: it must not refill a second time.
        stopCoroutine("setreload");
        stopCoroutine("deactivateShell");
        // Cleared before the call below, because reload() refuses while it is set.
        isreloading = false;
        if (!refilled_) {
            reload();
            return;
        }
        // Cut off after the refill: the clip is already full, finish instead of refilling twice.
        refilled_ = false;
        // Does by hand what the stopped setreload would have done at its end: aiming, switching
        // and climbing come back.
        canaim = true;
        if (inventory) inventory->canswitch = true;
        setPlayerCanClimb(true);
    }
    // A reload stopped in its first half leaves this part hidden, since deactivateShell never
    // reached its second step.
    show(clipShell, true);
    if (myAudioSource) {
        myAudioSource->setVolume(1);
        myAudioSource->setLoop(false);
    }
    playClip(readyAnim);
    canaim = canfire = true;
    setCrosshair(true);
}

void genericShooter::doNormal() {
    onstart();
}

void genericShooter::doRetract() {
    playClip(hideAnim);
}

void genericShooter::PlayReadySound() {
    if (!myAudioSource) return;
    myAudioSource->setVolume(1);
    myAudioSource->setClip(readySound);
    myAudioSource->play();
    myAudioSource->setLoop(false);
}

void genericShooter::ZoomPressed() {
    zoom = !zoom;
}

void genericShooter::SetZoomSlider(float val) {
    zoomSliderVal = val;
}

// The count replaces the reserve rather than adding to it: with 30 in reserve, a call with 50
// leaves 50. canreload is raised first because emptyClip lowers it once clip and reserve are both
// empty, and reload() would then refuse.
void genericShooter::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

// ---- the frame ----

void genericShooter::update() {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    // A manual reload that would leave fewer bullets in the clip is refused.
    if (RifleSteps::magazineSwapWanted(currentammo, clipSize, ammo)) reload();
    // choosePose runs later in the frame, so the firer receives the spread chosen on the previous
    // one.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    choosePose(step);
    turnModel(step);
    emptyClip();
    trigger();
}

void genericShooter::blendFieldsOfView(float dt) {
    ViewModelMotion::blendFieldsOfView(weaponcamera, nextField, weaponnextfield, dt);
}

void genericShooter::grenadeAndMelee() {
    if (RifleSteps::grenadeWanted(inventory.get(), canfire, clipPlaying())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    // canfire still holds the previous frame's result here, so a strike cannot start out of a run
    // or another hand-off.
    if (Input::getButton("Melee") && !clipPlaying() && canfire) {
        startCoroutine(setMelee(), "setMelee");
    }
}

void genericShooter::choosePose(float step) {
    // Retracting moves at twice the normal pace, to clear the view for the grenade or melee hands.
    poseFor(2 * step, step, true, true);
}

// Retracting wins over running, and running over aiming. canfire is rewritten on every call, so
// clearing it elsewhere lasts only until the next frame unless retract is set too. canaim is only
// lowered here; the coroutine that set retract raises it again. The zoom toggle is untouched, so a
// player who stops running returns to the aim.
void genericShooter::poseFor(float retractDelta, float step, bool useSlider, bool spread) {
    if (retract) {
        canaim = canfire = false;
        moveModelTowards(retractPos, retractDelta);
        // Out of the aim's turn: the grenade and melee hands throw and strike along the look.
        wantedrotation = {0, 0, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (playerRunning()) {
        canfire = false;
        moveModelTowards(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else {
        canfire = true;
        wantedrotation = {0, 0, 0};
        if (aimWanted()) {
            if (spread) inaccuracy = spreadAim;
            moveModelTowards(aimposition, step);
            wantedrotation = aimrotation;
            weaponnextfield = weaponaimFOV;
            // The slider narrows the view: with aimFOV at 40 and the slider at 15, the camera
            // heads for 25.
            nextField = useSlider ? aimFOV - zoomSliderVal : aimFOV;
        } else {
            if (spread) inaccuracy = spreadNormal;
            moveModelTowards(normalposition, step);
            nextField = normalFOV;
            weaponnextfield = weaponnormalFOV;
        }
    }
}

void genericShooter::turnModel(float step) {
    engine::Transform& t = *transform();
    // The blend fraction is capped at 1 so that a long frame lands on the target instead of
    // passing it. At speed 10, a 0.02 s frame gives 3 * 0.2 = 0.6, while a 0.05 s frame gives 1.5
    // and is cut to 1.
    t.setLocalRotation(engine::math::nlerp(t.localRotation(), engine::math::euler(wantedrotation),
                                           std::min(1.0f, 3 * step)));
}

void genericShooter::emptyClip() {
    if (currentammo > 0) return;
    if (ammo > 0) {
        // Asked again on every frame the clip is empty; reload() turns the call away until the
        // last fire clip has ended, and again once the reload is running.
        reload();
        return;
    }
    // Must come after choosePose, which has just set canfire to true for a standing player, and
    // before trigger, which reads it.
    canfire = canreload = false;
    if (StageHud* hud = engine::findObjectOfType<StageHud>()) hud->AlertBullets(true);
    // Waiting for the source to fall silent keeps a held trigger from stacking the empty sound
    // every frame.
    if (fireInput() && myAudioSource && !myAudioSource->isPlaying() && emptySound) {
        myAudioSource->playOneShot(emptySound);
    }
}

void genericShooter::trigger() {
    if (!isreloading && canfire) {
        // Hidden while aiming.
        setCrosshair(weaponnextfield != weaponaimFOV);
        if (fireInput()) fire();
    } else {
        setCrosshair(false);
    }
}

// ---- firing and reloading ----

void genericShooter::fire() {
    // The rate gate: the next shot waits for the fire, reload, ready or hide clip to end.
    if (clipPlaying() || currentammo <= 0) return;
    RifleSteps::kick(*transform());
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    RifleSteps::playPitched(fireAudioSource.get(), fireSound);
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    // With a fire clip just started, this call is refused by the playing check, and emptyClip
    // starts the reload once the clip ends.
    if (currentammo <= 0) reload();
}

void genericShooter::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    float length = clipLength(reloadAnim);
    startCoroutine(setreload(length), "setreload");
    // Half the clip's length, so the hidden part reappears about when setreload fills the clip.
    startCoroutine(deactivateShell(length * 0.5f), "deactivateShell");
    RifleSteps::playOnce(myAudioSource.get(), reloadSound);
    playClip(reloadAnim);
}

// Takes the reload clip's length and splits it in two: for a 2 s clip the bullets arrive at 1 s
// and the locks lift at 2 s. If it is stopped before the middle, no ammunition has moved and the
// reload can be repeated whole.
engine::Routine genericShooter::setreload(float waitTime) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), true);
    // With canaim down, aimWanted is false and the gun drops to its hip pose even while zoom stays
    // on.
    canaim = false;
    isreloading = true;
    refilled_ = false;
    co_await engine::seconds(waitTime * 0.5f);
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    refilled_ = true;
    co_await engine::seconds(waitTime * 0.5f);
    canaim = true;
    isreloading = false;
    refilled_ = false;
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
}

engine::Routine genericShooter::deactivateShell(float waitTime) {
    show(clipShell, false);
    co_await engine::seconds(waitTime);
    show(clipShell, true);
}

engine::Routine genericShooter::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    RifleSteps::ejectShell(shell, shellPos);
}

engine::Routine genericShooter::flashthemuzzle() {
    if (!RifleSteps::showFlash(muzzle, muzzlesmoke)) co_return;
    co_await engine::seconds(0.05f);
    if (muzzle) muzzle->setActive(false);
}

engine::Routine genericShooter::setThrowGrenade() {
    // retract, not canfire, holds the gun back during the wait: poseFor sees it each frame and
    // keeps firing and aiming off.
    retract = true;
    canfire = false;
    // handOff returns how long to wait, so the gun comes back when that time has run out.
    co_await engine::seconds(RifleSteps::handOff(grenadethrower, "throwstuff"));
    retract = false;
    canaim = canfire = true;
    show(grenadethrower, false);
}

engine::Routine genericShooter::setMelee() {
    // A held button can ask again during a strike; the child still being shown marks one in
    // progress.
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    canfire = false;
    retract = true;
    co_await engine::seconds(RifleSteps::handOff(meleeweapon, "melee"));
    retract = false;
    canaim = canfire = true;
    show(meleeweapon, false);
}

// The coroutine outlives the call, so gate must point to something that lasts through the wait,
// such as a member of this weapon, and message must stay valid until it is used. child is taken by
// value, which keeps the reference in the coroutine's own frame.
engine::Routine genericShooter::handOffGated(engine::Ref<engine::GameObject> child,
                                             const char* message, bool* gate, bool skipWhenShown) {
    if (skipWhenShown && child && child->activeSelf()) co_return;
    retract = true;
    *gate = false;
    co_await engine::seconds(RifleSteps::handOff(child, message));
    retract = false;
    canaim = *gate = true;
    show(child, false);
}

// ---- helpers ----

bool genericShooter::fireInput() const {
    return Input::getButton("Fire1") || Input::getAxis("Fire1") > 0.1f ||
           (weaponfirer && weaponfirer->rayCastFirerAutoFireAim);
}

bool genericShooter::clipPlaying() const {
    // Counts whichever clip is playing. With no animation component it is false, so clips no
    // longer limit the rate of fire.
    return myanimation && myanimation->isPlaying();
}

void genericShooter::playClip(const engine::AnimationClipRef& clip) {
    if (myanimation && clip) myanimation->play(clip->name());
}

float genericShooter::clipLength(const engine::AnimationClipRef& clip) const {
    // A missing clip counts as zero seconds, so a reload without one still runs through its steps,
    // with no wait.
    return clip ? clip->length() : 0.0f;
}

void genericShooter::moveModelTowards(const engine::Vec3& target, float maxDelta) {
    engine::Transform& t = *transform();
    t.setLocalPosition(engine::math::moveTowards(t.localPosition(), target, maxDelta));
}

void genericShooter::copyIntoFirer() {
    // Runs from onstart alone; afterwards only the spread is refreshed each frame, so a changed
    // damage or range is passed on when the weapon is next readied.
    RifleSteps::copyIntoFirer(weaponfirer.get(), inaccuracy, damage, range, force, projectilecount);
}

void genericShooter::setCrosshair(bool on) {
    if (inventory) inventory->showAIM(on);
}

bool genericShooter::playerRunning() const {
    return playercontrol && playercontrol->running;
}

void genericShooter::setPlayerCanClimb(bool can) {
    if (playercontrol) playercontrol->canclimb = can;
}

void genericShooter::show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

float genericShooter::defaultClipLength(const engine::Ref<engine::GameObject>& go) {
    if (!go) return 0;
    auto* anim = go->getComponent<engine::Animation>();
    return anim ? anim->length() : 0.0f;
}
