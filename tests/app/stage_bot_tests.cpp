// The autoplay bot's decisions that decide a stage, on the shipped gameplay scene, headless on the
// manual clock: it walks to enemies it cannot reach, turns the mounted gun with a finger on its
// look area, heals when low, and a passive bot never fires.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/AutoPlay.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/data/GameController.h"
#include "game/data/MissionLocationTask.h"
#include "game/data/SingleLocationTask.h"
#include "game/data/StoreManager.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/player/AllGameControllers.h"
#include "game/player/MouseLookingMachine.h"
#include "game/player/WeaponController.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/SpecialTaskObject.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/weaponselector.h"
#include "tests/support/EngineTestSupport.h"

namespace {

constexpr float kDt = 1.f / 60;

GameSceneController* stage() {
    return GameController::Instance()->gameSceneController.get();
}

engine::Transform* body() {
    auto* registry = GameController::Instance()->refAllController.get();
    WeaponController* c = registry ? registry->getCurrentController() : nullptr;
    return c ? c->transform() : nullptr;
}

class StageBotRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Screen::setSize(1280, 720);
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        engine::Prefs::openInMemory();
        setupGame();
        engine::Random::seed(7);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
    // Loads stage M-S with the bot at the controls (passive: never attacks).
    void play(int mission, int number, bool passive = false) {
        applySelection(parseOptions(
            {"--mission", std::to_string(mission), "--stage", std::to_string(number)}));
        AutoPlay::install({mission, number, passive, 0});
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    }
    // Frames until `done` holds or the game clock passes `seconds`; whether it held.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        while (engine::Time::time() < seconds) {
            engine::Engine::get().frame(kDt);
            if (done()) return true;
        }
        return false;
    }
    static bool inPlay() {
        GameSceneController* s = stage();
        return s && s->isGameStarted && !s->isGameOver && !s->isGameCompleted;
    }
    engine::test::LogCapture log;
};

TEST_F(StageBotRun, WithNothingInReachTheBotWalksTheJoystickTowardTheEnemy) {
    play(1, 1);
    ASSERT_TRUE(runUntil(30, inPlay));
    // A gun that reaches 15 m: the stage's enemies, some 40 m off, are beyond it.
    engine::Transform* soldier = body();
    auto* selector = soldier->gameObject()->getComponent<weaponselector>();
    const auto shortGun = [selector] {
        if (auto* specs = selector->specsAt(selector->currentWeapon)) specs->range = 15;
    };
    const engine::Vec3 from = soldier->position();
    auto* stick = engine::GameObject::find("GameplayHUD/Controls/Controller1/Joystick")
                      ->getComponent<engine::VirtualJoystick>();
    bool pushed = false;
    // He walks until the enemy is in reach, then fires.
    EXPECT_TRUE(runUntil(engine::Time::time() + 60, [&] {
        shortGun();
        pushed = pushed || (stick->held() && stick->value().y > 0.5f);
        return AutoPlay::doing().rfind("stage: firing at ", 0) == 0;
    })) << AutoPlay::doing();
    EXPECT_TRUE(pushed) << AutoPlay::doing();
    EXPECT_GT(glm::length(soldier->position() - from), 10.f) << AutoPlay::doing();
    // "firing at soldier NAME D m": he fires only once the enemy is within the gun's 15 m.
    const std::string doing = AutoPlay::doing();
    const size_t m = doing.find(" m,");
    ASSERT_NE(m, std::string::npos) << doing;
    EXPECT_LE(std::stoi(doing.substr(doing.rfind(' ', m - 1) + 1)), 15) << doing;
}

