/*
 * Checks a bolt rifle in slot 2, the scope controller attached to it and the button that toggles
 * automatic fire. BoltRig covers shots, reload stages, spread and readying, and leaves arming to
 * the test. ScopeRig adds the SniperZoomController with two model parts and arms the gun itself,
 * and its tests zoom through the selector so that rifle and scope both get the message. Many
 * checks sit just before and just after the moment a stage is due, so clip lengths and waits
 * belong together.
 */
#include <gtest/gtest.h>

#include "GunsRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/player/playercontroller.h"
#include "game/weapons/AutoFireUIHandler.h"
#include "game/weapons/SniperZoomController.h"
#include "game/weapons/sniper.h"

using rig::Rig;

namespace {

constexpr float kBolt = 0.6f;
// Only used for the waits. The reload clip itself gets its 1 s in addGun, so the two values have
// to stay equal.
constexpr float kReload = 1.0f;

// The crosshair object and the playercontroller are in place before a test arms the gun, since the
// reload and readying checks read both.
struct BoltRig {
    Rig r{3};
    sniper* gun;
    engine::GameObject* aim;
    BoltRig() {
        gun = guns::addGun<sniper>(r, 2);
        gun->ejectshellAnim = guns::clip("bolt", kBolt);
        gun->clipShell = guns::part(r.guns[2], "Magazine");
        aim = engine::GameObject::create("AIM");
        r.selector->AIM = aim;
        r.player->addComponent<playercontroller>();
        gun->playercontrol = r.player->getComponent<playercontroller>();
    }
    engine::Animation* anim() const { return r.guns[2]->getComponent<engine::Animation>(); }
    guns::ClipTrace trace() const { return guns::ClipTrace(anim(), {"fire", "bolt", "reload"}); }
};

}  // namespace

// Uses its own loop instead of shotTimes because shots, clip starts and the start of the reload
// have to be taken from the same held press.
TEST(SniperBolt, StrokeAfterEveryShotButTheLastAndReloadAfterTheFireClip) {
    BoltRig b;
    b.r.arm(2, 2, 10);
    guns::ClipTrace t = b.trace();
    std::vector<float> shots;
    float start = engine::Time::time();
    int last = b.gun->currentammo;
    // A negative value means that no reload has been seen yet, so only the first frame with
    // isreloading set is stored.
    float reloadAt = -1;
    rig::hold("Fire1");
    for (int i = 0; i < 120; ++i) {
        rig::frames(1);
        t.sample();
        if (b.gun->currentammo < last) shots.push_back(engine::Time::time() - start);
        // Updated on each frame, upward too, so that a refill is not taken for a shot and a later
        // drop is still noticed.
        last = b.gun->currentammo;
        if (reloadAt < 0 && b.gun->isreloading) reloadAt = engine::Time::time() - start;
    }
    rig::release("Fire1");
    ASSERT_EQ(shots.size(), 2u);
    // The second shot comes when the stroke ends, not in the gap between the two clips.
    EXPECT_NEAR(shots[1] - shots[0], guns::kFireClip + kBolt, 0.04f);
    ASSERT_GE(t.started.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.started.begin(), t.started.begin() + 4),
              (std::vector<std::string>{"fire", "bolt", "fire", "reload"}));
    // The last shot has no bolt stroke: the reload begins 0.5 s after it, when the fire clip ends,
    // and not after 1.1 s.
    EXPECT_NEAR(reloadAt - shots[1], guns::kFireClip, 0.04f);
}

TEST(SniperBolt, FireRateUpgradeAndAutoFireChangeNothing) {
    // The gap stays 0.5 + 0.6 = 1.1 s at either rate, so 1.5 s of holding is enough for the two
    // shots needed.
    for (float rate : {1.0f, 3.0f}) {
        BoltRig b;
        b.gun->fireAnimSpeed = rate;
        b.r.arm(2, 5, 10);
        for (int i = 0; i < 30; ++i) {
            b.r.firer->rayCastFirerAutoFireAim = true;
            rig::frames(1);
        }
        EXPECT_EQ(b.gun->currentammo, 5);
        std::vector<float> shots = guns::shotTimes(b.gun, 1.5f);
        ASSERT_GE(shots.size(), 2u);
        EXPECT_NEAR(shots[1] - shots[0], guns::kFireClip + kBolt, 0.04f) << rate;
    }
}

