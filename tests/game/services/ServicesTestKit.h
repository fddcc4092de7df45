/*
 * Gives each service test a freshly reset engine with the game set up on it, plus helpers that
 * advance the clock in 0.05 s steps and make an object carrying one component.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/setup/GameSetup.h"
#include "tests/support/EngineTestSupport.h"

namespace servicestest {

// A clean world with every class registered, in-memory preferences and the shipped assets.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        // Kept in memory so stored preferences stay untouched, and opened before setupGame() runs.
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        setupGame();
    }
    void TearDown() override { engine::Engine::reset(); }

    static void run(float seconds, float dt = 0.05f) { engine::Engine::get().run(seconds, dt); }
    template <class T>
    static T* make(const char* name) {
        return engine::GameObject::create(name)->addComponent<T>();
    }
};

}  // namespace servicestest
