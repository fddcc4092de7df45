// The HUD's small widgets: the reload bar, the crosshair, the text effects, the joystick
// switches, the trigger zone that reveals objects, the radial slider and the turning model.
#include "HudWorld.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/Constants.h"
#include "game/hud/AimAlert.h"
#include "game/hud/AnimationController.h"
#include "game/hud/EnemyBadgeScaler.h"
#include "game/hud/GunReloadHandler.h"
#include "game/hud/ObjectEnabler.h"
#include "game/hud/RadialSlider.h"
#include "game/hud/TextAlphaChanger.h"
#include "game/hud/TextCounterAnimator.h"
#include "game/hud/typewriter.h"

using namespace hudtest;
using engine::Time;

// Tests the widgets one by one on a bare canvas instead of the whole shipped HUD. Each test builds
// its object, often while it is inactive so that fields and sibling components are in place before
// the widget wakes, then runs the manual clock and reads the result.
class HudWidgets : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }
    // The object comes back active. A widget that reads its setup when enabled needs it switched
    // off before the component is added.
    engine::GameObject* ui(const char* name) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->setParent(canvas->transform(), false);
        go->addComponent<engine::RectTransform>();
        return go;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(HudWidgets, ReloadBarFillsAndHidesItselfAtAnyFrameRate) {
    struct Case {
        int fps, frames;
    };
    for (Case c : std::vector<Case>{{30, 11}, {60, 18}, {120, 25}}) {
        SCOPED_TRACE(c.fps);
        engine::GameObject* go = ui("Reload");
        // Kept off until the image is assigned, because the bar resets its fill when it is
        // switched on.
        go->setActive(false);
        auto* bar = go->addComponent<GunReloadHandler>();
        bar->image = go->addComponent<engine::Image>();
        go->setActive(true);
        EXPECT_FLOAT_EQ(bar->image->fillAmount(), 0);
        // The count is capped at 1000 below, so a bar that does not hide fails the check instead
        // of hanging the test.
        int frames = 0;
        while (go->activeSelf() && frames < 1000) frame(1.f / float(c.fps)), ++frames;
        // In seconds the counts are about 0.37 at 30 fps, 0.30 at 60 and 0.21 at 120.
        EXPECT_EQ(frames, c.frames);  // the fixed 0.025 a frame makes it faster at high rates
        EXPECT_FALSE(bar->change);
        // Emptied again on hiding, so the next reload does not begin with a full bar.
        EXPECT_FLOAT_EQ(bar->image->fillAmount(), 0);
    }
}

TEST_F(HudWidgets, CrosshairTurnsRedOverAnEnemy) {
    engine::GameObject* cam = engine::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    engine::GameObject* cross = ui("Crosshair");
    auto* aim = cross->addComponent<AimAlert>();
    aim->aim = cross->addComponent<engine::Image>();
    engine::GameObject* target = engine::GameObject::create("Target");
    // Straight ahead of the camera, which stands at the origin; the box is two units wide, so the
    // centre of the view hits it.
    target->transform()->setPosition({0, 0, 10});
    target->addComponent<engine::BoxCollider>()->setSize({2, 2, 2});
    auto red = engine::Color{1, 0, 0, 1}, white = engine::Color{1, 1, 1, 1};
    struct Case {
        const char* what;
        std::function<void()> set;
        engine::Color colour;
    };
    // The rows share one scene and build on each other, so their order matters: the last one
    // switches off the root that the third one made.
    std::vector<Case> table = {
        {"untagged", [] {}, white},
        {"enemy", [&] { target->setTag("Enemy"); }, red},
        {"child of an enemy",
         [&] {
             // The target's own tag is taken away first, so red can only come from the tag on its
             // root.
             target->setTag("Untagged");
             engine::GameObject* root = engine::GameObject::create("Tank");
             root->setTag("Enemy");
             // The world position is kept, so the target stays under the crosshair after it gets
             // its parent.
             target->transform()->setParent(root->transform(), true);
         },
         red},
        {"nothing", [&] { target->transform()->root()->gameObject()->setActive(false); }, white},
    };
    for (auto& c : table) {
        SCOPED_TRACE(c.what);
        c.set();
        // The colour is worked out during a frame, so each change needs one before it can be read.
        frame(0.02f);
        EXPECT_EQ(aim->aim->color(), c.colour);
    }
}

