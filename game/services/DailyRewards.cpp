/*
 * Forwards requests from the daily screens and managers to the popup, menu, notification, sound
 * and event code. It holds no state: controllers are read from their GameController slots at each
 * call and checked for null before use. Popup and notification support is compiled in only when
 * their headers exist, so callers need no conditions of their own.
 */
#include "game/services/DailyRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/NamedCalls.h"
#include "game/stage/EventManager.h"
#include "game/stage/SoundController.h"

#if __has_include("game/services/RewardpopupUIController.h")
#include "game/services/RewardpopupUIController.h"
// The class is only forward declared in the shared header, which is enough to pass a reference but
// not to call its members.
#define DAILY_HAS_REWARD_POPUP 1
#endif
#if __has_include("game/services/CustomNotificationManager.h")
#include "game/services/CustomNotificationManager.h"
#define DAILY_HAS_NOTIFICATIONS 1
#endif

void DailyRewards::showRewardPopup(const engine::Ref<RewardpopupUIController>& popup,
                                   const std::string& sprite, int rewardType, int count) {
#ifdef DAILY_HAS_REWARD_POPUP
    if (auto* p = popup.get()) p->enableAndSet(sprite, rewardType, count);
#else
    (void)popup, (void)sprite, (void)rewardType, (void)count;
#endif
}

void DailyRewards::hideRewardPopup(const engine::Ref<RewardpopupUIController>& popup) {
#ifdef DAILY_HAS_REWARD_POPUP
    if (auto* p = popup.get()) p->gameObject()->setActive(false);
#else
    (void)popup;
#endif
}

// Takes null so that callers can hand over the result of get() without a check.
void DailyRewards::setActive(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void DailyRewards::showScreen(int id, const char* caller) {
    UIScreensHandler::show(id, caller);
}

void DailyRewards::notify(int id, int delaySeconds, const std::string& title,
                          const std::string& text) {
#ifdef DAILY_HAS_NOTIFICATIONS
    if (auto* n = GameController::Instance()->customNotificationManager.get()) {
        n->setNotificationWithId(id, delaySeconds, title, text, false);
        return;
    }
#endif
    // Reached when notifications are compiled out or their slot is empty. The reminder is then
    // dropped, and this log entry is its only trace.
    engine::Log::info("VX :: no notification manager for " + title + " (" + std::to_string(id) +
                      ", " + std::to_string(delaySeconds) + " s)");
}

// The target is given as strings, so renaming the class or its method would break this call
// without a compile error.
void DailyRewards::unlockGameServicesAchievement(int no) {
    NamedCalls::toFirst("LeaderBoardController", "unlockAchievement", no);
}

void DailyRewards::playClaimSound() {
    if (auto* s = GameController::Instance()->soundController.get()) s->PlayClaimSound();
}

void DailyRewards::playClickSound() {
    if (auto* s = GameController::Instance()->soundController.get()) s->PlayButtonClick();
}

void DailyRewards::raiseUiUpdate() {
    EventManager::UpdateStoreUI();
}
