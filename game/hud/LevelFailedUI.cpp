/*
 * Runs the stage-failed screen: it explains the loss, offers cash for a video and sells a
 * continue. WatchVideo leads to OnFinished, which pays cash and leaves the stage lost.
 * ContinueWithCashOrGold and ContinueWithVideo both go through resumePlay, which puts the stage
 * and the HUD back into play, and the screen closes only if that succeeds.
 */
#include "game/hud/LevelFailedUI.h"

#include "engine/core/RefField.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/UIController.h"
#include "game/hud/UIPopUpManager.h"
#include "game/hud/UiPlace.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"

namespace {

GameSceneController* stage() {
    return GameController::Instance()->gameSceneController.get();
}
StoreManager* wallet() {
    return GameController::Instance()->storeManager.get();
}

// Modes 1 to 5 have fixed texts. The empty result for any other mode tells the caller to ask the
// stage for a text of its own.
std::string failureText(int mode) {
    switch (mode) {
        case 1:
            return "The terrorists are strong enough, fight with some plan!!";
        case 2:
            return "You run out of Time!!";
        case 3:
            return "You have to save animals, not to kill by your own!!";
        case 4:
            return "You could not save other animals from Beasts!!";
        case 5:
            return "Objectives not achieved!!";
        default:
            return {};
    }
}

}  // namespace

void LevelFailedUI::bind(engine::ClassInfo<LevelFailedUI>& c) {
    c.inherits<BaseUI>()
        .field("failedString", &LevelFailedUI::failedString)
        .field("congratsWindow", &LevelFailedUI::congratsWindow)
        .field("videoBtn", &LevelFailedUI::videoBtn)
        .field("continuePriceText", &LevelFailedUI::continuePriceText)
        .method("setFailedStringAccordingToMode", &LevelFailedUI::setFailedStringAccordingToMode)
        .method("WatchVideo", &LevelFailedUI::WatchVideo)
        .method("OnFinished", &LevelFailedUI::OnFinished)
        .method("CongratsOkBtn", &LevelFailedUI::CongratsOkBtn)
        .method("ContinueWithCashOrGold", &LevelFailedUI::ContinueWithCashOrGold)
        .method("ContinueWithVideo", &LevelFailedUI::ContinueWithVideo)
        .method("RewardedVideoCallBack", &LevelFailedUI::RewardedVideoCallBack);
}

void LevelFailedUI::start() {
    if (videoBtn) videoBtn->setActive(true);
    setFailedStringAccordingToMode();
    showPrice();
}

void LevelFailedUI::showPrice() {
    if (continuePriceText)
        continuePriceText->setLocalized("CONTINUE ({0} CASH)", {std::to_string(continuePrice())});
}

void LevelFailedUI::onDisable() {
    // Both video buttons register their callback under this owner, so one call covers either of
    // them.
    RewardedVideo::forget(this);
}

void LevelFailedUI::setFailedStringAccordingToMode() {
    if (!failedString) return;
    GameSceneController* s = stage();
    // Without a stage the mode counts as 0, which gives an empty text, and the label is set to
    // that.
    std::string text = failureText(s ? s->gameOverMode : 0);
    // The stage's own random text is used only when the mode has none and the stage has its level
    // data.
    if (text.empty() && s && s->currentLevelMeta)
        text = s->currentLevelMeta->getRandomfailedString();
    failedString->setLocalized(text);  // the failure texts are their own keys
}

void LevelFailedUI::WatchVideo() {
    // The callback can arrive after the screen is destroyed; testing the Ref turns it into a no-op
    // then.
    engine::Ref<LevelFailedUI> self(this);
    auto done = [self](int type) {
        if (self) self->OnFinished(type);
    };
    if (RewardedVideo::show(this, done, {2, 1, 3})) return;
    if (auto* popups = GameController::Instance()->uiPopUpManager.get()) {
        popups->NotEnoughText("Video Not Available !!!");
    }
}

void LevelFailedUI::OnFinished(int) {
    // Pays the fixed video amount whatever type comes in. The store display is refreshed after the
    // payment, and a missing reward window does not undo it.
    if (StoreManager* w = wallet()) w->addCash(kVideoCash);
    EventManager::UpdateStoreUI();
    auto* popups = GameController::Instance()->uiPopUpManager.get();
    engine::GameObject* window = popups ? popups->InitAndGetRewardPopup() : nullptr;
    if (auto* congrats = window ? window->getComponent<CongratsUIController>() : nullptr) {
        congrats->setReward(std::to_string(kVideoCash));
    }
}

void LevelFailedUI::CongratsOkBtn() {
    if (congratsWindow) congratsWindow->setActive(false);
}

// A continue from here takes the stage back into play like the continue window's does; the
// seconds since the loss stay off the clock. False when the stage takes no continue.
bool LevelFailedUI::resumePlay() {
    GameSceneController* s = stage();
    if (!s || !s->isGameOver) return false;
    // The argument is the time since the loss: at time 100, with a start at 20 and 50 seconds
    // played, it is 30.
    s->continueAfterFailure(engine::Time::time() - s->startTime - s->elapsedTime);
    // The stage clears isGameOver when it accepts the continue. If it is still set the offer was
    // refused, so the HUD is left alone and the caller must not charge.
    if (s->isGameOver) return false;
    if (auto* hud = engine::findObjectOfType<UIController>()) hud->resumeAfterFailure();
    return true;
}

void LevelFailedUI::ContinueWithCashOrGold() {
    StoreManager* w = wallet();
    if (!w) return;
    // Read once, before retrycount changes, so the check and the charge below use the same amount.
    int price = continuePrice();
    // Having exactly the price is enough: 500 cash passes a price of 500, while 499 opens the
    // not-enough window and leaves this screen up.
    if (w->GetTotalCashCount() < price) {
        engine::Log::info("LevelFailedUI :: ContinueWithCashOrGold : not enough cash");
        UiPlace::copyStretched("NotEnoughCashUI", gameObject());
        return;
    }
    // Paid only for a continue the stage takes.
    if (!resumePlay()) {
        return engine::Log::warning("LevelFailedUI :: ContinueWithCashOrGold : no continue");
    }
    // Charged after resumePlay has succeeded; taking the cash earlier would cost the player when
    // the stage refuses.
    w->consumeCash(price);
    ++retrycount;
    // Written again after retrycount has moved on, so the label agrees with continuePrice if this
    // screen comes back.
    showPrice();
    gameObject()->setActive(false);
}

void LevelFailedUI::ContinueWithVideo() {
    engine::Ref<LevelFailedUI> self(this);
    auto done = [self](int type) {
        if (self) self->RewardedVideoCallBack(type);
    };
    if (RewardedVideo::show(this, done, {1, 2, 3})) return;
    UiPlace::floatingText("NotEnoughAnimatedText", gameObject(), "Video Not Available!!!");
}

// Takes no cash and leaves retrycount as it was. When the stage refuses, the screen stays open
// with its other choices.
void LevelFailedUI::RewardedVideoCallBack(int) {
    if (!resumePlay()) {
        return engine::Log::warning("LevelFailedUI :: RewardedVideoCallBack : no continue");
    }
    gameObject()->setActive(false);
}
