/*
 * Slides the briefing in step by step and carries the look sensitivity from the slider to the
 * stage. awake hides the parts that appear late, start queues the moves, and topBarArrived reveals
 * those parts once the bar has landed. The slider writes each change to Constants, and closing the
 * panel tells the look rigs to take the stored value.
 */
#include "game/hud/LevelDescriptionPanel.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/tween/Tweens.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/hud/DataText.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/UiTween.h"

void LevelDescriptionPanel::bind(engine::ClassInfo<LevelDescriptionPanel>& c) {
    c.field("descriptionText", &LevelDescriptionPanel::descriptionText)
        .field("levelHeading", &LevelDescriptionPanel::levelHeading)
        .field("sensitivity", &LevelDescriptionPanel::sensitivity)
        .field("tapToContinue", &LevelDescriptionPanel::tapToContinue)
        .field("topBar", &LevelDescriptionPanel::topBar)
        .field("levelNumber", &LevelDescriptionPanel::levelNumber)
        .field("levelNumberScale", &LevelDescriptionPanel::levelNumberScale)
        .method("sensitivityChanged", &LevelDescriptionPanel::sensitivityChanged);
}

void LevelDescriptionPanel::awake() {
    // Only the text component is disabled here, while the number below has its whole object
    // switched off; topBarArrived undoes each in the same way.
    if (descriptionText) descriptionText->setEnabled(false);
    if (levelNumberScale) levelNumberScale->gameObject()->setActive(false);
}

void LevelDescriptionPanel::start() {
    // The slider runs 0.5 below the stored value and sensitivityChanged adds it back: a stored
    // 1.25 shows as 0.75. Both offsets must change together. Setting it without notifying keeps
    // this load from being stored as a player's change.
    if (sensitivity) sensitivity->setValueWithoutNotify(Constants::getSensitivity() - 0.5f);
    auto seq = engine::Tweens::sequence();
    // Keeps the slide-in running while the game's time scale is 0.
    seq->setIgnoreTimeScale(true);
    if (topBar) {
        // The pieces are appended, so each waits for the one before it: the bar, then the number,
        // then the tap hint. An unset piece is left out and the next moves up.
        seq->append(UiTween::move(topBar.get(), {topBar->anchoredPosition().x, -125}, 0.8f,
                                  engine::Ease::OutBounce)
                        ->onComplete([this] { topBarArrived(); }, this));
    }
    if (levelNumber) {
        seq->append(UiTween::move(levelNumber.get(), {0, levelNumber->anchoredPosition().y}, 0.6f));
    }
    if (tapToContinue) {
        seq->append(
            UiTween::move(tapToContinue.get(), {-158, tapToContinue->anchoredPosition().y}, 0.7f));
    }
}

void LevelDescriptionPanel::topBarArrived() {
    if (descriptionText) descriptionText->setEnabled(true);
    if (!levelNumberScale) return;
    levelNumberScale->gameObject()->setActive(true);
    // Takes the height of levelNumber so that the two end up on one line; its own height is used
    // only when there is no levelNumber.
    float y =
        levelNumber ? levelNumber->anchoredPosition().y : levelNumberScale->anchoredPosition().y;
    UiTween::move(levelNumberScale.get(), {65, y}, 0.6f);
}

void LevelDescriptionPanel::setDescription(const std::string& text) {
    DataText::show(descriptionText.get(), text);
    if (levelHeading)
        levelHeading->setText(std::to_string(GameController::Instance()->SelectedLevel));
}

void LevelDescriptionPanel::sensitivityChanged() {
    if (sensitivity) Constants::setSensitivity(sensitivity->value() + 0.5f);
}

// Every touch-look rig (the soldier's and the mounted gun's alike), each object once.
void LevelDescriptionPanel::lookRigsTakeTheSetting() {
    // An object carrying both components is in both search results; the find below keeps it from
    // getting the message twice.
    std::vector<engine::GameObject*> rigs = NamedCalls::findAllWith("TouchLook");
    for (engine::GameObject* go : NamedCalls::findAllWith("MouseLooking")) {
        if (std::find(rigs.begin(), rigs.end(), go) == rigs.end()) rigs.push_back(go);
    }
    for (engine::GameObject* go : rigs) go->sendMessage("setSettingsSensitivity");
}

// Play starts: the touch-look components take the setting the player may have changed here.
void LevelDescriptionPanel::onDisable() {
    lookRigsTakeTheSetting();
}
