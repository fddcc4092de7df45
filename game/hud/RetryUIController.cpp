/*
 * Runs the countdown after a loss and settles it one of three ways: cash, video or giving up.
 * Enabling the window stamps the time and fills the bar, and update drains it until cancel hands
 * the stage to FinalGameOver. Both ways of continuing check open first and then go through
 * continueStage, so a late press or video cannot revive a stage whose window has closed.
 */
#include "game/hud/RetryUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/UiPlace.h"
#include "game/stage/GameSceneController.h"

namespace {
GameSceneController* stage() {
    return GameController::Instance()->gameSceneController.get();
}
}  // namespace

void RetryUIController::bind(engine::ClassInfo<RetryUIController>& c) {
    c.field("detail", &RetryUIController::detail)
        .field("timerSprite", &RetryUIController::timerSprite)
        .field("retryCount", &RetryUIController::retryCount)
        .field("priceText", &RetryUIController::priceText)
        .method("cancel", &RetryUIController::cancel)
        .method("retryPressed", &RetryUIController::retryPressed)
        .method("ContinueWithCashOrGold", &RetryUIController::ContinueWithCashOrGold)
        .method("ContinueWithVideo", &RetryUIController::ContinueWithVideo)
        .method("RewardedVideoCallBack", &RetryUIController::RewardedVideoCallBack);
}

// The opening time is stamped here for continueStage. A mode other than 1 or 2 leaves the detail
// text as it was. With retryCount 2 the price label shows 500 + 500 * 2 = 1500.
void RetryUIController::onEnable() {
    windowActiveTime = engine::Time::time();
    GameSceneController* s = stage();
    int mode = s ? s->gameOverMode : 0;
    if (detail && mode == 2) detail->setLocalized("Times Up !!!");
    if (detail && mode == 1) detail->setLocalized("Out of Health, Enemies attacked on you badly");
    if (priceText) priceText->setLocalized("{0} CASH", {std::to_string(price())});
    isTimerOn = true;
    if (timerSprite) timerSprite->setFillAmount(1);
}

void RetryUIController::onDisable() {
    isTimerOn = false;
    RewardedVideo::forget(this);  // a video finishing later must not continue a closed window
}

void RetryUIController::update() {
    if (!isTimerOn) return;
    // The bar's fill is itself the timer: it loses 0.2 a second, so a full bar lasts 5 s, and a
    // frame of 0.1 s takes 0.02.
    float fill = (timerSprite ? timerSprite->fillAmount() : 0) - 0.2f * engine::Time::deltaTime();
    if (timerSprite) timerSprite->setFillAmount(fill);
    if (fill > 0) return;
    isTimerOn = false;
    cancel();
}

void RetryUIController::cancel() {
    if (GameSceneController* s = stage()) s->FinalGameOver();
    gameObject()->setActive(false);
}

// True while the countdown runs and the window is visible; it turns false as soon as the bar runs
// out or the window is hidden.
bool RetryUIController::open() const {
    return isTimerOn && gameObject()->activeInHierarchy();
}

// The stage goes on with the seconds this window was open left off its clock; false when it
// takes no continue.
bool RetryUIController::continueStage() {
    GameSceneController* s = stage();
    if (!s) return false;
    // Opened at 40 s and continued at 43 s, the window passes 3 s. Whether the stage accepted is
    // read from isGameOver afterwards: still set means refused.
    s->retryGame(engine::Time::time() - windowActiveTime);
    return !s->isGameOver;
}

void RetryUIController::ContinueWithCashOrGold() {
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    if (!wallet || !open()) return;
    // Cash equal to the price is enough. When it falls short this window stays open and its bar
    // keeps draining behind the notice.
    if (wallet->GetTotalCashCount() < price()) {
        engine::Log::info("RetryUIController :: ContinueWithCashOrGold : not enough cash");
        UiPlace::copyStretched("NotEnoughCashUI", gameObject());
        return;
    }
    // The stage is asked before the cash is taken, so a refused continue costs nothing and the
    // window stays open for another try.
    if (!continueStage()) {
        return engine::Log::warning("RetryUIController :: ContinueWithCashOrGold : no continue");
    }
    wallet->consumeCash(price());
    gameObject()->setActive(false);
}

void RetryUIController::ContinueWithVideo() {
    engine::Ref<RetryUIController> self(this);
    auto done = [self](int type) {
        if (self) self->RewardedVideoCallBack(type);
    };
    // Network 1 is asked before network 2, and the notice appears when neither starts.
    if (RewardedVideo::show(this, done, {1, 2})) return;
    UiPlace::floatingText("NotEnoughAnimatedText", gameObject(), "Video Not Available!!!");
}

void RetryUIController::RewardedVideoCallBack(int) {
    // The bar may have run out while the video played: the failure sequence has begun.
    if (!open()) {
        return engine::Log::info("RetryUIController :: RewardedVideoCallBack : window closed");
    }
    continueStage();
    gameObject()->setActive(false);
}