TEST(SniperReload, StagesKeepTheScopeUpAndBlockSwitching) {
    BoltRig b;
    b.r.arm(2, 5, 10);
    b.r.guns[2]->broadcastMessage("ZoomPressed");
    rig::seconds(0.1f);
    b.gun->currentammo = 0;
    // The empty clip starts the reload on this frame, and the waits below are counted from here.
    rig::frames(1);
    ASSERT_TRUE(b.gun->isreloading);
    EXPECT_TRUE(b.gun->canaim);
    EXPECT_FLOAT_EQ(b.anim()->speed("reload"), 1.5f);
    // The refill is due 0.2 s into the reload. This wait stops at 0.17 s and the next one goes on
    // to 0.23 s, so the moment is caught between them.
    rig::seconds(0.2f * kReload - 0.03f);
    EXPECT_EQ(b.gun->currentammo, 0);
    rig::seconds(0.06f);
    EXPECT_EQ(b.gun->currentammo, 5);
    EXPECT_EQ(b.r.selector->WeaponsAmmo[2], 5);
    // About 0.53 s in, the bolt stroke has taken over from the reload clip, but the player may not
    // yet switch or climb.
    rig::seconds(0.3f * kReload);
    EXPECT_TRUE(b.anim()->isPlaying("bolt"));
    EXPECT_FLOAT_EQ(b.anim()->speed("bolt"), 2);
    EXPECT_FALSE(b.r.selector->canswitch);
    EXPECT_FALSE(b.gun->playercontrol->canclimb);
    EXPECT_EQ(b.gun->weaponnextfield, b.gun->weaponaimFOV);  // still aimed
    // The last stage lasts a quarter of the stroke's length, 0.15 s. At double speed the stroke
    // itself takes 0.3 s, so the gun is released before the stroke has to be over.
    rig::seconds(0.25f * kBolt + 0.03f);
    EXPECT_FALSE(b.gun->isreloading);
    EXPECT_TRUE(b.r.selector->canswitch);
    EXPECT_TRUE(b.gun->playercontrol->canclimb);
    // The double speed stays on the stroke: after a shot it takes half its length.
    std::vector<float> shots = guns::shotTimes(b.gun, 1.5f);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_NEAR(shots[1] - shots[0], guns::kFireClip + kBolt * 0.5f, 0.04f);
}

TEST(SniperSpread, FirerKeepsTheSpreadOfTheLastReadying) {
    BoltRig b;
    b.gun->inaccuracy = 0.05f;
    b.r.arm(2, 5, 10);
    // Arming readies the gun, and that is when the firer takes over its spread.
    EXPECT_FLOAT_EQ(b.r.firer->inaccuracy, 0.05f);
    b.r.guns[2]->broadcastMessage("ZoomPressed");
    rig::seconds(0.2f);
    // Aiming changes the gun's own spread, while the firer keeps the 0.05 it was given. Code that
    // needs the spread in use must read it from the firer.
    EXPECT_FLOAT_EQ(b.gun->inaccuracy, b.gun->spreadAim);
    EXPECT_FLOAT_EQ(b.r.firer->inaccuracy, 0.05f);
    // Put away aimed and readied again: the aimed spread goes to the firer.
    b.r.guns[2]->setActive(false);
    b.r.guns[2]->setActive(true);
    b.r.guns[2]->broadcastMessage("doNormal");
    EXPECT_FLOAT_EQ(b.r.firer->inaccuracy, b.gun->spreadAim);
}

// Checks right after the message and again one frame later, because the sound starts at once but
// the crosshair comes up only with the frame.
TEST(SniperReady, ReadySoundWithoutTheSelectorsMessageAndCrosshairFromTheFrame) {
    BoltRig b;
    b.r.arm(2, 5, 10);
    b.r.guns[2]->broadcastMessage("doNormal");
    EXPECT_FALSE(b.aim->activeSelf());
    EXPECT_TRUE(b.gun->myAudioSource->isPlaying());
    EXPECT_EQ(b.gun->myAudioSource->clip(), b.gun->readySound);
    // Silenced first, so a source that plays after the next message could only have been started
    // by that message.
    b.gun->myAudioSource->stop();
    b.r.guns[2]->broadcastMessage("PlayReadySound");
    EXPECT_FALSE(b.gun->myAudioSource->isPlaying());
    rig::frames(1);
    EXPECT_TRUE(b.aim->activeSelf());
}

namespace {

// Each part is held both here and in the scope's objects list, so the tests can see what the scope
// does to them.
struct ScopeRig {
    Rig r{3};
    sniper* gun;
    SniperZoomController* scope;
    std::vector<engine::GameObject*> parts;
    ScopeRig() {
        gun = guns::addGun<sniper>(r, 2);
        gun->ejectshellAnim = guns::clip("bolt", kBolt);
        scope = r.guns[2]->addComponent<SniperZoomController>();
        for (const char* n : {"Stock", "Barrel"}) {
            parts.push_back(guns::part(r.guns[2], n));
            scope->objects.emplace_back(parts.back());
        }
        r.arm(2, 5, 10);
    }
    // Not the opposite of partsHidden: with one part shown and one hidden both are false, so a
    // half-hidden model fails either check.
    bool partsShown() const { return parts[0]->activeSelf() && parts[1]->activeSelf(); }
    bool partsHidden() const { return !parts[0]->activeSelf() && !parts[1]->activeSelf(); }
};

}  // namespace

