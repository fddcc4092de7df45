// World props: breakable props and their push, the door worked from its trigger, the random
// sound, and objects that remove themselves.
#include "HudTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "game/hud/SmoothCameraOrbit.h"
#include "game/hud/breakablelight.h"
#include "game/hud/crate.h"
#include "game/hud/door1.h"
#include "game/hud/explosive.h"
#include "game/hud/gamecontrol1.h"
#include "game/hud/playrandomsound.h"
#include "game/hud/waitAndDestroy.h"
#include "tests/support/EngineTestSupport.h"

using namespace hudtest;

namespace {

// Props are built bare in code, then damaged, used or left alone while frames run, and the result
// is read from what remains in the scene. This helper makes an in-memory template holding just a
// name, so whatever a prop spawns can be found under that name plus "(Clone)". HudProps::prop
// places the prop under test and body puts physics objects near it. Destruction, door movement and
// sounds are checked after at least one frame, because the props act on their state in the frame
// that follows.
engine::TemplateRef templateNamed(const std::string& name) {
    auto t = std::make_shared<engine::Template>();
    t->path = t->name = name;
    t->data = std::make_shared<const engine::Json>(engine::Json{{"name", name}});
    return t;
}

// Makes a box that physics can move. The returned Rigidbody belongs to its object and is what the
// test reads the push from.
engine::Rigidbody* body(const char* name, engine::Vec3 at) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setPosition(at);
    go->addComponent<engine::BoxCollider>();
    auto* rb = go->addComponent<engine::Rigidbody>();
    return rb;
}

}  // namespace

class HudProps : public HudTest {
protected:
    // Breaks a prop set up by `make`, with bodies around it.
    template <class P>
    P* prop(engine::Vec3 at) {
        engine::GameObject* go = engine::GameObject::create("Prop");
        go->transform()->setPosition(at);
        // The turn of 30 degrees lets a test tell spawned objects that copy the prop's rotation
        // from those that start unrotated.
        go->transform()->setRotation(engine::math::euler(0, 30, 0));
        return go->addComponent<P>();
    }
};

TEST_F(HudProps, CrateBreaksInTheFrameAfterItsHitPointsAreGone) {
    auto* c = prop<crate>({0, 0, 0});
    c->spawnobject = templateNamed("Debris");
    engine::Ref<engine::GameObject> crateObject(c->gameObject());
    // Without gravity, any speed the bodies gain can only come from the crate's push.
    engine::Physics::setGravity({0, 0, 0});
    auto* inside = body("Inside", {2, 0, 0});
    auto* outside = body("Outside", {8, 0, 0});
    // This object has a collider but no Rigidbody. It stands within the push's reach, so the crate
    // has to cope with finding nothing to push, and the object must not move.
    engine::GameObject* still = engine::GameObject::create("Static");
    still->transform()->setPosition({0, 0, 2});
    still->addComponent<engine::BoxCollider>();
    crateObject->sendMessage("Damage", 60.f);
    frame(0.02f);
    // The crate takes 100 points of damage: 60 and 39 leave it standing with 1, and the next
    // single point breaks it.
    crateObject->sendMessage("Damage", 39.f);
    frame(0.02f);
    ASSERT_TRUE(crateObject);  // 1 left
    crateObject->sendMessage("Damage", 1.f);
    frame(0.02f);
    EXPECT_FALSE(crateObject);
    engine::GameObject* debris = engine::GameObject::find("Debris(Clone)");
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->transform()->position(), engine::Vec3(0, 0, 0));
    EXPECT_NEAR(debris->transform()->eulerAngles().y, 30, 0.01f);
    // The speeds are read one frame after the break. The body 2 units away must have been pushed,
    // and the one 8 units away must not.
    frame(0.02f);
    EXPECT_GT(glm::length(inside->velocity()), 0.1f);
    EXPECT_FLOAT_EQ(glm::length(outside->velocity()), 0);
    EXPECT_EQ(still->transform()->position(), engine::Vec3(0, 0, 2));
}