// The walking finger moves every frame; the HUD's other controls must still get their taps.
TEST_F(StageBotRun, WhileItWalksTheBotStillTapsTheMedipack) {
    play(1, 1);
    ASSERT_TRUE(runUntil(30, inPlay));
    auto* selector = body()->gameObject()->getComponent<weaponselector>();
    const auto shortGun = [selector] {
        if (auto* specs = selector->specsAt(selector->currentWeapon)) specs->range = 5;
    };
    auto* stick = engine::GameObject::find("GameplayHUD/Controls/Controller1/Joystick")
                      ->getComponent<engine::VirtualJoystick>();
    ASSERT_TRUE(runUntil(engine::Time::time() + 20, [&] {
        shortGun();
        return stick->held();
    })) << AutoPlay::doing();
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    wallet->GiveMediPack(1);
    stage()->SetPlayersHealth(80);
    bool walking = true;
    EXPECT_TRUE(runUntil(engine::Time::time() + 5, [&] {
        shortGun();
        walking = walking && stick->held();
        return wallet->GetMediPackCount() == 0;
    })) << AutoPlay::doing();
    EXPECT_TRUE(walking) << "the stick was let go: " << AutoPlay::doing();
    EXPECT_GT(stage()->PlayerHealth, 90);
}

// A fire pit (one burns beside the refinery's first zone) between the bot and the enemy it walks
// to: it goes round the flames and walks on.
TEST_F(StageBotRun, TheBotWalksRoundTheFlamesOnItsWay) {
    play(2, 1);
    ASSERT_TRUE(runUntil(30, inPlay));
    auto* selector = body()->gameObject()->getComponent<weaponselector>();
    const auto shortGun = [selector] {
        if (auto* specs = selector->specsAt(selector->currentWeapon)) specs->range = 5;
    };
    engine::GameObject* pit = engine::GameObject::find("FirePit");
    ASSERT_NE(pit, nullptr);
    const engine::Vec3 centre = pit->transform()->position();
    engine::Vec3 enemy(0);
    float nearest = 1e9f;
    for (auto* e : engine::Engine::get().findObjectsOfType<CommonEnemyBehaviour>()) {
        const float d = glm::distance(e->transform()->position(), centre);
        if (!e->isDead && d < nearest) nearest = d, enemy = e->transform()->position();
    }
    ASSERT_LT(nearest, 1e9f);
    engine::Vec3 way = centre - enemy;
    way.y = 0;
    way = glm::normalize(way);
    body()->setPosition(centre + way * 4.f);
    const engine::Vec3 from = body()->position();
    int inFlames = 0;
    runUntil(engine::Time::time() + 6, [&] {
        shortGun();
        engine::Vec3 d = body()->position() - centre;
        d.y = 0;
        inFlames += glm::length(d) < 1.4f;
        return !inPlay();
    });
    EXPECT_LT(inFlames, 10) << AutoPlay::doing();
    EXPECT_GT(glm::distance(body()->position(), from), 4.f) << AutoPlay::doing();
}

// Stage 5-2 is won only once its fuel tank is burst: the bot shoots it as well as the soldiers.
TEST_F(StageBotRun, TheBotBurstsTheSpecialTargetAndTheStageIsWon) {
    play(5, 2);
    ASSERT_TRUE(runUntil(30, inPlay));
    const auto targets = engine::Engine::get().findObjectsOfType<SpecialTaskObject>();
    ASSERT_EQ(targets.size(), 1u);
    SpecialTaskObject* tank = targets.front();
    EXPECT_TRUE(runUntil(engine::Time::time() + 240, [&] {
        stage()->PlayerHealth = 100;  // the soldiers' rounds are not what this is about
        return tank->isDestroyed();
    })) << AutoPlay::doing();
    EXPECT_TRUE(runUntil(engine::Time::time() + 240, [] {
        stage()->PlayerHealth = 100;
        return stage()->isGameCompleted;
    })) << AutoPlay::doing();
}

// The hunt's stags run and only the slug gun's slow round hurts them: the bot takes it up and
// brings the three prize stags down. How long it takes swings with the stage's draws (from a
// quarter of a minute to over a minute and a half over ten seeds), so it has three minutes.
TEST_F(StageBotRun, OnTheHuntTheBotBringsThePrizeStagsDown) {
    play(1, 3);
    ASSERT_TRUE(runUntil(30, inPlay));
    // The stage's own count: a fallen stag is taken away a few seconds later.
    const auto stagsDown = [] {
        return stage()->missionLocationProgress->listOfLocations.front().huntedAnimals;
    };
    EXPECT_TRUE(runUntil(engine::Time::time() + 180, [&] {
        stage()->PlayerHealth = 100;  // the soldiers' rounds are not what this is about
        return stagsDown() >= 3;
    })) << AutoPlay::doing();
}

