/*
 * Plays a timed reward presentation and then closes itself. Activating the object is what starts
 * it: onEnable launches showSequence, which reveals the picture, flies the matching sprite and
 * calls okPressed. onDisable puts pictures, tweens and type back for the next showing. Nothing is
 * paid here; the popup only displays.
 */
#include "game/services/RewardpopupUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/tween/TweenBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/GameController.h"
#include "game/services/ServiceCalls.h"
#include "game/stage/SoundController.h"

void RewardpopupUIController::bind(engine::ClassInfo<RewardpopupUIController>& c) {
    c.field("reward", &RewardpopupUIController::reward)
        .field("rewardCount", &RewardpopupUIController::rewardCount)
        .field("rewardType", &RewardpopupUIController::rewardType)
        .field("endCB", &RewardpopupUIController::endCB)
        .field("spritesToMove", &RewardpopupUIController::spritesToMove)
        .field("cg", &RewardpopupUIController::cg)
        .method("enableWithDefault", &RewardpopupUIController::enableWithDefault)
        .method("okPressed", &RewardpopupUIController::okPressed);
}

// Keeps the picture's sprite so that onDisable can put it back after enableAndSet has replaced it.
void RewardpopupUIController::awake() {
    if (auto* r = reward.get()) defaultImage = r->sprite();
}

// A popup asked for while it shows starts over with the new reward.
void RewardpopupUIController::enableAndSet(const std::string& img, int rewardType1, int rewardC) {
    // Deactivation must come first: onDisable resets the sprite and rewardType, and would wipe the
    // new values if they were already set. Activation comes last because it starts the sequence
    // that reads them.
    if (gameObject()->activeSelf()) gameObject()->setActive(false);
    if (auto* r = reward.get()) r->setSprite(img);
    rewardType = rewardType1;
    rewardCount = rewardC;
    gameObject()->setActive(true);
}

// Leaves the picture and rewardType as they are; after an earlier showing these are the default
// sprite and type 0.
void RewardpopupUIController::enableWithDefault() {
    rewardCount = 10;
    gameObject()->setActive(true);
}

void RewardpopupUIController::onEnable() {
    if (auto* s = GameController::Instance()->soundController.get()) s->PlayGiftPopUp();
    if (auto* g = cg.get()) g->setAlpha(1);
    startCoroutine(showSequence());
}

// For types 0 and 1 with a matching list entry, the picture appears at 0.5 seconds, the fly-in
// starts at 2.2 and the popup ends at 3.4. Other types skip the fly-in and end at 2.2.
engine::Routine RewardpopupUIController::showSequence() {
    co_await engine::seconds(kRevealDelay);
    if (auto* r = reward.get()) {
        r->gameObject()->setActive(true);
        playTweens(r->gameObject());
    }
    co_await engine::seconds(kFlyDelay);
    // rewardType doubles as the index into spritesToMove, so it is checked against both the two
    // flying kinds and the list's real size.
    if (!spritesToMove.empty() && rewardType >= 0 && rewardType < 2 &&
        size_t(rewardType) < spritesToMove.size()) {
        if (auto* fly = spritesToMove[size_t(rewardType)].get()) {
            fly->gameObject()->setActive(true);
            playTweens(fly->gameObject());
        }
        co_await engine::seconds(kFlySeconds);
    }
    okPressed();
}

// Runs at the end of the sequence and is also bound by name, so it can be called earlier. With
// endCB 0 it asks for screen 0 and does not hide the popup itself.
void RewardpopupUIController::okPressed() {
    engine::Log::info("called");
    if (endCB == 1) {
        gameObject()->setActive(false);
    } else if (endCB == 0) {
        engine::Log::info("Got it");
        ServiceCalls::showScreen(0, "RewardpopupUIController");
    }
}

void RewardpopupUIController::onDisable() {
    if (auto* r = reward.get()) {
        resetTweens(r->gameObject());
        r->setSprite(defaultImage);
    }
    // Every fly-in is reset, not just the last one used, so none is left visible or halfway along
    // its path.
    for (auto& s : spritesToMove) {
        if (auto* fly = s.get()) {
            resetTweens(fly->gameObject());
            fly->gameObject()->setActive(false);
        }
    }
    rewardType = 0;
    if (auto* g = cg.get()) g->setAlpha(1);
}

void RewardpopupUIController::playTweens(engine::GameObject* go) {
    for (auto* t : go->getComponents<engine::TweenBehaviour>()) t->restart();
}

void RewardpopupUIController::resetTweens(engine::GameObject* go) {
    for (auto* t : go->getComponents<engine::TweenBehaviour>()) t->resetToBeginning();
}
