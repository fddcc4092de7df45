// Mission and stage selection: lock overlays, stage buttons painted from the unlock state and
// the stored objectives, locked presses, the details panel.
#include "MenuTestKit.h"
#include "engine/ui/Image.h"
#include "game/data/StageRecord.h"
#include "game/frontend/LevelDetailsPanel.h"
#include "game/frontend/LevelSelectionItem.h"
#include "game/frontend/LevelSelectionUI.h"
#include "game/frontend/MissionSelectionUI.h"

using namespace menutest;

namespace {

// Tests call openStages first, then read the stage buttons by mission and stage number through
// stage, stars and locked. Both numbers count from 1, as in the object names Map1 and Stage1.
class Selection : public MenuTest {
protected:
    // The stored unlock state, then the menu, then the stage screen of `mission`.
    void openStages(const char* unlock, int mission) {
        // Stored before the scene loads, so the menu starts from this state. The text is mission,
        // underscore, stage: "1_3" means mission 1 is open up to stage 3.
        engine::Prefs::setString("unlockedMissions", unlock);
        loadMenu();
        // The mission is chosen before the screen opens, because the stage screen shows the map of
        // the mission selected at that moment.
        gc()->SelectedMission = mission;
        switcher->setScreen(2);
        frame();
        stages = switcher->allScreens[2]->getComponent<LevelSelectionUI>();
    }
    std::string stage(int m, int s) const {
        return std::string(kScreens) + "LevelSelection/Maps/Map" + std::to_string(m) + "/Stage" +
               std::to_string(s);
    }
    // Reads the painted sprites rather than the stored data: three characters, '*' for a full star
    // and '.' for anything else, so objectives 0 and 2 reached give "*.*".
    std::string stars(int m, int s) {
        std::string out;
        for (int j = 0; j < 3; ++j) {
            auto* img =
                at(stage(m, s) + "/Stars/Star" + std::to_string(j))->getComponent<engine::Image>();
            out += img->sprite() == "ui/starFull" ? '*' : '.';
        }
        return out;
    }
    bool locked(int m, int s) { return shown(stage(m, s) + "/Lock"); }
    // Null until openStages has run.
    LevelSelectionUI* stages = nullptr;
};

}  // namespace

TEST_F(Selection, StagesBeforeTheCurrentAreClearedTheCurrentShowsItsStarsTheRestAreLocked) {
    // Each entry is an objective's index, a colon and 1 when it was reached, joined by
    // underscores. Only stage 3 gets a stored status here; the full stars expected on stages 1 and
    // 2 follow from their place before the current stage.
    engine::Prefs::setString(GameController::completionKey(1, 3), "0:1_1:0_2:1");
    openStages("1_3", 1);
    EXPECT_EQ(stars(1, 1), "***");
    EXPECT_EQ(stars(1, 2), "***");
    EXPECT_FALSE(locked(1, 1));
    EXPECT_FALSE(locked(1, 3));
    EXPECT_EQ(stars(1, 3), "*.*");
    for (int s = 4; s <= 8; ++s) EXPECT_TRUE(locked(1, s)) << s;
    // The default passed is empty, so reading "undefined" proves that the key was written. It also
    // shows that stage 1 has full stars without any stored objectives.
    EXPECT_EQ(engine::Prefs::getString(GameController::completionKey(1, 1), ""), "undefined");
}

TEST_F(Selection, OnlyTheChosenMissionsMapShowsAndItsStagesStartThatMission) {
    openStages("3_2", 2);  // mission 2 is behind the unlocked one: all open
    EXPECT_FALSE(shown(std::string(kScreens) + "LevelSelection/Maps/Map1"));
    EXPECT_TRUE(shown(std::string(kScreens) + "LevelSelection/Maps/Map2"));
    // The stored stage number 2 counts for mission 3 alone. Mission 2 comes before it, so all
    // eight of its stages are open.
    for (int s = 1; s <= 8; ++s) EXPECT_FALSE(locked(2, s)) << s;
    ASSERT_TRUE(click(stage(2, 5)));
    EXPECT_EQ(gc()->SelectedMission, 2);
    EXPECT_EQ(gc()->SelectedLevel, 5);
    EXPECT_EQ(switcher->screenId, 6);
}

TEST_F(Selection, AMissionAheadOfTheUnlockedOneIsAllLocked) {
    // Stage 4 is the limit within mission 1; it opens nothing in mission 2, not even stages 1 to
    // 4.
    openStages("1_4", 2);
    for (int s = 1; s <= 8; ++s) EXPECT_TRUE(locked(2, s)) << s;
}

TEST_F(Selection, ALockedStageSaysSoAndChangesNothing) {
    openStages("1_2", 1);
    // A known value to start from, so that finding 1 again after pressing stage 5 proves the
    // locked press stored nothing.
    gc()->SelectedLevel = 1;
    ASSERT_TRUE(click(stage(1, 5)));
    EXPECT_EQ(label(std::string(kScreens) + "LevelSelection/Objectives"), "Level is locked");
    EXPECT_EQ(gc()->SelectedLevel, 1);
    EXPECT_EQ(switcher->screenId, 2);
    EXPECT_EQ(stages->currentLevelId, 1);
}

