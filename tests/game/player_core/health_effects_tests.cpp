/*
 * Checks how hits reach the player's health and how the splash, blood and camera shake effects run
 * over time. The health tests call the relay and compare two separate numbers, the stage's health
 * and the relay's own counter, with the stage reached through the GameController singleton. The
 * effect tests trigger an effect, step short frames, and read alpha, active state or the rig's
 * rotation at moments chosen around its timing.
 */
#include <algorithm>
#include <vector>

#include "PlayerCoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerBloodEffect.h"
#include "game/player/PlayerDamageEffect.h"
#include "game/player/PlayerHealth.h"
#include "game/stage/GameSceneController.h"

using engine::GameObject;

namespace {

class HealthTest : public PlayerCoreTest {
protected:
    void SetUp() override {
        PlayerCoreTest::SetUp();
        // The stage only for its health: kept asleep so it runs no stage of its own.
        GameObject* host = make("Stage");
        // Has to come before addComponent, or the stage component would wake on an active object.
        host->setActive(false);
        stage = host->addComponent<GameSceneController>();
        // The slot is filled by hand, as the relay finds the stage through it; NoStageNoCrash
        // empties the same slot.
        GameController::Instance()->gameSceneController = stage;
        GameObject* player = make("Controller");
        player->setTag("Player");
        relay = player->addComponent<PlayerHealth>();
        frames(1);
    }
    GameSceneController* stage = nullptr;
    PlayerHealth* relay = nullptr;
};

TEST_F(HealthTest, TankHitsGrazeTheSoldierOnly) {
    struct Case {
        PlayerType type;
        float damage;
        bool viaTank;
        // The damage that should arrive out of the amount passed in. A hit of 20 through the tank
        // costs the character 3 and the tank all 20; a type that is neither costs nothing.
        float handed;
    };
    const Case cases[] = {
        {PlayerType::character, 20, true, 3},   {PlayerType::tank, 20, true, 20},
        {PlayerType::character, 20, false, 20}, {PlayerType::tank, 20, false, 20},
        {PlayerType(7), 20, true, 0},
    };
    for (const Case& c : cases) {
        // Both numbers start again at 100, so no case depends on the one before.
        stage->PlayerHealth = 100;
        relay->health = 100;
        relay->selectedType = c.type;
        relay->DamagePlayer(c.damage, c.viaTank);
        EXPECT_FLOAT_EQ(stage->PlayerHealth, 100 - c.handed) << int(c.type) << " " << c.viaTank;
        EXPECT_FLOAT_EQ(relay->health, 100 - c.handed);
    }
}

// The three damage calls differ. With player_die set, DamagePlayer does nothing, DamagePlayer1
// lowers the stage from 100 to 85, and Damage still lowers the relay's counter from 100 to 70.
TEST_F(HealthTest, DyingRelayRefusesOnlyDamagePlayer) {
    relay->player_die = true;
    relay->DamagePlayer(20, false);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 100);
    relay->DamagePlayer1(15);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 85);
    EXPECT_FLOAT_EQ(relay->health, 100);  // the pooled enemy bullets leave the counter alone
    relay->Damage(30, false);
    EXPECT_FLOAT_EQ(relay->health, 70);
    relay->resetPlayerHealth();
    // The reset goes to 200, not back to the 100 the counter started with.
    EXPECT_FLOAT_EQ(relay->health, 200);
}

TEST_F(HealthTest, NoStageNoCrash) {
    GameController::Instance()->gameSceneController = nullptr;
    relay->DamagePlayer(10, false);
    relay->DamagePlayer1(10);
    // DamagePlayer still takes 10 from the counter without a stage; DamagePlayer1 does not touch
    // the counter, so 90 is left and not 80.
    EXPECT_FLOAT_EQ(relay->health, 90);
}