TEST_F(HudProps, ExplosiveLeavesDebrisThenAnExplosionAndALightItsBrokenCopy) {
    auto* e = prop<explosive>({1, 0, 0});
    e->spawnobject = templateNamed("Barrel bits");
    e->explosion = templateNamed("Explosion");
    e->Damage(100);
    auto* l = prop<breakablelight>({0, 5, 0});
    l->brokenobject = templateNamed("Broken light");
    // The light breaks at 50: 49 leaves it whole through this frame, and the single point further
    // down finishes it.
    l->Damage(49);
    frame();
    std::vector<std::string> made;
    for (engine::GameObject* root : engine::SceneManager::getActiveScene()->rootObjects()) {
        if (root->name().find("(Clone)") != std::string::npos) made.push_back(root->name());
    }
    // Comparing the whole list checks the order, debris before explosion, and also that the light
    // has not yet left its broken copy.
    EXPECT_EQ(made, (std::vector<std::string>{"Barrel bits(Clone)", "Explosion(Clone)"}));
    // The explosion starts unrotated although its barrel was turned by 30 degrees, unlike the
    // crate's debris.
    EXPECT_EQ(engine::GameObject::find("Explosion(Clone)")->transform()->rotation(),
              engine::Quat(1, 0, 0, 0));
    l->Damage(1);
    frame();
    EXPECT_NE(engine::GameObject::find("Broken light(Clone)"), nullptr);
}

TEST_F(HudProps, DoorOpensOncePerPressWhateverTheStepsAndColliders) {
    struct Case {
        float dt;
        int playerColliders;
    };
    // Trigger callbacks come per physics step and per collider, not per frame, so one press may be
    // seen several times or fall between steps. A door that toggled on each callback would open
    // and close again on a single press.
    for (Case c : std::vector<Case>{{0.02f, 1}, {0.04f, 1}, {0.02f, 2}, {1.f / 60, 1}}) {
        SCOPED_TRACE(std::to_string(c.dt) + " x" + std::to_string(c.playerColliders));
        // The test framework calls these once per test, so each row rebuilds the world itself and
        // no door, player or button state carries over.
        TearDown();
        SetUp();
        engine::GameObject* frameObject = engine::GameObject::create("Door");
        auto* trigger = frameObject->addComponent<engine::BoxCollider>();
        trigger->setSize({4, 4, 4});
        trigger->setIsTrigger(true);
        engine::GameObject* part = engine::GameObject::create("Leaf");
        part->transform()->setParent(frameObject->transform(), false);
        // The source must be silent until the door moves, since isPlaying is used below to tell
        // moving from still.
        frameObject->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
        auto* d = frameObject->addComponent<door1>();
        d->door = part->transform();
        d->myAudioSource = frameObject->getComponent<engine::AudioSource>();
        d->moveSound = engine::AudioClip::create("creak", 0.3f);
        d->moveposition = {2, 0, 0};
        engine::GameObject* player = engine::GameObject::create("Player");
        player->setTag("Player");
        // A kinematic body stays where it is placed, so the player remains inside the trigger for
        // the whole row.
        player->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        for (int i = 0; i < c.playerColliders; ++i) {
            engine::GameObject* part2 = engine::GameObject::create("Box");
            part2->setTag("Player");
            part2->transform()->setParent(player->transform(), false);
            part2->addComponent<engine::BoxCollider>();
        }
        // These frames let the overlap between player and trigger register before the button goes
        // down.
        frame(c.dt);
        frame(c.dt);
        engine::Input::setButtonDown("Action");
        frame(c.dt);
        engine::Input::setButtonUp("Action");
        // With the press frame this makes five frames, at most 0.2 s at the longest step, so the
        // door is caught while still on its way.
        for (int i = 0; i < 4; ++i) frame(c.dt);
        EXPECT_TRUE(d->opendoor);
        EXPECT_TRUE(d->myAudioSource->isPlaying());  // moving
        engine::Engine::get().run(2.f, c.dt);
        EXPECT_NEAR(part->transform()->localPosition().x, 2, 1e-4f);
        EXPECT_FALSE(d->myAudioSource->isPlaying());  // still
        // The second press has to bring the leaf back to 0, so the button works as a toggle and
        // not just as an opener.
        engine::Input::setButtonDown("Action");
        frame(c.dt);
        engine::Input::setButtonUp("Action");
        engine::Engine::get().run(2.f, c.dt);
        EXPECT_FALSE(d->opendoor);
        EXPECT_NEAR(part->transform()->localPosition().x, 0, 1e-4f);
    }
}