TEST(ScopeZoom, PartsHideAfterTheDelayAndAQuickZoomOutKeepsThem) {
    ScopeRig s;
    s.r.selector->ZoomPressed();
    // Still visible at 0.1 s and gone at 0.2 s, so the delay lies between the two.
    rig::seconds(0.1f);
    EXPECT_TRUE(s.partsShown());
    rig::seconds(0.1f);
    EXPECT_TRUE(s.partsHidden());
    s.r.selector->ZoomPressed();
    // No frame has run since the second press, so zooming out brings the parts back directly.
    EXPECT_TRUE(s.partsShown());
    // In and out within the delay: the model stays whole.
    s.r.selector->ZoomPressed();
    rig::seconds(0.05f);
    s.r.selector->ZoomPressed();
    // Waits well past the delay: the hiding begun by the first press must have been dropped when
    // the zoom ended.
    rig::seconds(0.3f);
    EXPECT_TRUE(s.partsShown());
}

TEST(ScopeZoom, SliderReachesTheRifleOnlyWhileZoomed) {
    ScopeRig s;
    auto* slider = engine::GameObject::create("Slider")->addComponent<engine::Slider>();
    s.r.selector->zoomSlider = slider;
    slider->setValue(0.75f);
    s.r.selector->OnValueChanged();
    // The slider already stands at 0.75, but an unzoomed rifle is not told. Zoomed in, the same
    // setting arrives as 15 and narrows the field by that much on the next frame.
    EXPECT_FLOAT_EQ(s.gun->zoomSliderVal, 0);
    s.r.selector->ZoomPressed();
    s.r.selector->OnValueChanged();
    EXPECT_FLOAT_EQ(s.gun->zoomSliderVal, 15);
    rig::frames(1);
    EXPECT_FLOAT_EQ(s.gun->nextField, s.gun->aimFOV - 15);
}

TEST(ScopeZoom, HidingTheRifleWhileZoomedBringsItsPartsBack) {
    ScopeRig s;
    s.r.selector->ZoomPressed();
    rig::seconds(0.3f);
    ASSERT_TRUE(s.partsHidden());
    s.r.guns[2]->setActive(false);
    // Checked without a frame after hiding, since a hidden rifle can't count on a later update to
    // restore its parts, zoom flag and slider value.
    EXPECT_TRUE(s.partsShown());
    EXPECT_FALSE(s.gun->zoom);
    EXPECT_FLOAT_EQ(s.gun->zoomSliderVal, 0);
}

TEST(AutoFireButton, TogglesTheFirerAndItsPicture) {
    Rig r{1};
    engine::GameObject* button = engine::GameObject::create("AutoFire");
    // Kept inactive until pictures and image are set, so the handler starts with both in place.
    button->setActive(false);
    auto* handler = button->addComponent<AutoFireUIHandler>();
    handler->sprites = {"autofire_on", "autofire_off"};
    handler->image = button->addComponent<engine::Image>();
    button->setActive(true);
    rig::frames(1);
    EXPECT_EQ(handler->image->sprite(), "autofire_off");
    handler->BtnPressed();
    EXPECT_TRUE(r.firer->autoFire);
    EXPECT_EQ(handler->image->sprite(), "autofire_on");
    // Sent by name this time, which must reach the same method as the direct call and turn the
    // fire off again.
    button->sendMessage("BtnPressed");
    EXPECT_FALSE(r.firer->autoFire);
    EXPECT_EQ(handler->image->sprite(), "autofire_off");
}

TEST(AutoFireButton, NoFirerInTheSceneIsNoCrash) {
    // Clears the scene and builds no Rig, so there is no raycastfire for the handler to find on
    // its first frame or at the first press.
    engine::Engine::reset();
    engine::GameObject* button = engine::GameObject::create("AutoFire");
    auto* handler = button->addComponent<AutoFireUIHandler>();
    handler->image = button->addComponent<engine::Image>();
    engine::Engine::get().frame(rig::kDt);
    handler->BtnPressed();
    // The firer's camera shows later: the next press finds it.
    auto* firer = engine::GameObject::create("Eye")->addComponent<raycastfire>();
    // The handler has to look for the firer again on a press. If it searched only at its start,
    // this one would stay unknown and autoFire would not change.
    handler->BtnPressed();
    EXPECT_TRUE(firer->autoFire);
}