class EffectsTest : public PlayerCoreTest {
protected:
    // The groups start hidden, so one found active later was switched on by the effect under test.
    std::vector<engine::CanvasGroup*> groups(GameObject* parent, int n) {
        std::vector<engine::CanvasGroup*> out;
        for (int i = 0; i < n; ++i) {
            GameObject* g = make("Splash" + std::to_string(i), engine::Vec3(0), parent);
            out.push_back(g->addComponent<engine::CanvasGroup>());
            g->setActive(false);
        }
        return out;
    }
    // Takes a duration, measured from the current engine time; zero or a negative value steps no
    // frame.
    void runFor(float seconds) {
        float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) engine::Engine::get().frame(0.01f);
    }
};

TEST_F(EffectsTest, SplashAtMostEveryTwoAndAHalfSecondsAndFades) {
    GameObject* host = make("DamageEffect");
    auto* effect = host->addComponent<PlayerDamageEffect>();
    auto splashes = groups(host, 2);
    for (auto* g : splashes) effect->cg.emplace_back(g);
    frames(1, 0.01f);  // start: the last splash counts as 2 s ago

    struct Step {
        float at;
        bool shows;
    };
    // With the last splash counted 2 s before a start near zero, the first is allowed from about
    // 0.5 s: 0.4 is refused and 0.6 shows. The next is allowed from 3.1 s, so 1.6 is refused and
    // 3.2 shows.
    const Step steps[] = {{0.4f, false}, {0.6f, true}, {1.6f, false}, {3.2f, true}};
    float shownAt = -1;
    for (const Step& s : steps) {
        runFor(s.at - engine::Time::time());
        // A change of lastShown is the sign that a call was accepted; a refused call must leave it
        // alone.
        float before = effect->lastShown;
        effect->Showeffect();
        EXPECT_EQ(effect->lastShown != before, s.shows) << "call at " << s.at;
        if (s.shows) shownAt = engine::Time::time();
    }
    engine::CanvasGroup* shown = splashes[size_t(effect->id)];
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // Looks at the last splash 0.6 s after it appeared, at full alpha, and then at 1.8 s, when it
    // has faded out. Its object stays active even though nothing is visible.
    runFor(shownAt + 0.6f - engine::Time::time());
    EXPECT_FLOAT_EQ(shown->alpha(), 1);  // risen, holding
    runFor(1.2f);
    EXPECT_FLOAT_EQ(shown->alpha(), 0);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
}