// The flock stages: the wolves hunt the sheep from 13 s after the start; the bot goes after them
// with the slug gun and brings both down without a sheep lost (to a wolf or to its own rounds).
TEST_F(StageBotRun, OnAFlockStageTheBotShootsTheWolvesAndNoSheepIsLost) {
    bool first = true;
    for (const auto& [mission, number] : {std::pair{2, 2}, std::pair{5, 1}}) {
        SCOPED_TRACE("stage " + std::to_string(mission) + "-" + std::to_string(number));
        if (!first) TearDown(), SetUp();
        first = false;
        play(mission, number);
        ASSERT_TRUE(runUntil(60, inPlay));
        const auto animals = [](bool wolves) {
            int n = 0;
            for (auto* a : engine::Engine::get().findObjectsOfType<AnimalController>())
                n += !a->isDead() && a->isPredator() == wolves;
            return n;
        };
        ASSERT_EQ(animals(true), 2);
        const int sheep = animals(false);
        ASSERT_GT(sheep, 0);
        EXPECT_TRUE(runUntil(engine::Time::time() + 120, [&] {
            stage()->PlayerHealth = 100;  // the soldiers' rounds are not what this is about
            return animals(true) == 0 || !inPlay();
        })) << AutoPlay::doing();
        EXPECT_EQ(animals(true), 0) << AutoPlay::doing();
        EXPECT_EQ(animals(false), sheep);
        EXPECT_FALSE(stage()->isGameOver);
    }
}

TEST_F(StageBotRun, OnTheMountedGunTheBotTurnsItsViewByAFingerOnTheLookAreaAndFires) {
    play(1, 4);
    ASSERT_TRUE(runUntil(30, inPlay));
    auto* registry = GameController::Instance()->refAllController.get();
    ASSERT_EQ(registry->getCurrentControllerId(), 2);
    MouseLookingMachine* rig = nullptr;
    for (auto* m : engine::Engine::get().findObjectsOfType<MouseLookingMachine>())
        if (m->machineId == 2) rig = m;
    ASSERT_NE(rig, nullptr);
    const engine::Quat rest = rig->transform()->rotation();
    ASSERT_TRUE(runUntil(60, [] { return AutoPlay::firePresses() > 0; })) << AutoPlay::doing();
    // The gun was swung (the rig only turns for a finger on the look area) before it fired.
    EXPECT_LT(std::fabs(glm::dot(rest, rig->transform()->rotation())), 0.99999f);
    EXPECT_NE(AutoPlay::doing().find("firing at"), std::string::npos) << AutoPlay::doing();
}

TEST_F(StageBotRun, LowOnHealthTheBotTapsTheMedipackAndIsHealed) {
    play(1, 3);
    ASSERT_TRUE(runUntil(10, [] { return bool(GameController::Instance()->storeManager); }));
    GameController::Instance()->storeManager->GiveMediPack(1);
    // Hurt badly at once: whether the stage's rounds would bring him that low before it is won
    // depends on its draws.
    ASSERT_TRUE(runUntil(30, inPlay));
    stage()->PlayerHealth = 20;
    ASSERT_TRUE(runUntil(120, [] {
        return GameController::Instance()->storeManager->GetMediPackCount() == 0 ||
               (stage() && stage()->isGameOver);
    })) << AutoPlay::doing();
    EXPECT_EQ(GameController::Instance()->storeManager->GetMediPackCount(), 0);
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_GT(stage()->PlayerHealth, 90);
    const auto taps = AutoPlay::taps();
    EXPECT_NE(std::find(taps.begin(), taps.end(), "GameplayHUD/Status/MediPack"), taps.end());
}

