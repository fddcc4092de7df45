#pragma once
// Shared ground of the menu tests: a clean world with the engine modules and the game's
// classes, an in-memory preference store, the shipped menu scene (the gameplay scene it starts
// is a one-object stand-in), and an ads stand-in in GameController's slot.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/l10n/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "game/data/DataClasses.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/HudTypes.h"
#include "game/hud/ScreenAds.h"
#include "game/services/ServiceTypes.h"
#include "game/stage/StageSceneTypes.h"
#include "game/stage/StageTypes.h"
#include "tests/game/menu_extras/MenuSlides.h"
#include "tests/support/EngineTestSupport.h"

namespace menutest {

// The ads manager as the tests drive it: which networks have a video and every request.
class FakeAds : public engine::Behaviour, public ScreenAds {
public:
    std::vector<int> ready;
    std::vector<std::string> log;  // "show:N", "banner:Name"
    std::function<void(int)> cb;

    static void bind(engine::ClassInfo<FakeAds>& c) {
        c.method("ShowBanner", &FakeAds::ShowBanner);
    }
    void ShowBanner(std::string name) { log.push_back("banner:" + name); }
    bool ShowRewardedVideo(int network) override {
        log.push_back("show:" + std::to_string(network));
        return std::find(ready.begin(), ready.end(), network) != ready.end();
    }
    void setRewardedVideoCB(std::function<void(int)> callback) override {
        cb = std::move(callback);
    }
    void complete() {
        auto f = std::move(cb);
        cb = nullptr;
        if (f) f(1);
    }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        engine::SceneManager::install();
        engine::Input::install();
        engine::Physics::install();
        engine::AudioSystem::install();
        engine::TweenManager::install();
        engine::UiModule::install();
        engine::Localization::install();
        engine::Graphics::install();
        engine::Platform::install();
        registerDataTypes();
        registerDataClasses();
        registerStageTypes();
        registerStageSceneTypes();
        registerHudTypes();
        registerFrontendTypes();  // the menu and its extras (slides, console, widgets)
        registerServiceTypes();   // the menu scene carries the dialogs, daily screens and managers
        engine::registerClass<FakeAds>();
        engine::Random::seed(7);
        useStubGameplay();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
        std::filesystem::remove_all(scratch_);
    }

    // The shipped menu and resources; the gameplay scene is a marker object only.
    void useStubGameplay() {
        namespace fs = std::filesystem;
        // A fresh name every time: a run killed before its TearDown leaves its folder behind.
        std::string name = (fs::temp_directory_path() / "game-menu-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        scratch_ = name;
        fs::create_directories(scratch_ / "scenes");
        fs::create_directory_symlink(fs::path(GAME_ASSETS_DIR) / "resources",
                                     scratch_ / "resources");
        fs::create_directory_symlink(fs::path(GAME_ASSETS_DIR) / "l10n", scratch_ / "l10n");
        fs::create_symlink(fs::path(GAME_ASSETS_DIR) / "settings.json", scratch_ / "settings.json");
        fs::copy_file(fs::path(GAME_ASSETS_DIR) / "scenes" / "MainMenuNew.json",
                      scratch_ / "scenes" / "MainMenuNew.json");
        std::ofstream(scratch_ / "scenes" / "GamePlayNewFPS.json")
            << R"({"objects": [{"name": "GamePlayMarker"}]})";
        engine::Resources::setAssetsRoot(scratch_);
    }

    // Loads the menu and runs its first frames.
    void loadMenu() {
        ASSERT_TRUE(engine::SceneManager::loadNow("MainMenuNew"));
        if (fakeAds_) pointAdsSlotAt(fakeAds_.get());  // the scene's own ads manager took the slot
        frame();
        switcher = engine::findObjectOfType<UIScreensHandler>();
        ASSERT_NE(switcher, nullptr);
    }
    // An ads stand-in in GameController's slot (the slot's type is only a name to the menu).
    FakeAds* makeAds() {
        auto* host = engine::GameObject::create("Ads");
        engine::dontDestroyOnLoad(host);  // like the real one, it outlives the menu's load
        FakeAds* a = host->addComponent<FakeAds>();
        fakeAds_ = engine::Ref<FakeAds>(a);
        pointAdsSlotAt(a);
        return a;
    }
    static void pointAdsSlotAt(FakeAds* a) {
        engine::Ref<FakeAds> r(a);
        static_assert(sizeof(r) == sizeof(gc()->adsManager));
        std::memcpy(static_cast<void*>(&gc()->adsManager), &r, sizeof(r));
    }

    engine::GameObject* at(const std::string& path) { return engine::GameObject::find(path); }
    bool shown(const std::string& path) {
        auto* go = at(path);
        return go && go->activeInHierarchy();
    }
    std::string label(const std::string& path) {
        auto* go = at(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text>";
    }
    // Clicks a control like a finger and lets the frames run.
    bool click(const std::string& path) {
        menuslides::snapHome();  // the main menu's buttons slide in each time it shows
        if (!driver.click(path)) return false;
        driver.runUntilIdle(1.f / 60);
        return true;
    }
    void escape() {
        engine::Input::setKeyDown(engine::KeyCode::Escape);
        frame();
        engine::Input::setKeyUp(engine::KeyCode::Escape);
        frame();
    }
    StoreManager* wallet() { return gc()->storeManager.get(); }

    static void frame(float dt = 1.f / 60) { engine::Engine::get().frame(dt); }
    static void run(float seconds) { engine::Engine::get().run(seconds, 1.f / 60); }
    static GameController* gc() { return GameController::Instance(); }

    static constexpr const char* kScreens = "MainMenuCanvas/Screens/";
    UIScreensHandler* switcher = nullptr;
    engine::UiDriver driver;
    engine::test::LogCapture log;

private:
    std::filesystem::path scratch_;
    engine::Ref<FakeAds> fakeAds_;
};

}  // namespace menutest
