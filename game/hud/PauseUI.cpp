/*
 * Keeps the look sensitivity slider in step with the stored setting and opens the game links. The
 * slider runs 0.5 below the setting: start subtracts the offset and sensitivityChanged adds it
 * back, so both must change together.
 */
#include "game/hud/PauseUI.h"

#include "engine/core/RefField.h"

#include <string>

#include "engine/platform/Platform.h"
#include "game/data/Constants.h"
#include "game/hud/LevelDescriptionPanel.h"

namespace {

void openLink(const std::string& link) {
    engine::Platform::openUrl(link);
}

}  // namespace

void PauseUI::bind(engine::ClassInfo<PauseUI>& c) {
    c.inherits<BaseUI>()
        .field("sensitivity", &PauseUI::sensitivity)
        .method("sensitivityChanged", &PauseUI::sensitivityChanged)
        .method("Resume", &PauseUI::Resume)
        .method("Game1Pressed", &PauseUI::Game1Pressed)
        .method("Game2Pressed", &PauseUI::Game2Pressed)
        .method("Game3Pressed", &PauseUI::Game3Pressed);
}

void PauseUI::start() {
    // A setting of 1.2 puts the slider at 0.7. It is set without notifying, so opening the screen
    // does not count as a change by the player.
    if (sensitivity) sensitivity->setValueWithoutNotify(Constants::getSensitivity() - 0.5f);
}

// The look answers the new setting as soon as play resumes, not from the next stage.
void PauseUI::sensitivityChanged() {
    if (!sensitivity) return;
    Constants::setSensitivity(sensitivity->value() + 0.5f);
    // Called after the setting is stored, so that the rigs pick up the new value.
    LevelDescriptionPanel::lookRigsTakeTheSetting();
}

void PauseUI::Game1Pressed() {
    openLink(Constants::HOT_GAME_LINK1());
}
void PauseUI::Game2Pressed() {
    openLink(Constants::HOT_GAME_LINK2());
}
void PauseUI::Game3Pressed() {
    openLink(Constants::HOT_GAME_LINK3());
}