TEST_F(EffectsTest, BloodBuildsUpOnceAndStays) {
    GameObject* host = make("Blood");
    auto* effect = host->addComponent<PlayerBloodEffect>();
    auto overlays = groups(host, 2);
    for (auto* g : overlays) effect->cg.emplace_back(g);
    effect->Showeffect();
    runFor(0.1f);
    EXPECT_TRUE(overlays[0]->gameObject()->activeSelf());
    EXPECT_FALSE(overlays[1]->gameObject()->activeSelf());  // the next waits its turn
    runFor(1);
    for (auto* g : overlays) {
        EXPECT_TRUE(g->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(g->alpha(), 1);
    }
    // A marker value: if the second Showeffect started the build-up again, the alpha would move
    // away from 0.5 within the next half second.
    overlays[0]->setAlpha(0.5f);
    effect->Showeffect();
    runFor(0.5f);
    EXPECT_FLOAT_EQ(overlays[0]->alpha(), 0.5f);
}

TEST_F(EffectsTest, ShakesAddUpAndEndAtRest) {
    GameObject* rig = make("Rig");
    auto* shake = rig->addComponent<CameraShake>();
    shake->ShakeCamera(1, 0.5f);
    shake->ShakeCamera(1, 0.5f);
    EXPECT_TRUE(shake->isRunning);
    // Overlapping shakes are summed: amounts 1 + 1 give 2 and durations 0.5 + 0.5 give 1 s.
    EXPECT_FLOAT_EQ(shake->startAmount, 2);
    EXPECT_FLOAT_EQ(shake->startDuration, 1);
    frames(2);
    // The quaternion is written w first, so (1, 0, 0, 0) is no rotation, the rig's pose at rest.
    EXPECT_GT(engine::math::angle(rig->transform()->localRotation(), engine::Quat(1, 0, 0, 0)),
              0.f);
    runFor(10);
    EXPECT_FALSE(shake->isRunning);
    EXPECT_NEAR(engine::math::angle(rig->transform()->localRotation(), engine::Quat(1, 0, 0, 0)), 0,
                1e-3);
}

TEST_F(EffectsTest, TinyShakeEndsAtOnceAndLeavesTheRigsPose) {
    GameObject* rig = make("Rig");
    auto* shake = rig->addComponent<CameraShake>();
    // A pose other than the identity is needed here, since a shake that ended by resetting the
    // rotation to zero would otherwise go unnoticed.
    rig->transform()->setLocalEulerAngles(engine::Vec3(5, 5, 0));
    const engine::Quat pose = rig->transform()->localRotation();
    shake->ShakeCamera(1, 0.01f);
    // No frame has been stepped yet, so a shake this short must already be over when ShakeCamera
    // returns.
    EXPECT_FALSE(shake->isRunning);
    frames(2);
    EXPECT_NEAR(engine::math::angle(rig->transform()->localRotation(), pose), 0, 1e-3);
}

// Turns its rig every frame the way the soldier's camera look does: pitch from its own count,
// yaw read back from the rig.
class PitchLook : public engine::Behaviour {
public:
    float pitch = 0;
    void update() override {
        // Reading the yaw back is what makes this look sensitive: any yaw a shake left in the rig
        // would be taken over as the look's own and add up frame by frame.
        const float yaw = transform()->localEulerAngles().y;
        transform()->setLocalEulerAngles({-pitch, yaw, 0});
    }
};

// The shake rides on the look: during it the view stays within the shake's few degrees of
// where the look points, the look's own yaw does not creep, and at the end it is exact again.
TEST_F(EffectsTest, AShakeAddsToALookThatTurnsTheRigEveryFrame) {
    struct Case {
        bool smooth;
        float lookPitch;
    };
    for (const Case& c : {Case{false, 25}, Case{true, -30}, Case{false, 0}}) {
        SCOPED_TRACE(std::to_string(c.smooth) + " " + std::to_string(c.lookPitch));
        GameObject* rig = make("Eye");
        auto* look = rig->addComponent<PitchLook>();
        look->pitch = c.lookPitch;
        auto* shake = rig->addComponent<CameraShake>();
        shake->smooth = c.smooth;
        frames(1);
        // Taken after one frame, when the look has turned the rig and no shake has begun; later
        // angles are measured against it.
        const engine::Quat aimed = rig->transform()->localRotation();
        shake->ShakeCamera(1, 0.5f);
        float widest = 0;
        for (int i = 0; i < 120; ++i) {
            frames(1);
            widest =
                std::max(widest, engine::math::angle(rig->transform()->localRotation(), aimed));
        }
        EXPECT_LT(widest, 2.f) << "the shake took the view away from the look";
        // The lower bound keeps the test from passing when no shake happens at all.
        EXPECT_GT(widest, 0.f) << "no shake was seen";
        runFor(8);
        EXPECT_FALSE(shake->isRunning);
        EXPECT_NEAR(engine::math::angle(rig->transform()->localRotation(), aimed), 0, 1e-3);
        // Puts this rig to sleep before the next case makes its own.
        rig->setActive(false);
    }
}

TEST_F(EffectsTest, RigHiddenMidShakeShakesAgainWhenShown) {
    GameObject* rig = make("Rig");
    auto* shake = rig->addComponent<CameraShake>();
    shake->ShakeCamera(1, 0.5f);
    frames(3);
    rig->setActive(false);  // a controller switch
    // Hiding must itself stop the shake and restore the pose, as no frame runs between it and
    // these checks. A running flag left over could also spoil the new shake below.
    EXPECT_FALSE(shake->isRunning);
    EXPECT_NEAR(engine::math::angle(rig->transform()->localRotation(), engine::Quat(1, 0, 0, 0)), 0,
                1e-3);
    rig->setActive(true);
    shake->ShakeCamera(1, 0.5f);
    EXPECT_TRUE(shake->isRunning);
    frames(2);
    EXPECT_GT(engine::math::angle(rig->transform()->localRotation(), engine::Quat(1, 0, 0, 0)),
              0.f);
}

}  // namespace
