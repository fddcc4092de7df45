/*
 * Lets the player pick a mission and hands the choice to the stage screen through
 * GameController::SelectedMission. Mission numbers start at 1 while the lists start at 0, so list
 * lookups subtract one. MissionClicked and NextButton both check the unlocked count, store the
 * selection and then switch screens; currentMissionId goes back to 1 when this screen is disabled,
 * so the controller holds the lasting choice.
 */
#include "game/frontend/MissionSelectionUI.h"

#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/HudSounds.h"

void MissionSelectionUI::bind(engine::ClassInfo<MissionSelectionUI>& c) {
    c.field("missions", &MissionSelectionUI::missions)
        .field("selectedImages", &MissionSelectionUI::selectedImages)
        .field("MissionRoot", &MissionSelectionUI::MissionRoot)
        .field("missionsText", &MissionSelectionUI::missionsText)
        .field("missionDetails", &MissionSelectionUI::missionDetails)
        .field("nextBtn", &MissionSelectionUI::nextBtn)
        .field("currentMissionId", &MissionSelectionUI::currentMissionId)
        .method("MissionClicked", &MissionSelectionUI::MissionClicked)
        .method("NextButton", &MissionSelectionUI::NextButton)
        .method("MissionBtnsClicked", &MissionSelectionUI::MissionBtnsClicked)
        .method("setDetails", &MissionSelectionUI::setDetails)
        .method("setSelectedImage", &MissionSelectionUI::setSelectedImage)
        .method("HideNextBtn", &MissionSelectionUI::HideNextBtn)
        .method("ShowNextBtn", &MissionSelectionUI::ShowNextBtn);
}

void MissionSelectionUI::awake() {
    int unlocked = GameController::Instance()->getUnlockedMissions();
    for (size_t i = 0; i < missions.size(); ++i) {
        // The overlay is active where the mission is still locked: with 2 unlocked, indexes 0 and
        // 1 are cleared and index 2 is covered.
        if (missions[i]) missions[i]->setActive(int(i) >= unlocked);
    }
}

void MissionSelectionUI::start() {
    if (!MissionRoot) return;
    rootPosition_ = MissionRoot->localPosition();
    rootRemembered_ = true;
}

void MissionSelectionUI::onDisable() {
    // Without the flag, a disable before start has run would move the root to the zero default.
    if (MissionRoot && rootRemembered_) MissionRoot->setLocalPosition(rootPosition_);
    currentMissionId = 1;
}

void MissionSelectionUI::MissionClicked(int id) {
    GameController* gc = GameController::Instance();
    // The count is also the highest open mission number: with 2 unlocked, mission 2 opens and
    // mission 3 is refused.
    if (gc->getUnlockedMissions() < id) {
        engine::Log::info("Sorry Misssion Closed");
        return;
    }
    currentMissionId = id;
    gc->SelectedMission = id;
    UIScreensHandler::show(kStageScreen, "MissionSelectionUI");
    HudSounds::buttonClick();
}

void MissionSelectionUI::NextButton() {
    GameController* gc = GameController::Instance();
    if (gc->getUnlockedMissions() < currentMissionId) return;
    gc->SelectedMission = currentMissionId;
    UIScreensHandler::show(kStageScreen, "MissionSelectionUI");
}

void MissionSelectionUI::MissionBtnsClicked(std::string action) {
    if (action != "Back") return;
    HudSounds::buttonClick();
    UIScreensHandler::show(0, "MissionSelectionUI");
}

void MissionSelectionUI::setDetails() {
    // An id of 0 wraps round to a huge index here; the checks below reject it before the list is
    // read, and the text stays as it was.
    size_t i = size_t(currentMissionId - 1);
    if (missionsText && currentMissionId >= 1 && i < missionDetails.size())
        missionsText->setLocalized(missionDetails[i]);
}

void MissionSelectionUI::setSelectedImage() {
    for (size_t i = 0; i < selectedImages.size(); ++i) {
        if (selectedImages[i]) selectedImages[i]->setActive(int(i) == currentMissionId - 1);
    }
}

void MissionSelectionUI::HideNextBtn() {
    if (nextBtn) nextBtn->setActive(false);
}

void MissionSelectionUI::ShowNextBtn() {
    if (nextBtn) nextBtn->setActive(true);
}