// The "Quit" button asks the application to end, on its press only; a restart into a scene the
// build lacks is refused with an error and the game goes on.
TEST_F(HudProps, QuitButtonEndsTheGameAndRestartWithoutItsSceneGoesOn) {
    engine::Platform::install();
    auto* control = engine::GameObject::create("Control")->addComponent<gamecontrol1>();
    // A frame without a press comes first, to show that the control does not ask to quit merely by
    // running.
    frame();
    EXPECT_FALSE(engine::Platform::quitRequested());
    engine::Input::setButtonDown("Quit");
    frame();
    EXPECT_TRUE(engine::Platform::quitRequested());
    engine::Input::setButtonUp("Quit");
    // Capturing starts after the quit check, so the single error counted below belongs to the
    // restart.
    engine::test::LogCapture log;
    control->restart();
    frame();
    EXPECT_EQ(log.count(engine::LogType::Error), 1);
    EXPECT_TRUE(control->gameObject()->activeSelf());
}

TEST_F(HudProps, RandomSoundNeverRepeatsTheClipItPlayedLast) {
    std::vector<engine::AudioClipRef> clips = {engine::AudioClip::create("a", 1),
                                               engine::AudioClip::create("b", 1),
                                               engine::AudioClip::create("c", 1)};
    engine::AudioClipRef last;
    // The pick is random, so many rounds are needed for a repeat to show up.
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::create("Sound");
        go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
        auto* r = go->addComponent<playrandomsound>();
        // The list is filled in after the component is added but before its first frame, which is
        // when it chooses and plays a clip.
        r->Sounds = clips;
        frame();
        ASSERT_TRUE(r->myaudio->isPlaying());
        EXPECT_NE(r->myaudio->clip(), clips[0]);      // slot 0 is never picked
        EXPECT_EQ(r->Sounds[0], r->myaudio->clip());  // the played clip moves to slot 0
        EXPECT_GE(r->myaudio->pitch(), 0.9f);
        EXPECT_LE(r->myaudio->pitch(), 1.0f);
        // The reordered list goes on to the next object. If b was played from a, b, c, it now sits
        // in slot 0, and the next pick can only be a or c.
        clips = r->Sounds;
        engine::destroyImmediate(go);
    }
    engine::GameObject* one = engine::GameObject::create("One");
    one->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* single = one->addComponent<playrandomsound>();
    // With one clip, leaving out slot 0 would leave nothing to pick, so this case must play slot 0
    // after all.
    single->Sounds = {clips[0]};
    // A component with no clips and no AudioSource must get through the same frame.
    engine::GameObject::create("None")->addComponent<playrandomsound>();
    frame();
    EXPECT_TRUE(single->myaudio->isPlaying());  // a single clip just plays
}

TEST_F(HudProps, SpentObjectsRemoveThemselves) {
    auto* w = engine::GameObject::create("Smoke")->addComponent<waitAndDestroy>();
    w->waitTime = 1.5f;
    engine::Ref<engine::GameObject> smoke(w->gameObject());
    // The two runs bracket the wait of 1.5 s: the object is there at 1.45 s and gone by 1.55 s.
    run(1.45f);
    EXPECT_TRUE(smoke);
    run(0.1f);
    EXPECT_FALSE(smoke);
}

TEST_F(HudProps, OrbitCameraClampsItsAnglesAndZoom) {
    struct Case {
        float angle, min, max, out;
    };
    // Angles beyond a full turn are brought back by 360 before clamping: -400 becomes -40 and 400
    // becomes 40, both within 90. 100 needs no turn and is cut to the limit of 80.
    for (Case c : std::vector<Case>{{-400, -90, 90, -40},
                                    {400, -90, 90, 40},
                                    {100, -80, 80, 80},
                                    {-85, -80, 80, -80},
                                    {10, -80, 80, 10}}) {
        EXPECT_FLOAT_EQ(SmoothCameraOrbit::ClampAngle(c.angle, c.min, c.max), c.out);
    }
    engine::GameObject* cam = engine::GameObject::create("Orbit");
    auto* orbit = cam->addComponent<SmoothCameraOrbit>();
    // The camera was given no target, so its first frame makes one named "Cam Target", 5 units
    // away.
    frame();
    ASSERT_TRUE(orbit->target);
    EXPECT_EQ(orbit->target->gameObject()->name(), "Cam Target");
    EXPECT_NEAR(glm::distance(orbit->target->position(), cam->transform()->position()), 5, 1e-3f);
    // A scroll this large would carry the zoom past its range if the distance were not clamped.
    engine::Input::addAxisDelta("Mouse ScrollWheel", 50);
    run(0.5f);
    EXPECT_GE(orbit->desiredDistance, orbit->minDistance);
    EXPECT_LE(orbit->desiredDistance, orbit->maxDistance);
    float x = orbit->xDeg;
    run(3);  // idle: it starts turning by itself after a second
    EXPECT_GT(orbit->xDeg, x);
}
