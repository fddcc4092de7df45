#pragma once
// The ground of the menu flow tests: a clean world with every area's classes, an in-memory
// store, a 1280 x 720 screen and the shipped assets; the menu scene loaded with its switcher.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/setup/GameSetup.h"

namespace menuflow {

constexpr const char* kCanvas = "MainMenuCanvas/";
constexpr const char* kMenu = "MainMenuCanvas/Screens/MainMenu/";
constexpr float kFrame = 1.f / 60;

class MenuFlowWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        setupGame();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        engine::Random::seed(11);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
    void loadMenu() {
        ASSERT_TRUE(engine::SceneManager::loadNow("MainMenuNew"));
        frame();
        switcher = engine::findObjectOfType<UIScreensHandler>();
        ASSERT_NE(switcher, nullptr);
    }
    static void frame(float dt = kFrame) { engine::Engine::get().frame(dt); }

    UIScreensHandler* switcher = nullptr;
};

}  // namespace menuflow
