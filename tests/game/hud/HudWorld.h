#pragma once
// A stage scene as far as the HUD sees it: the shipped HUD template, a bare stage controller
// (no organiser: the stage does not start by itself), the player registry stand-in, the wallet
// and the ads manager in their slots.
#include "HudTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/Constants.h"
#include "game/hud/GiftUIController.h"
#include "game/hud/NewFPSWeaponsUIController.h"
#include "game/hud/PauseUI.h"
#include "game/hud/RunTimePopHandler.h"
#include "game/hud/UIController.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/SoundController.h"

namespace hudtest {

class HudWorld : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Constants::setTutorialComplete();  // a player past the first stage's tutorial
        makeManagers();
        hudObject = spawn("HUD/GameplayHUD");
        hudObject->setName("GameplayHUD");  // as the gameplay scene names its copy
        hud = hudObject->getComponent<UIController>();
        players = engine::GameObject::create("Players")->addComponent<FakePlayers>();
        stage =
            engine::GameObject::create("GameSceneController")->addComponent<GameSceneController>();
        frame();             // everything starts
        hud->HideLoading();  // as the stage does before its briefing
        hud->ShowWithOutIntroPanel();
    }

    // An object of the HUD by its path under the HUD, shown or not.
    engine::GameObject* find(const std::string& path) const {
        engine::Transform* t = hudObject->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    bool shown(const std::string& path) const {
        engine::GameObject* go = find(path);
        return go && go->activeInHierarchy();
    }
    std::string label(const std::string& path) const {
        engine::GameObject* go = find(path);
        auto* t = go ? go->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<no label>";
    }
    // A component that records messages, on its own object.
    template <class T = Recorder>
    T* receiver(const char* name) {
        return engine::GameObject::create(name)->addComponent<T>();
    }
    // Frames until the stage clock reaches `t`.
    static void runUntil(float t) {
        while (engine::Time::time() < t) frame();
    }
    // Play as the briefing tap starts it.
    void startPlay() {
        hud->ShowDescriptionPanel("Go");
        hud->hideDescriptionpanel();
        run(0.4f);
    }

    // The game's sound controller, with no clips yet.
    SoundController* makeSounds() {
        engine::GameObject* go = engine::GameObject::create("Sounds");
        go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
        return go->addComponent<SoundController>();
    }
    // Sounds started with that clip so far.
    static int started(const std::string& clip) {
        auto* backend = engine::AudioSystem::nullBackend();
        return backend ? backend->count(engine::NullAudioBackend::Kind::Start, clip) : -1;
    }

    engine::GameObject* hudObject = nullptr;
    UIController* hud = nullptr;
    GameSceneController* stage = nullptr;
};

}  // namespace hudtest
