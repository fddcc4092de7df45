/*
 * Splits a rewarded video into steps that the caller joins: watch tries to start one, pay credits
 * the cash, and congratulate shows the amount in a popup.
 */
#include "game/frontend/FreeCashVideo.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/EventManager.h"

namespace {
StoreManager* wallet() {
    StoreManager* w = GameController::Instance()->storeManager.get();
    // Falls back to a search when the game controller holds no store; the result can still be
    // null, which pay tests.
    return w ? w : engine::findObjectOfType<StoreManager>();
}
}  // namespace

bool FreeCashVideo::watch(engine::Component* owner, std::function<void(int)> onFinished,
                          std::initializer_list<int> networks) {
    // The result only says whether the video could be shown; the cash comes from pay alone.
    if (RewardedVideo::show(owner, std::move(onFinished), networks)) return true;
    if (auto* popups = GameController::Instance()->uiPopUpManager.get())
        popups->NotEnoughText("Video Not Available !!!");
    return false;
}

void FreeCashVideo::pay(engine::Component* owner) {
    engine::Log::info(" rewarded video complete main menu");
    if (StoreManager* w = wallet()) w->addCash(kCash);
    // Follows addCash so that the store display can pick up the new amount.
    EventManager::UpdateStoreUI();
    RewardedVideo::forget(owner);
}

void FreeCashVideo::congratulate() {
    auto* popups = GameController::Instance()->uiPopUpManager.get();
    engine::GameObject* window = popups ? popups->InitAndGetRewardPopup() : nullptr;
    if (!window) return;
    if (auto* congrats = window->getComponent<CongratsUIController>())
        congrats->setReward(std::to_string(kCash));
}
