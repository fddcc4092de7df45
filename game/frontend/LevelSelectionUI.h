#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MapSelectionItem;
class LevelDetailsPanel;

// Menu screen 2: the stages of the chosen mission as a map of buttons, with a details panel;
// choosing an unlocked stage sets GameController's mission and stage and opens the store.
class LevelSelectionUI : public engine::Behaviour {
public:
    static constexpr int kMissionScreen = 1;
    static constexpr int kStoreScreen = 6;

    int unlockedLevels = 1, unlockedMissions = 1;
    int currentMissionId = 1, currentLevelId = 1;
    int lastMissionId = 0, lastLevelId = 0;  // 0 = none
    engine::Ref<engine::Text> objectives, cash, lvlNumbText;
    std::string selectedSprite, clearedLevel, lockedLvl;
    std::vector<engine::Ref<MapSelectionItem>> maps;  // index mission - 1
    engine::Ref<LevelDetailsPanel> levelDetailsPanel;
    bool isInitialised = false;

    static void bind(engine::ClassInfo<LevelSelectionUI>& c);

    void LevelClicked(int missionNumber, int lvlNumb);
    void NextButton();
    void startClicked();
    void BackClicked();
    void InitLevelDetails();
    void showDescription(std::string s);
    void setDetails();
    bool isLocked(int missionNumber, int lvlNumb) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void rebuildMaps();
    MapSelectionItem* map(int missionId) const;
};