// On a slow machine a frame's step is 0.1 s and the stage-complete title types a letter a
// frame, so the buttons stand still before it is whole: the bot reads the screen to its end
// (fader and title done) before it taps Next, as the screenshot of that screen waits for it.
TEST_F(StageBotRun, OnASlowMachineTheBotTapsNextOnlyOnceTheTitleIsTyped) {
    play(1, 2);
    ASSERT_TRUE(runUntil(30, inPlay));
    stage()->GameComplete();
    const std::string next = "GameplayHUD/LevelComplete/CompleteRoot/Buttons/Next";
    auto tappedNext = [&] {
        const auto taps = AutoPlay::taps();
        return std::find(taps.begin(), taps.end(), next) != taps.end();
    };
    std::string titleBefore;
    bool tapped = false;
    for (int i = 0; i < 400 && !tapped; ++i) {
        auto* title = engine::GameObject::find("GameplayHUD/LevelComplete/CompleteRoot/Title");
        auto* text = title ? title->getComponent<engine::Text>() : nullptr;
        titleBefore = text && text->enabled() ? text->text() : "";
        engine::Engine::get().frame(0.1f);
        tapped = tappedNext();
    }
    ASSERT_TRUE(tapped) << AutoPlay::doing();
    EXPECT_EQ(titleBefore, "MISSION COMPLETE");
}

TEST_F(StageBotRun, APassiveBotNeverFiresAndTheStageIsLost) {
    play(1, 2, true);
    runUntil(600, [] { return stage() && stage()->isFinalGameOver(); });
    EXPECT_TRUE(stage()->isFinalGameOver()) << AutoPlay::doing();
    EXPECT_EQ(AutoPlay::firePresses(), 0);
    EXPECT_FALSE(stage()->isGameCompleted);
}

}  // namespace

namespace {

// Gun emplacements stand under their stage's organiser: the rounds that strike them must still
// find them.
TEST_F(StageBotRun, TheBotsRoundsWearDownTheGunEmplacementOfStageOneFive) {
    play(1, 5);
    ASSERT_TRUE(runUntil(30, inPlay));
    engine::GameObject* post = nullptr;
    for (auto* e : engine::Engine::get().findObjectsOfType<CommonEnemyBehaviour>())
        if (e->gameObject()->name() == "Emplacement1") post = e->gameObject();
    ASSERT_NE(post, nullptr);
    ASSERT_NE(post->transform()->parent(), nullptr) << "expected under the organiser";
    auto* gunner = post->getComponent<CommonEnemyBehaviour>();
    const float full = gunner->health;
    EXPECT_TRUE(runUntil(engine::Time::time() + 20, [&] { return gunner->health < full; }))
        << AutoPlay::doing();
    EXPECT_GT(AutoPlay::firePresses(), 0);
}

}  // namespace

namespace {

// Every round spent and only the price of one handful in cash: the continue that cash would
// also buy is no use to a soldier with nothing to fire, so the rounds are bought.
TEST_F(StageBotRun, WithItsOnlyGunEmptyTheBotBuysRoundsWithTheCashItHas) {
    play(1, 1);
    ASSERT_TRUE(runUntil(30, inPlay));
    auto* selector = body()->gameObject()->getComponent<weaponselector>();
    FPSCommonWeaponSpecs* gun = selector->specsAt(selector->currentWeapon);
    ASSERT_NE(gun, nullptr);
    gun->currentammo = gun->ammo = 0;
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    wallet->consumeCash(wallet->GetTotalCashCount());
    wallet->addCash(800);
    EXPECT_TRUE(runUntil(engine::Time::time() + 15, [&] {
        return wallet->GetTotalCashCount() < 800 || !inPlay();
    })) << AutoPlay::doing();
    EXPECT_EQ(wallet->GetTotalCashCount(), 300) << AutoPlay::doing();
    EXPECT_GT(gun->currentammo + gun->ammo, 0);
    const auto taps = AutoPlay::taps();
    EXPECT_NE(std::find(taps.begin(), taps.end(), "GameplayHUD/Status/AddBullets"), taps.end());
}

// A throw waits for the gun's fire clip to end: a bot that kept the fire finger down tapped the
// grenade all stage long and never threw one.
TEST_F(StageBotRun, TheBotThrowsGrenadesAtTheGunEmplacementInReach) {
    play(1, 5);
    ASSERT_TRUE(runUntil(30, inPlay));
    auto* selector = body()->gameObject()->getComponent<weaponselector>();
    const int grenades = selector->grenade;
    ASSERT_GT(grenades, 0);
    EXPECT_TRUE(runUntil(engine::Time::time() + 90, [&] {
        return selector->grenade < grenades || !inPlay();
    })) << AutoPlay::doing();
    EXPECT_LT(selector->grenade, grenades) << AutoPlay::doing();
}

}  // namespace
