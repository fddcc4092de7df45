#pragma once
// Shared ground of the stage tests: a clean world with an in-memory preference store, the
// test's own scenes and templates, the manual clock measured from the gameplay scene's first
// frame, and short ways to reach the placeholder actors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "StageFakes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/StageTypes.h"
#include "tests/support/EngineTestSupport.h"

namespace stagetest {

using LogLines = engine::test::LogCapture;

inline std::filesystem::path testAssets() {
    return TEST_ASSETS_DIR;
}

class StageTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.01f;

    void SetUp() override {
        assetsRoot_ = engine::Resources::assetsRoot();
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(testAssets());
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::TweenManager::install();
        registerDataTypes();
        registerStageTypes();
        registerFakes();
        engine::Random::seed(7);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
        engine::Resources::setAssetsRoot(assetsRoot_);
    }

    static void frame(float dt = kStep) { engine::Engine::get().frame(dt); }
    static float now() { return engine::Time::time(); }

    // Loads the gameplay test scene for a selection and runs its first frame; the stage's
    // timeline counts from that frame.
    void loadStage(int mission, int stage, std::string_view scene = "StagePlay") {
        GameController::Instance()->SelectedMission = mission;
        GameController::Instance()->SelectedLevel = stage;
        engine::SceneManager::loadNow(scene);
        frame();
        t0_ = now();
    }
    // Frames until `t` seconds after the first frame (never past it).
    void runTo(float t) {
        while (now() + kStep <= t0_ + t + 1e-4f) frame();
    }
    // Frames for `seconds` more.
    void runFor(float seconds) {
        const float end = now() + seconds;
        while (now() + kStep <= end + 1e-4f) frame();
    }
    float sinceStart(float t) const { return t - t0_; }

    // The briefing tapped, then play running.
    void startPlay() {
        runTo(2.95f);
        stage()->startGame();
        runFor(0.35f);
        ASSERT_TRUE(stage()->isGameStarted);
    }
    void kill(int type, int body = 0) { stage()->IncrementEnemiesCountWithTypeNew(type, body); }

    static GameSceneController* stage() {
        return GameController::Instance()->gameSceneController.get();
    }
    static LevelOrganiser* organiser() { return stage()->currentLevelMeta.get(); }
    template <class T>
    static T* find(std::string_view object) {
        engine::GameObject* go = engine::GameObject::find(object);
        return go ? go->getComponent<T>() : nullptr;
    }
    static FakeHud& hud() { return *engine::findObjectOfType<FakeHud>(); }
    static int enemies(std::string_view modelId = {}) {
        int n = 0;
        for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) {
            n += modelId.empty() || e->modelId == modelId;
        }
        return n;
    }

    float t0_ = 0;

private:
    std::filesystem::path assetsRoot_;
};

}  // namespace stagetest
