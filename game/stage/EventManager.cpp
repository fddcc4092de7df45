/*
 * Forwards static calls to the class-wide events, so raising one needs no hub object. Awake adds
 * the engine hook that empties the listener lists on reset, then registers the first hub with
 * GameController.
 */
#include "game/stage/EventManager.h"

#include "engine/core/Engine.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

void EventManager::bind(engine::ClassInfo<EventManager>&) {}

void EventManager::install() {
    // Several hubs may awake in one run; the flag keeps the hook from being added again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::get().addHook(engine::Phase::Reset, [] {
        for (auto* e : {&UIUpdate, &achievementUIUpdate, &achievementRewardClaimed,
                        &bulletFiredAlert, &gameOver, &gameStarted, &gameRetried}) {
            e->clear();
        }
    });
}

void EventManager::awake() {
    install();
    // A later hub leaves here, before it could replace the registered one.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->eventManager = this;
}

void EventManager::UpdateStoreUI() {
    UIUpdate.raise();
}
void EventManager::UpdateAchievementUI() {
    achievementUIUpdate.raise();
}
void EventManager::rewardClaimed() {
    achievementRewardClaimed.raise();
}
void EventManager::BulletFired() {
    bulletFiredAlert.raise();
}
void EventManager::GameOver() {
    gameOver.raise();
}
void EventManager::GameStarted() {
    gameStarted.raise();
}
void EventManager::GameRetried() {
    gameRetried.raise();
}
