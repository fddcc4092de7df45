#pragma once
// A clean world for the daily systems: in-memory preferences, a frozen daily clock, the wallet
// and the game's classes registered, and small builders for the screens' widgets.
#include <gtest/gtest.h>

#include <string>

#include "../../support/EngineTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/HudTypes.h"
#include "game/services/DailyClock.h"
#include "game/services/ServiceTypes.h"
#include "game/services/StoredTime.h"
#include "game/stage/EventManager.h"
#include "game/stage/StageTypes.h"

namespace dailytest {

using engine::GameObject;
using engine::Prefs;

constexpr std::int64_t kHour = 3600 * StoredTime::TicksPerSecond;

class DailyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::TweenManager::install();
        engine::UiModule::install();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        EventManager::install();
        registerDataTypes();
        registerStageTypes();
        registerServiceTypes();
        registerHudTypes();  // the calendar's Close is a HUD widget
        fresh();
        uiToken = EventManager::UIUpdate.subscribe([this] { ++uiUpdates; });
    }
    void TearDown() override {
        EventManager::UIUpdate.unsubscribe(uiToken);
        engine::Engine::reset();
        Prefs::close();
    }

    // A new run of the game on an empty store: 1 March 2024, 10:00, and the wallet.
    void fresh() {
        engine::Engine::reset();
        Prefs::openInMemory();
        engine::Random::seed(7);
        DailyClock::set(DailyClock::ticksOf(2024, 3, 1, 10, 0, 0));
        wallet = GameObject::create("Wallet")->addComponent<StoreManager>();
    }
    // The next run of the game: the world is gone, the preferences and the clock stay.
    void restart() {
        std::int64_t now = DailyClock::now();
        engine::Engine::reset();
        DailyClock::set(now);
        wallet = GameObject::create("Wallet")->addComponent<StoreManager>();
    }

    // A manager on its own object, as a persistent scene object carries it.
    template <class T>
    static T* make(const char* name) {
        return GameObject::create(name)->addComponent<T>();
    }
    template <class T>
    static T* makeAsleep(const char* name) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        return go->addComponent<T>();
    }
    static engine::Text* text(const char* name) {
        return GameObject::create(name)->addComponent<engine::Text>();
    }
    static engine::Image* image(const char* name) {
        return GameObject::create(name)->addComponent<engine::Image>();
    }
    static engine::Button* button(const char* name) {
        GameObject* go = GameObject::create(name);
        go->addComponent<engine::Image>();
        return go->addComponent<engine::Button>();
    }
    static void frame(float dt = 0.02f) { engine::Engine::get().frame(dt); }
    static void run(float seconds, float dt = 0.02f) { engine::Engine::get().run(seconds, dt); }
    static void later(double hours) { DailyClock::advanceSeconds(hours * 3600.0); }

    // A reminder was handed to the notification manager (or, without one, logged) with this
    // id, delay and title.
    bool reminded(int id, const std::string& title) const {
        return log.contains(title + " (" + std::to_string(id) + ", 86400 s)");
    }

    StoreManager* wallet = nullptr;
    int uiUpdates = 0;
    int uiToken = 0;
    engine::test::LogCapture log;
};

}  // namespace dailytest