TEST_F(HudWidgets, TypewriterTypesItsLabelWithATickPerLetter) {
    auto* sounds = engine::GameObject::create("Sounds");
    // Keeps the source from starting by itself, so the starts counted at the end are the
    // typewriter's ticks.
    sounds->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    sounds->addComponent<SoundController>()->typeWriterTick =
        engine::AudioClip::create("tick", 0.01f);
    engine::GameObject* go = ui("Story");
    go->setActive(false);
    go->addComponent<engine::Text>()->setText("Ready");
    auto* tw = go->addComponent<typewriter>();
    tw->playSound = true;
    go->setActive(true);
    auto* label = go->getComponent<engine::Text>();
    EXPECT_FALSE(label->enabled());
    // Just past the first letter at 0.3 s; until then the label stays hidden.
    run(0.32f);
    EXPECT_TRUE(label->enabled());
    run(0.5f);
    EXPECT_EQ(label->text(), "Ready");
    // One start for each letter of "Ready". At 0.05 s a letter the last is typed at about 0.5 s,
    // well inside the 0.82 s run.
    EXPECT_EQ(
        engine::AudioSystem::nullBackend()->count(engine::NullAudioBackend::Kind::Start, "tick"),
        5);
}

TEST_F(HudWidgets, TypewriterHiddenPartWayKeepsOrRestoresItsText) {
    struct Case {
        bool store;
        float hideAfter;
        std::string shownAfter;
    };
    // Hidden after 0.42 s: three letters typed (at 0.3, 0.35, 0.4 s).
    std::vector<Case> table = {{true, 0.42f, "Ready"},
                               {false, 0.42f, "Rea"},
                               {true, 0.1f, "Ready"},
                               {false, 0.1f, "Ready"}};
    Constants::setSound(1);
    for (const Case& c : table) {
        SCOPED_TRACE(std::to_string(c.store) + " " + std::to_string(c.hideAfter));
        engine::GameObject* go = ui("Story");
        go->setActive(false);
        go->addComponent<engine::Text>()->setText("Ready");
        go->addComponent<typewriter>()->shouldStoreLocal = c.store;
        go->setActive(true);
        run(c.hideAfter);
        // Switching off is what ends the typing: with the text stored it is put back whole,
        // without it the letters typed so far remain. At 0.1 s nothing has been typed, so both
        // rows keep "Ready".
        go->setActive(false);
        EXPECT_EQ(go->getComponent<engine::Text>()->text(), c.shownAfter);
        // Removed at once so that the next row starts without this label.
        engine::destroyImmediate(go);
    }
}

TEST_F(HudWidgets, CountingLabelCountsAndZoomsOnce) {
    engine::GameObject* go = ui("Counter");
    auto* counter = go->addComponent<TextCounterAnimator>();
    counter->text = go->addComponent<engine::Text>();
    counter->startCounting = true;
    // At 0.1 of the way per second, 5 s give 0.5 of the range from 0 to 20, which is 10. The full
    // run of 11 s would pass the end, and the value stops at 20.
    run(5.0f);  // half way at speed 0.1
    EXPECT_EQ(counter->text->text(), "10");
    EXPECT_TRUE(counter->isZoomTriggered);  // the end less 100 is reached at once
    run(6);
    EXPECT_EQ(counter->text->text(), "20");
    // A restart also clears the zoom flag, so the zoom can play again with the new count.
    counter->restartCount();
    EXPECT_FLOAT_EQ(counter->val, 0);
    EXPECT_FALSE(counter->isZoomTriggered);
}

TEST_F(HudWidgets, BlinkingAndBadges) {
    engine::GameObject* go = ui("Blink");
    auto* group = go->addComponent<engine::CanvasGroup>();
    go->addComponent<TextAlphaChanger>();
    // Alpha falls from 1 to about 0.5 in 0.1 s, so it reaches the bottom near 0.2 s and is rising
    // by 0.25 s.
    run(0.1f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    run(0.15f);
    EXPECT_TRUE(go->getComponent<TextAlphaChanger>()->forward);  // bottomed out, rising
    engine::GameObject* badge = ui("Badge");
    badge->setActive(false);
    // The tween is filled in while the badge is off, so it starts from scale 0 when the badge
    // appears.
    auto* scale = badge->addComponent<engine::TweenScale>();
    scale->from = {0, 0, 1};
    scale->to = {1, 1, 1};
    scale->duration = 0.3f;
    badge->addComponent<EnemyBadgeScaler>()->shouldDisable = true;
    badge->setActive(true);
    run(0.35f);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
    // 1.05 s in all, just past the second after which the badge hides.
    run(0.7f);
    EXPECT_FALSE(badge->activeSelf());                       // hid itself after 1 s
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0);  // and is ready to pop in again
}

