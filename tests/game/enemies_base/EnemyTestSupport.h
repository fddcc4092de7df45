/*
 * Builds the world an enemy test runs in and the actors it places there. SetUp resets the engine,
 * swaps preferences and the assets root, installs the modules and then registers the component
 * types. After that a test creates a stage, popups or a player through the make helpers and steps
 * time itself with frame or runFor. Results are read back from the recorder's counters, the
 * animator's parameters, the wallet total and the null audio backend's call list. Much of this
 * state is static and outlives a test, so TearDown resets it or puts it back.
 */
#pragma once
// A clean world for the enemy tests: in-memory preferences, the engine modules the enemies use,
// a stage controller whose flags the test sets, the popup manager, the player on its registry,
// and an animator whose parameters can be read back.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiModule.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/enemies/EnemyTypes.h"
#include "game/hud/HudTypes.h"
#include "game/hud/UIPopUpManager.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/StageTypes.h"
#include "tests/support/EngineTestSupport.h"

namespace enemytest {

// Counts the base's messages to the enemy's own object.
class MessageRecorder : public engine::Behaviour {
public:
    int hits = 0, deaths = 0;
    // The enemy reaches these methods through their text names, so the strings must match the
    // messages it sends letter for letter or the counters stay at zero.
    static void bind(engine::ClassInfo<MessageRecorder>& c) {
        c.method("gotHitAtBase", &MessageRecorder::gotHitAtBase)
            .method("DiedAtBase", &MessageRecorder::DiedAtBase);
    }
    void gotHitAtBase() { ++hits; }
    void DiedAtBase() { ++deaths; }
};

class EnemyTest : public ::testing::Test {
protected:
    // One simulated frame is ten milliseconds, so a time measured by stepping frames is exact to
    // about 0.01 seconds; the tolerances in the tests allow for that.
    static constexpr float kStep = 0.01f;

    void SetUp() override {
        // Read before it is replaced below, because the root is static state that TearDown has to
        // restore for whatever runs next in the same process.
        assetsRoot_ = engine::Resources::assetsRoot();
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(ENEMY_TEST_ASSETS);
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::TweenManager::install();
        engine::Physics::install();
        engine::AnimationSystem::install();
        engine::UiModule::install();
        EventManager::install();
        registerDataTypes();
        registerStageTypes();
        registerHudTypes();
        registerEnemyBaseTypes();
        // With a fixed seed the random draws repeat from run to run, so tests that bound a random
        // count or amount give the same result each time.
        engine::Random::seed(7);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
        engine::Resources::setAssetsRoot(assetsRoot_);
    }

    static void frame(float dt = kStep) { engine::Engine::get().frame(dt); }
    static float now() { return engine::Time::time(); }
    static void runFor(float seconds) {
        // Only whole steps are run: runFor(0.9f) gives 90 frames, and a time shorter than one step
        // gives none. The 1e-4 margin keeps float rounding in the summed clock from dropping the
        // last frame.
        const float end = now() + seconds;
        while (now() + kStep <= end + 1e-4f) frame();
    }
    static GameController& gc() { return *GameController::Instance(); }

    // The stage, in play and alerted unless told otherwise. It has no organiser, so it runs no
    // timeline of its own; it makes the wallet.
    GameSceneController* makeStage(bool inPlay = true) {
        auto* go = engine::GameObject::create("GameSceneController");
        auto* sc = go->addComponent<GameSceneController>();
        // Set once the component has been added, so the test's choice replaces whatever values it
        // started with.
        sc->isGameStarted = inPlay;
        sc->canAlert = inPlay;
        return sc;
    }
    UIPopUpManager* makePopUps() {
        return engine::GameObject::create("PopUps")->addComponent<UIPopUpManager>();
    }
    // Without a store manager the answer is -1, which cannot be mistaken for an empty wallet.
    static int cash() { return gc().storeManager ? gc().storeManager->GetTotalCashCount() : -1; }

    // The player: a controller with a body collider, current in its registry.
    engine::GameObject* makePlayer(engine::Vec3 at) {
        auto* player = engine::GameObject::create("Player");
        player->setTag("Player");
        player->transform()->setPosition(at);
        player->addComponent<engine::BoxCollider>()->setSize({1, 2, 1});
        auto* wc = player->addComponent<WeaponController>();
        auto* registry =
            engine::GameObject::create("Controllers")->addComponent<AllGameControllers>();
        // A controller and a camera rig are added together, so that both lists have an entry at
        // the same index.
        registry->allControllers.push_back(engine::Ref<WeaponController>(wc));
        registry->allControllersCameras.push_back(engine::GameObject::create("Rig"));
        return player;
    }

    // An animator whose parameters stay set (no transitions take them).
    static engine::Animator* addAnimator(engine::GameObject* go) {
        // Triggers are read back with getBool like the bools. Since nothing consumes them, a test
        // that expects a second trigger has to call resetTrigger first.
        const char* json = R"({"name": "SoldierTest", "parameters": [
            {"name": "Walk", "type": "bool"}, {"name": "canRun", "type": "bool"},
            {"name": "canHide", "type": "bool"}, {"name": "Fire", "type": "trigger"},
            {"name": "Hit", "type": "trigger"}, {"name": "Reload", "type": "trigger"},
            {"name": "Die1", "type": "trigger"}, {"name": "Die2", "type": "trigger"},
            {"name": "forwardRole", "type": "trigger"}, {"name": "AttackP", "type": "trigger"},
            {"name": "IdleAnimId", "type": "int"}],
            "states": [{"name": "Idle", "behaviours": ["RandomStateAnimationBehaviour"]}]})";
        std::string error;
        auto controller =
            engine::AnimatorController::fromJson(engine::Json::parse(json), "SoldierTest", &error);
        // EXPECT is used because gtest's fatal ASSERT cannot return from a function that has a
        // result; the parser's message is added to the failure.
        EXPECT_TRUE(controller) << error;
        auto* animator = go->addComponent<engine::Animator>();
        animator->setController(controller);
        return animator;
    }

    // Counts the starts the null backend has recorded for one clip name since its calls were last
    // cleared. Without that backend it gives -1, so a test expecting zero starts fails instead of
    // passing by accident.
    static int started(const std::string& clip) {
        auto* audio = engine::AudioSystem::nullBackend();
        return audio ? audio->count(engine::NullAudioBackend::Kind::Start, clip) : -1;
    }

private:
    std::filesystem::path assetsRoot_;
};

}  // namespace enemytest
