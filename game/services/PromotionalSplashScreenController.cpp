/*
 * Publishes the promotion lists, filled through the bound fields, to the rest of the game through
 * GameController.
 */
#include "game/services/PromotionalSplashScreenController.h"

#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

void PromotionalSplashScreenController::bind(
    engine::ClassInfo<PromotionalSplashScreenController>& c) {
    c.field("featuredGamesList", &PromotionalSplashScreenController::featuredGamesList)
        .field("hotGamesList", &PromotionalSplashScreenController::hotGamesList)
        .field("gamesList", &PromotionalSplashScreenController::gamesList);
}

void PromotionalSplashScreenController::awake() {
    // A rejected duplicate must leave before the next line, or it would replace the registered
    // holder with itself.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->promotionalSplashes = this;
}