TEST_F(Selection, AStageButtonWithoutItsNumberIsLoggedAndGoesNowhere) {
    openStages("1_2", 1);
    auto* item = at(stage(1, 1))->getComponent<LevelSelectionItem>();
    // Zero counts as a missing number. The handler is called directly and must log and return
    // before it selects a stage or changes the screen.
    item->lvlNumb = 0;
    item->LevelClicked();
    EXPECT_TRUE(log.hasLine("level selection :: level number not setted"));
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
    EXPECT_EQ(switcher->screenId, 2);
    EXPECT_EQ(label(std::string(kScreens) + "LevelSelection/Objectives"), "Please select level");
}

TEST_F(Selection, StarsComeFromTheEntriesReachedOnly) {
    struct Case {
        const char* status;
        std::vector<bool> stars;
    };
    // The result follows the entries in the text, capped at the wanted count: four entries give
    // three stars, while "0:1" gives just one element. "undefined" gives a full row of false. An
    // entry without a colon, like "01", counts as not reached but keeps its place. Only the part
    // between the first and second colon matters and it must be exactly "1", so "0:1:0" is reached
    // and "1:11" is not.
    const Case cases[] = {{"0:1_1:0_2:1", {true, false, true}},
                          {"undefined", {false, false, false}},
                          {"0:1_1:1_2:1_3:1", {true, true, true}},
                          {"0:1", {true}},
                          {"01_1:1", {false, true}},
                          {"0:1:0_1:11", {true, false}}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelSelectionItem::earnedStars(c.status, 3), c.stars) << c.status;
}

TEST_F(Selection, LockedMissionsCarryTheirOverlayAndOnlyLog) {
    // Missions 1 and 2 are open and mission 3 is the first locked one, which puts the border
    // between the second and third overlay.
    engine::Prefs::setString("unlockedMissions", "2_1");
    loadMenu();
    switcher->setScreen(1);
    frame();
    auto* missions = switcher->allScreens[1]->getComponent<MissionSelectionUI>();
    std::string m = std::string(kScreens) + "MissionSelection/Missions/Mission";
    EXPECT_FALSE(shown(m + "1/Lock"));
    EXPECT_FALSE(shown(m + "2/Lock"));
    EXPECT_TRUE(shown(m + "3/Lock"));
    // Mission 3 is tried first, while the screen is still 1, because the accepted press on mission
    // 2 below moves on to the stage screen.
    missions->MissionClicked(3);
    EXPECT_TRUE(log.hasLine("Sorry Misssion Closed"));
    EXPECT_EQ(switcher->screenId, 1);
    missions->MissionClicked(2);
    EXPECT_EQ(gc()->SelectedMission, 2);
    EXPECT_EQ(switcher->screenId, 2);
    switcher->setScreen(1);
    EXPECT_EQ(missions->currentMissionId, 1);  // leaving the screen forgets the choice
}

TEST_F(Selection, TheDetailsPanelFillsOneLinePerObjectiveAndSlidesIn) {
    openStages("1_1", 1);
    auto* panel = switcher->allScreens[2]->getComponentInChildren<LevelDetailsPanel>(true);
    ASSERT_NE(panel, nullptr);
    // A marker for the third line. The level below has two objectives, so SetDetails must leave
    // this text alone instead of writing past the end of the list.
    panel->starsDesc[2]->setText("before");
    LevelFromInspector level;
    level.lvlNumber = "Stage 9";
    level.lvlBriefings = "Hold the gate";
    // The first bonus goes to the cash label and the second to the gold label, so 300 and 20 are
    // expected there.
    level.bonusList = {300, 20, 50};
    level.missionCompleteTasks = {{0, "Finish", 0}, {2, "Five head shots", 5}};
    panel->SetDetails(level);
    EXPECT_EQ(panel->starsDesc[0]->text(), "Finish");
    EXPECT_EQ(panel->starsDesc[1]->text(), "Five head shots");
    EXPECT_EQ(panel->starsDesc[2]->text(), "before");
    // The lines start folded flat, the unused third one included, and unfold during the animation.
    EXPECT_FLOAT_EQ(panel->starsDesc[2]->transform()->localScale().y, 0.f);
    EXPECT_EQ(panel->heading->text(), "Stage 9");
    EXPECT_EQ(panel->cash->text(), "300");
    EXPECT_EQ(panel->gold->text(), "20");
    // Time enough for the side panel to reach its shown position and for all three lines to grow
    // back to full height.
    run(1.3f);
    EXPECT_FLOAT_EQ(panel->sidePanel->anchoredPosition().x, LevelDetailsPanel::kShownX);
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(panel->starsDesc[size_t(j)]->transform()->localScale().y, 1.f) << j;
}
