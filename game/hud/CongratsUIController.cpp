/*
 * Slides the reward window's bars into place and fills its three labels. It pays nothing itself:
 * the caller grants the reward and passes in finished text.
 */
#include "game/hud/CongratsUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/UiTween.h"

void CongratsUIController::bind(engine::ClassInfo<CongratsUIController>& c) {
    c.field("title", &CongratsUIController::title)
        .field("desc", &CongratsUIController::desc)
        .field("reward", &CongratsUIController::reward)
        .field("bottomBar", &CongratsUIController::bottomBar)
        .field("congratsBar", &CongratsUIController::congratsBar)
        .method("OK", &CongratsUIController::OK);
}

void CongratsUIController::onEnable() {
    // Read at each enabling, before the tween starts, because the slide overwrites it. A bar at
    // (-800, 120) moves to (0, 120), keeping its own height.
    if (congratsBar) congratsBarDefaultPos = congratsBar->anchoredPosition();
    if (bottomBar) UiTween::move(bottomBar.get(), {0, 30}, 0.8f, engine::Ease::InQuad);
    if (congratsBar) {
        UiTween::move(congratsBar.get(), {0, congratsBarDefaultPos.y}, 0.8f, engine::Ease::InQuad);
    }
}

void CongratsUIController::onDisable() {
    // Without this the next enabling would record the end of the slide as the start, and the bar
    // would not move.
    if (congratsBar) congratsBar->setAnchoredPosition(congratsBarDefaultPos);
}

// The window is destroyed, not hidden, so each reward needs a new one.
void CongratsUIController::OK() {
    engine::destroy(gameObject());
}

void CongratsUIController::SetData(std::string tit, std::string des) {
    if (title) title->setText(std::move(tit));
    if (desc) desc->setText(std::move(des));
}

void CongratsUIController::setReward(const std::string& amount) {
    if (reward) reward->setText(amount);
}
