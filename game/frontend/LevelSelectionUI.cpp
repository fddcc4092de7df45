/*
 * Runs the stage screen: it shows one mission's map, checks clicks against the unlock state and
 * hands the chosen stage to the store screen. Enabling the screen copies the unlock counts from
 * GameController, and isLocked works on that copy. An accepted click moves the current ids to the
 * last ids, updates texts and highlight in setDetails, then goes through NextButton, which writes
 * the choice back to GameController before the store opens.
 */
#include "game/frontend/LevelSelectionUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/frontend/LevelDetailsPanel.h"
#include "game/frontend/MapSelectionItem.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/DataText.h"
#include "game/hud/HudSounds.h"

void LevelSelectionUI::bind(engine::ClassInfo<LevelSelectionUI>& c) {
    c.field("objectives", &LevelSelectionUI::objectives)
        .field("cash", &LevelSelectionUI::cash)
        .field("lvlNumbText", &LevelSelectionUI::lvlNumbText)
        .field("selectedSprite", &LevelSelectionUI::selectedSprite)
        .field("clearedLevel", &LevelSelectionUI::clearedLevel)
        .field("lockedLvl", &LevelSelectionUI::lockedLvl)
        .field("maps", &LevelSelectionUI::maps)
        .field("levelDetailsPanel", &LevelSelectionUI::levelDetailsPanel)
        .method("NextButton", &LevelSelectionUI::NextButton)
        .method("startClicked", &LevelSelectionUI::startClicked)
        .method("BackClicked", &LevelSelectionUI::BackClicked)
        .method("InitLevelDetails", &LevelSelectionUI::InitLevelDetails)
        .method("showDescription", &LevelSelectionUI::showDescription)
        .method("setDetails", &LevelSelectionUI::setDetails);
}

MapSelectionItem* LevelSelectionUI::map(int missionId) const {
    // Mission ids count from 1 and slots from 0, so mission 2 is maps[1]. An empty slot also gives
    // null, so callers must check the result.
    if (missionId < 1 || missionId > int(maps.size())) return nullptr;
    return maps[size_t(missionId - 1)].get();
}

void LevelSelectionUI::onEnable() {
    engine::Time::setTimeScale(1, "LevelSelectionUI");
    currentLevelId = 1;
    rebuildMaps();
}

void LevelSelectionUI::onDisable() {
    currentMissionId = 1;
    currentLevelId = 1;
    // Zero means there is no earlier choice, and setDetails then has no old highlight to clear.
    lastMissionId = 0;
    lastLevelId = 0;
}

// Only the chosen mission's map is shown, painted from the unlock state.
void LevelSelectionUI::rebuildMaps() {
    GameController* gc = GameController::Instance();
    // These copies are refreshed only here, so an unlock made while the screen is open shows after
    // the next enable.
    unlockedMissions = gc->getUnlockedMissions();
    unlockedLevels = gc->getUnlockedLevels();
    int selected = gc->SelectedMission;
    for (size_t i = 0; i < maps.size(); ++i) {
        // Slot i holds mission i + 1. A selected mission outside the list therefore hides every
        // map, and the null check below ends the rebuild.
        if (maps[i]) maps[i]->gameObject()->setActive(int(i) == selected - 1);
    }
    MapSelectionItem* m = map(selected);
    if (!m) {
        engine::Log::info("Level Selection :: no stage map for mission " +
                          std::to_string(selected));
        return;
    }
    // With two missions unlocked, mission 3 is fully locked, mission 2 opens up to unlockedLevels
    // and mission 1 is fully open.
    if (selected > unlockedMissions) {
        m->setAllLocked();
    } else if (selected == unlockedMissions) {
        m->UnlockLevels(unlockedLevels);
    } else {
        m->setAllUnLocked();
    }
}

bool LevelSelectionUI::isLocked(int missionNumber, int lvlNumb) const {
    // The level count applies to the newest unlocked mission only. With 2 missions and 5 levels
    // unlocked, mission 2 level 6 is locked, while mission 1 level 6 is open.
    return missionNumber > unlockedMissions ||
           (missionNumber == unlockedMissions && lvlNumb > unlockedLevels);
}

void LevelSelectionUI::LevelClicked(int missionNumber, int lvlNumb) {
    if (isLocked(missionNumber, lvlNumb)) {
        showDescription("Level is locked");
        return;
    }
    // The old ids must be saved before they are overwritten, as setDetails uses them to take the
    // highlight off the previous button.
    lastMissionId = currentMissionId;
    lastLevelId = currentLevelId;
    currentMissionId = missionNumber;
    currentLevelId = lvlNumb;
    setDetails();
    HudSounds::buttonClick();
    NextButton();
}

void LevelSelectionUI::NextButton() {
    // Level 0 stands for nothing chosen and gets a prompt instead of a screen change.
    if (currentLevelId == 0) {
        HudSounds::buttonClick();
        showDescription("Please select level");
        return;
    }
    // Checked again because this method is also bound by name and can run without LevelClicked
    // before it.
    if (isLocked(currentMissionId, currentLevelId)) return;
    GameController* gc = GameController::Instance();
    gc->SelectedLevel = currentLevelId;
    gc->SelectedMission = currentMissionId;
    startClicked();
}

void LevelSelectionUI::startClicked() {
    UIScreensHandler::show(kStoreScreen, "LevelSelectionUI");
    HudSounds::buttonClick();
}

void LevelSelectionUI::BackClicked() {
    HudSounds::buttonClick();
    UIScreensHandler::show(kMissionScreen, "LevelSelectionUI");
}

void LevelSelectionUI::InitLevelDetails() {
    LevelClicked(1, 1);
}

void LevelSelectionUI::showDescription(std::string s) {
    if (!objectives) return;
    // The text changes while the object is off, so components that act on enable start afresh with
    // the new text. The label ends up active even if it was hidden before.
    objectives->gameObject()->setActive(false);
    DataText::show(objectives.get(), s);
    objectives->gameObject()->setActive(true);
}

void LevelSelectionUI::setDetails() {
    if (lvlNumbText) lvlNumbText->setText("# " + std::to_string(currentLevelId));
    GameController* gc = GameController::Instance();
    LevelFromInspector* level = nullptr;
    if (VxGameDataLoaderInspector* data = gc->vxGameDataLoader.get()) {
        MissionsFromInspector* mission = data->GetMissionWithIndex(currentMissionId);
        // A missing mission or level leaves the briefing, cash and panel as they were, but the
        // highlight below still moves.
        level = mission ? mission->GetLevelFromInspector(currentLevelId) : nullptr;
        if (level) {
            showDescription(level->lvlBriefings);
            if (cash && !level->bonusList.empty())
                cash->setText(std::to_string(level->bonusList[0]));
            if (levelDetailsPanel) levelDetailsPanel->SetDetails(*level);
        } else {
            engine::Log::info(" Level Selection ::  levelmeta is NUllllllll");
        }
    }
    // The old button is cleared before the new one is marked; when the same stage is clicked
    // twice, this order leaves it selected.
    if (lastMissionId != 0 && lastLevelId != 0) {
        if (MapSelectionItem* m = map(lastMissionId)) m->SetAsNormal(lastLevelId);
    }
    if (MapSelectionItem* m = map(currentMissionId)) m->SetAsSelected(currentLevelId);
}
