#pragma once
// Shared ground of the HUD tests: a clean world with the engine modules installed, an empty
// in-memory preference store, the game's classes registered, and stand-ins for the parts the
// HUD talks to by name (the player registry, the ads manager, message receivers).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/frontend/NotEnoughCoinsUI.h"
#include "game/frontend/StoreUIController.h"
#include "game/hud/HudPlayerRegistry.h"
#include "game/hud/HudTypes.h"
#include "game/hud/ScreenAds.h"
#include "game/player/PlayerBloodEffect.h"
#include "game/player/PlayerDamageEffect.h"
#include "game/stage/LoadingGameUI.h"
#include "game/stage/StagePlayerRegistry.h"
#include "game/stage/StageTypes.h"
#include "game/weapons/AutoFireUIHandler.h"

namespace hudtest {

// Every message a test cares about, with its argument as text.
struct Heard {
    std::string method;
    std::string arg;
};
inline std::vector<Heard>& heard() {
    static std::vector<Heard> list;
    return list;
}
inline int heardCount(const std::string& method) {
    int n = 0;
    for (auto& h : heard()) n += h.method == method;
    return n;
}

// Takes the messages the HUD sends to parts it knows only by name.
#define HUD_HEAR0(m)                 \
    void m() {                       \
        heard().push_back({#m, ""}); \
    }
#define HUD_HEAR1(m, T)                             \
    void m(T v) {                                   \
        heard().push_back({#m, std::to_string(v)}); \
    }
class Recorder : public engine::Behaviour {
public:
    HUD_HEAR0(PlayGernadeAnimation)
    HUD_HEAR0(ThroughIt)
    HUD_HEAR0(ShowAirstrike)
    HUD_HEAR0(Showeffect)
    HUD_HEAR0(leftPressed)
    HUD_HEAR0(RightPressed)
    HUD_HEAR0(crouchPressed)
    HUD_HEAR0(setSettingsSensitivity)
    HUD_HEAR0(PlayAnimation)
    HUD_HEAR0(EventreceiverCB)
    HUD_HEAR1(enableGun, int)
    HUD_HEAR1(AddWeaponAmmos, int)
    HUD_HEAR1(updateAchievement, int)
    HUD_HEAR1(updateTask, int)
    HUD_HEAR1(unlockAchievement, int)
    HUD_HEAR1(OpenInApp, bool)
    static void bind(engine::ClassInfo<Recorder>& c) {
        c.method("PlayGernadeAnimation", &Recorder::PlayGernadeAnimation)
            .method("ThroughIt", &Recorder::ThroughIt)
            .method("ShowAirstrike", &Recorder::ShowAirstrike)
            .method("Showeffect", &Recorder::Showeffect)
            .method("leftPressed", &Recorder::leftPressed)
            .method("RightPressed", &Recorder::RightPressed)
            .method("crouchPressed", &Recorder::crouchPressed)
            .method("setSettingsSensitivity", &Recorder::setSettingsSensitivity)
            .method("PlayAnimation", &Recorder::PlayAnimation)
            .method("EventreceiverCB", &Recorder::EventreceiverCB)
            .method("enableGun", &Recorder::enableGun)
            .method("AddWeaponAmmos", &Recorder::AddWeaponAmmos)
            .method("updateAchievement", &Recorder::updateAchievement)
            .method("updateTask", &Recorder::updateTask)
            .method("unlockAchievement", &Recorder::unlockAchievement)
            .method("OpenInApp", &Recorder::OpenInApp);
    }
};
// Stand-ins that carry the type names the HUD looks for.
class PlayerMovementController : public Recorder {
public:
    static void bind(engine::ClassInfo<PlayerMovementController>& c) { c.inherits<Recorder>(); }
};
class weaponselector : public Recorder {
public:
    static void bind(engine::ClassInfo<weaponselector>& c) { c.inherits<Recorder>(); }
};
class MouseLooking : public Recorder {
public:
    static void bind(engine::ClassInfo<MouseLooking>& c) { c.inherits<Recorder>(); }
};
class PlayerEventListener : public Recorder {
public:
    static void bind(engine::ClassInfo<PlayerEventListener>& c) { c.inherits<Recorder>(); }
};
class LeaderBoardController : public Recorder {
public:
    static void bind(engine::ClassInfo<LeaderBoardController>& c) { c.inherits<Recorder>(); }
};

// The player registry, recording what the HUD asks of it.
class FakePlayers : public engine::Behaviour, public HudPlayerRegistry, public StagePlayerRegistry {
public:
    std::vector<int> fired;  // launcher ids, in order
    int current = 0;
    std::vector<int> switches;
    std::vector<int> missiles{0, 1, 0, 0, 0};
    int deactivations = 0;

    bool ready = true;  // what canFire answers
    void fire(int launcher) override { fired.push_back(launcher); }
    bool canFire(int) const override { return ready; }
    int currentControllerId() const override { return current; }
    void setCurrentControllerId(int id) override {
        current = id >= 5 ? 0 : id;
        switches.push_back(current);
    }
    int initialMissileCount() const override { return missiles[size_t(current)]; }
    void setInitialMissileCount(int n) override { missiles[size_t(current)] = n; }
    void deactivateAllControllers() override { ++deactivations; }
    engine::GameObject* currentControllerObject() override { return nullptr; }
    void setInitialMissiles(const std::vector<int>& counts) override { missiles = counts; }
    void setControllerPosition(engine::Transform*, int) override {}
    int count(int launcher) const {
        int n = 0;
        for (int f : fired) n += f == launcher;
        return n;
    }
};

}  // namespace hudtest

// The ads manager as the tests drive it: which networks have a video, whether a started video
// completes at once (inside the show call) or when the test says, every request in order.
class VxAdsManager : public engine::Behaviour, public ScreenAds {
public:
    std::vector<int> ready;  // networks with a video
    bool completeAtOnce = false;
    std::vector<std::string> log;  // "show:N", "started:N", "interstitial:Name"
    std::function<void(int)> rewardedVideoCB;

    static void bind(engine::ClassInfo<VxAdsManager>& c) {
        c.method("showInterstitial", &VxAdsManager::showInterstitial);
    }
    std::function<void(const std::string&)> onInterstitial;  // sees the world at that moment
    void showInterstitial(std::string name) {
        log.push_back("interstitial:" + name);
        if (onInterstitial) onInterstitial(name);
    }
    bool ShowRewardedVideo(int network) override {
        log.push_back("show:" + std::to_string(network));
        if (std::find(ready.begin(), ready.end(), network) == ready.end()) return false;
        log.push_back("started:" + std::to_string(network));
        if (completeAtOnce) complete();
        return true;
    }
    void setRewardedVideoCB(std::function<void(int)> cb) override {
        rewardedVideoCB = std::move(cb);
    }
    // The video ran to its end.
    void complete() {
        auto cb = std::move(rewardedVideoCB);
        rewardedVideoCB = nullptr;
        if (cb) cb(1);
    }
    int count(const std::string& entry) const {
        return int(std::count(log.begin(), log.end(), entry));
    }
};

// Stand-ins for the managers in GameController's slots.
class AirStrikeController : public hudtest::Recorder {
public:
    static void bind(engine::ClassInfo<AirStrikeController>& c) { c.inherits<hudtest::Recorder>(); }
};
class AchievementsManager : public hudtest::Recorder {
public:
    static void bind(engine::ClassInfo<AchievementsManager>& c) { c.inherits<hudtest::Recorder>(); }
};
class DailyTaskManager : public hudtest::Recorder {
public:
    static void bind(engine::ClassInfo<DailyTaskManager>& c) { c.inherits<hudtest::Recorder>(); }
};

namespace hudtest {

// A world for HUD tests. Each case runs in its own process.
class HudTest : public ::testing::Test {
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
        engine::Graphics::install();
        registerDataTypes();
        registerStageTypes();
        registerHudTypes();
        // The HUD carries the store panel, the menu's store component.
        engine::registerClass<StoreUIController>();
        engine::registerClass<NotEnoughCoinsUI>();
        engine::registerClass<Recorder>();
        // The screen effects and the auto-fire button of the template.
        engine::registerClass<PlayerDamageEffect>();
        engine::registerClass<PlayerBloodEffect>();
        engine::registerClass<AutoFireUIHandler>();
        engine::registerClass<LoadingGameUI>();  // the loading panel's bar
        engine::Random::seed(7);
        heard().clear();
        logId_ = engine::Log::addListener([this](const engine::LogEntry& e) {
            if (e.type != engine::LogType::Log) warnings.push_back(e.message);
            lines.push_back(e.message);
        });
        useStubScenes();
    }
    void TearDown() override {
        engine::Log::removeListener(logId_);
        engine::SceneManager::sceneLoaded().unsubscribe(loadToken_);
        loaded.clear();
        warnings.clear();
        lines.clear();
        engine::Engine::reset();
        engine::Prefs::close();
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
        scratch_.clear();
    }

    // Scenes the screens load ("GamePlayNewFPS", "MainMenuNew") are small stand-ins marked
    // by one named object; templates are the game's own.
    void useStubScenes() {
        // A fresh name every time: a run killed before its TearDown leaves its folder, and a
        // later process given the same id must not trip over it.
        std::string name =
            (std::filesystem::temp_directory_path() / "game-hud-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        scratch_ = name;
        std::filesystem::create_directories(scratch_ / "scenes");
        std::filesystem::create_directory_symlink(
            std::filesystem::path(GAME_ASSETS_DIR) / "resources", scratch_ / "resources");
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_ASSETS_DIR) / "l10n",
                                                  scratch_ / "l10n");
        for (const char* name : {"GamePlayNewFPS", "MainMenuNew", "MainMenu"}) {
            std::ofstream(scratch_ / "scenes" / (std::string(name) + ".json"))
                << R"({"objects": [{"name": ")" << name << R"(Marker"}]})";
        }
        engine::Resources::setAssetsRoot(scratch_);
        loadToken_ = engine::SceneManager::sceneLoaded().subscribe(
            [this](engine::Scene* s) { loaded.push_back(s->name()); });
    }

    // The long-lived managers the screens reach through their slots, on one object.
    void makeManagers() {
        engine::GameObject* m = engine::GameObject::create("Managers");
        wallet = m->addComponent<StoreManager>();
        ads = m->addComponent<VxAdsManager>();
        gc()->adsManager = ads;
        gc()->storeManager = wallet;
    }
    engine::GameObject* spawn(const char* templatePath) {
        engine::GameObject* go = engine::instantiate(engine::Resources::loadTemplate(templatePath));
        if (go) go->setActive(true);
        return go;
    }
    bool logged(const std::string& text) const {
        for (auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    static void frame(float dt = 1.f / 60) { engine::Engine::get().frame(dt); }
    static void run(float seconds, float dt = 1.f / 60) { engine::Engine::get().run(seconds, dt); }
    static GameController* gc() { return GameController::Instance(); }

    // A scene world with the wallet, a registry and an ads manager in their slots.
    StoreManager* wallet = nullptr;
    FakePlayers* players = nullptr;
    VxAdsManager* ads = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> lines;
    std::vector<std::string> loaded;  // scenes loaded, in order

private:
    int logId_ = 0;
    int loadToken_ = 0;
    std::filesystem::path scratch_;
};

}  // namespace hudtest