TEST_F(HudWidgets, RevealZoneOpensForThePlayerOnly) {
    auto* zone = engine::GameObject::create("Zone")->addComponent<ObjectEnabler>();
    engine::GameObject* hidden = engine::GameObject::create("Crates");
    hidden->setActive(false);
    zone->objToShow = {hidden};
    engine::GameObject* enemy = engine::GameObject::create("Enemy");
    enemy->setTag("Enemy");
    // The trigger is called directly, without physics. An enemy must not use the zone up, so
    // isCrossed stays false for the player.
    zone->onTriggerEnter(enemy->addComponent<engine::BoxCollider>());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(zone->isCrossed);
    engine::GameObject* player = engine::GameObject::create("Player");
    player->setTag("Player");
    zone->onTriggerEnter(player->addComponent<engine::BoxCollider>());
    EXPECT_TRUE(hidden->activeSelf());
    // Hidden again by hand, so a second reveal would show.
    hidden->setActive(false);
    zone->onTriggerEnter(player->getComponent<engine::BoxCollider>());
    EXPECT_FALSE(hidden->activeSelf());  // once
}

TEST_F(HudWidgets, RadialSliderValueIsTheAngleFromTheLeft) {
    struct Case {
        engine::Vec2 at;
        float value;
        std::string label;
    };
    // The angle grows clockwise from the left and is divided by 360: the top is 90 degrees, or
    // 0.25, and the bottom 270, or 0.75.
    for (const Case& c : std::vector<Case>{{{-50, 0}, 0, "0"},
                                           {{0, 50}, 0.25f, "90"},
                                           {{50, 0}, 0.5f, "180"},
                                           {{0, -50}, 0.75f, "270"}}) {
        float v = RadialSlider::valueAt(c.at);
        EXPECT_NEAR(v, c.value, 1e-5f);
        // The small addition keeps a value such as 89.9999 from being cut down to 89.
        EXPECT_EQ(std::to_string(int(v * 360 + 1e-3f)), c.label);
    }
}

TEST_F(HudWidgets, WinScreenModelTurnsToItsHeading) {
    engine::GameObject* model = engine::GameObject::create("Model");
    auto* turner = engine::GameObject::create("Turner")->addComponent<AnimationController>();
    turner->player = model;
    run(0.5f);  // 180 degrees a second
    // Half a second at 180 degrees a second gives -90. deltaAngle is used because the same heading
    // may read as 270.
    EXPECT_NEAR(engine::math::deltaAngle(model->transform()->localEulerAngles().y, -90), 0, 1.f);
    run(0.5f);
    // Another half second would reach -180, but the turn stops at -130, hence the tighter
    // tolerance.
    EXPECT_NEAR(engine::math::deltaAngle(model->transform()->localEulerAngles().y, -130), 0, 0.01f);
}

TEST_F(HudWorld, ControllerPanelsShowAndHideTheirJoysticks) {
    players->current = 3;
    hud->EnableCurrentControllerUI();
    hud->ShowCurrentControllerJoystick(true);
    EXPECT_TRUE(shown("Controls/Controller3/Joystick"));
    EXPECT_TRUE(shown("Controls/Controller3/Blocker"));
    // Reads the object's own flag, which can be set even while the panel above it is hidden.
    EXPECT_TRUE(find("Controls/Controller1/Joystick")->activeSelf());  // the soldier's panel too
    hud->ShowCurrentControllerJoystick(false);
    EXPECT_FALSE(shown("Controls/Controller3/Joystick"));
    EXPECT_FALSE(find("Controls/Controller3/Blocker")->activeSelf());
    // Play starting with the soldier shows its joystick.
    hud->ShowCurrentControllerJoystick(false);
    // Set to 1 so that the 0 read afterwards has to come from starting play.
    players->current = 1;
    startPlay();
    EXPECT_EQ(players->current, 0);  // the organiser-less stage's controller
}
