/*
 * Maps the action string of a button to a scene load, an ad, the store or a return to play. A
 * string that matches no branch only makes the click sound.
 */
#include "game/hud/BaseUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/hud/HudSounds.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/UIController.h"

namespace {

void setTimeScale(float s) {
    engine::Time::setTimeScale(s, "BaseUI");
}

void showLoading() {
    if (auto* hud = engine::findObjectOfType<UIController>()) hud->showLoading();
}

}  // namespace

void BaseUI::bind(engine::ClassInfo<BaseUI>& c) {
    c.method("UIClicks", &BaseUI::UIClicks).method("ShowStore", &BaseUI::ShowStore);
}

void BaseUI::UIClicks(std::string action) {
    HudSounds::buttonClick();
    if (action == "Replay") {
        showLoading();
        RewardedVideo::interstitial("Replay");
        engine::SceneManager::loadScene(kGameplayScene);
        // Puts time back to normal, so the reloaded stage doesn't start at the scale this screen
        // was shown with.
        setTimeScale(1);
    } else if (action == "Next") {
        RewardedVideo::interstitial("Next");
        showLoading();
        // The same scene as for Replay; which stage it plays is not chosen here.
        engine::SceneManager::loadScene(kGameplayScene);
        setTimeScale(1);
    } else if (action == "Menu") {
        engine::SceneManager::loadScene(kMenuScene);
        RewardedVideo::interstitial("Home");
    } else if (action == "Resume") {
        gameObject()->setActive(false);
        setTimeScale(1);
    } else if (action == "Store") {
        // The ad depends on a random draw, but the store opens either way.
        if (engine::Random::range(0, 2) == 1) RewardedVideo::interstitial("Store");
        ShowStore();
    }
}

void BaseUI::ShowStore() {
    if (auto* hud = engine::findObjectOfType<UIController>()) hud->showStore();
}
