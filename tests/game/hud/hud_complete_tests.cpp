// The stage-complete screen: the win timeline up to the "LevelClear" interstitial, the rewards
// paid once when the screen opens, the objective status saved with the next stage's unlock,
// the stars, the double reward and the way on.
#include "HudWorld.h"
#include "engine/core/Time.h"
#include "game/data/GameDataLoader.h"
#include "game/data/LevelCompleteTask.h"
#include "game/hud/CompleteAnimationController.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/LevelCompleteUIController.h"
#include "game/hud/StageObjectives.h"

using namespace hudtest;
using engine::Time;

namespace {

// Builds a stage record with just the two fields the complete screen is tested on. `bonus` holds
// cash, coins and XP in that order, so {300, 5, 40} pays 300 cash, 5 coins and 40 XP. Each task is
// a type, its text and a target, where a target of 0 means the default for that type.
LevelFromInspector stageRecord(std::vector<int> bonus, std::vector<LevelCompleteTask> tasks) {
    LevelFromInspector l;
    l.bonusList = std::move(bonus);
    l.missionCompleteTasks = std::move(tasks);
    return l;
}

}  // namespace

// The HUD world with one mission of eight equal stages, the player on stage 3, which is also the
// furthest one unlocked. Tests change health, head shots or the record first and then call `win`,
// because the screen reads them as it opens.
class HudComplete : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        auto* list =
            engine::GameObject::create("StageList")->addComponent<VxGameDataLoaderInspector>();
        MissionsFromInspector m;
        for (int s = 1; s <= 8; ++s) {
            m.levels.push_back(
                stageRecord({300, 5, 40}, {{0, "finish", 0}, {1, "health", 0}, {2, "heads", 3}}));
        }
        list->mission.push_back(m);
        // Mission and stage numbers count from 1 while the lists count from 0, so this stage's
        // record is `mission[0].levels[2]`.
        gc()->SelectedMission = 1;
        gc()->SelectedLevel = 3;
        // Stored before the two getters below, which load the unlock state from the preference. A
        // win on stage 3 should then turn "1_3" into "1_4".
        engine::Prefs::setString("unlockedMissions", "1_3");
        gc()->getUnlockedMissions();
        gc()->getUnlockedLevels();
        sounds = makeSounds();
        sounds->collectStar = engine::AudioClip::create("star", 0.2f);
    }
    // `find` also reaches hidden objects, so this works before the screen has opened.
    LevelCompleteUIController* screen() {
        return find("LevelComplete")->getComponent<LevelCompleteUIController>();
    }
    std::string value(const char* row) {
        return find(std::string("LevelComplete/Rewards/") + row + "/Value")
            ->getComponent<engine::Text>()
            ->text();
    }
    // Play, then the last kill: the stage's win sequence from here.
    void win() {
        // The stage must be in play before it can be won. No enemy exists to make the last kill,
        // so the flag and the call stand in for it.
        startPlay();
        stage->isGameCompleted = true;
        stage->GameComplete();
    }
    SoundController* sounds = nullptr;
};

TEST_F(HudComplete, WinTimelineEndsWithTheLevelClearInterstitial) {
    win();
    // Times are measured from the win, because `startPlay` has already moved the clock. Each event
    // is bracketed: the fader is still off at 1.05 s and on at 1.15 s.
    const float won = Time::time();
    runUntil(won + 1.05f);
    EXPECT_FALSE(shown("Fader"));
    runUntil(won + 1.15f);
    EXPECT_TRUE(shown("Fader"));
    runUntil(won + 3.05f);
    EXPECT_FALSE(shown("LevelComplete"));
    while (!shown("LevelComplete") && Time::time() < won + 4) frame();
    // The loop above gives up 4 s after the win, so a screen that never opens fails the next check
    // instead of hanging the test. The 0.02 tolerance is a little over one frame.
    const float opened = Time::time();
    EXPECT_NEAR(opened, won + 3.1f, 0.02f);
    runUntil(opened + 1.95f);
    EXPECT_EQ(ads->count("interstitial:LevelClear"), 0);
    runUntil(opened + 2.05f);
    EXPECT_EQ(ads->log, std::vector<std::string>{"interstitial:LevelClear"});  // 2 s after it shows
}

TEST_F(HudComplete, OpeningPaysTheBonusSavesTheStatusAndUnlocksOnce) {
    // 45.25 has an exact float value, so doubling gives a true tie at 90.5, and the even neighbour
    // 90 wins over 91.
    stage->PlayerHealth = 45.25f;  // 90.5 doubled rounds to the even 90
    stage->totalHeadShots = 3;
    win();
    // The screen opens about 3.1 s after the win, so this stops roughly 0.1 s into it, early
    // enough to catch the total still near its start.
    run(3.2f);
    ASSERT_TRUE(shown("LevelComplete"));
    EXPECT_EQ(value("Cash"), "300");
    EXPECT_EQ(value("Health"), "90");
    // This reward is drawn at random as a multiple of ten from 40 to 190. It is read from its
    // label and reused, so the test does not depend on the draw.
    int heads = std::stoi(value("HeadShot"));
    EXPECT_GE(heads, 40);
    EXPECT_LE(heads, 190);
    EXPECT_EQ(heads % 10, 0);
    EXPECT_EQ(screen()->totalBonus, 300 + 90 + heads);
    // The total counts up to what was paid.
    EXPECT_LT(std::stoi(value("Total")), screen()->totalBonus / 4);
    // The count-up is sampled about 0.1, 1.1 and 2.2 s after opening: below a quarter, between a
    // quarter and the whole, and finished.
    run(1);
    EXPECT_GT(std::stoi(value("Total")), screen()->totalBonus / 4);
    EXPECT_LT(std::stoi(value("Total")), screen()->totalBonus);
    run(1.1f);
    EXPECT_EQ(value("Total"), std::to_string(screen()->totalBonus));
    EXPECT_EQ(wallet->GetTotalCashCount(), screen()->totalBonus);
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 5);
    EXPECT_EQ(wallet->GetTotalXPCount(), 40);
    EXPECT_EQ(engine::Prefs::getString("unlockedMissions", ""), "1_4");
    // Each part is a type and whether it was reached, joined by underscores. Health 45.25 misses
    // the default of 60, giving 1:0; three head shots meet the target of 3, giving 2:1.
    EXPECT_EQ(gc()->GetCompletionStatus(1, 3), "0:1_1:0_2:1");
    // Shown again (the screen hidden and reopened): nothing is paid or stored twice.
    int cash = wallet->GetTotalCashCount();
    find("LevelComplete")->setActive(false);
    find("LevelComplete")->setActive(true);
    run(8);
    EXPECT_EQ(wallet->GetTotalCashCount(), cash);
    EXPECT_EQ(gc()->GetCompletionStatus(1, 3), "0:1_1:0_2:1");
}

TEST_F(HudComplete, AStageWithoutARecordIsStillSavedAndUnlocked) {
    // Without a record there is no bonus and there are no objectives, but the win must still move
    // the unlock on.
    gc()->vxGameDataLoader->mission.clear();
    win();
    run(3.2f);
    EXPECT_EQ(engine::Prefs::getString("unlockedMissions", ""), "1_4");
    EXPECT_EQ(value("Cash"), "0");
}

TEST_F(HudComplete, ObjectivesAreRatedByTypeWithTheirDefaults) {
    struct Case {
        std::vector<LevelCompleteTask> tasks;
        float health;
        int heads;
        float left;
        std::vector<std::string> status;
    };
    // With target 0, health needs 60, head shots need 1 and `remainingTime` needs 50, so 59 and
    // 49.9 fail while 60 and 50.0 pass. A target above 0 replaces the default, which is why health
    // 30 passes against 30. Type 7 is unknown and leaves no entry.
    std::vector<Case> table = {
        {{{1, "", 0}, {2, "", 3}, {3, "", 0}}, 59, 3, 50.0f, {"1:0", "2:1", "3:1"}},
        {{{1, "", 0}, {2, "", 0}, {3, "", 0}}, 60, 1, 49.9f, {"1:1", "2:1", "3:0"}},
        {{{0, "", 0}, {7, "", 1}, {1, "", 30}}, 30, 0, 0, {"0:1", "1:1"}},
        {{{2, "", 0}}, 100, 0, 100, {"2:0"}},
    };
    for (const Case& c : table) {
        stage->PlayerHealth = c.health;
        stage->totalHeadShots = c.heads;
        stage->remainingTime = c.left;
        EXPECT_EQ(StageObjectives::rate(c.tasks, *stage), c.status);
    }
}

TEST_F(HudComplete, StarsShowTheSavedStatusAndTheScreenGetsItsButtons) {
    // 80 health reaches the default of 60 and no head shots miss the target of 3, so two stars are
    // full and the third is empty.
    stage->PlayerHealth = 80;
    stage->totalHeadShots = 0;
    gc()->vxGameDataLoader->mission[0].levels[2] =
        stageRecord({100, 0, 0}, {{0, "", 0}, {1, "", 0}, {2, "", 3}});
    auto* anim = find("LevelComplete/Animation")->getComponent<CompleteAnimationController>();
    receiver("Listener");  // keeps the message count honest
    win();
    run(3.2f);
    // Taken before the stars begin, so the difference further down counts just the sounds of this
    // showing.
    int startedBefore = started("star");
    run(1.0f);  // the badge has landed (0.8 + 0.8 s) and the stars begin
    run(2.0f);
    std::vector<std::string> sprites;
    for (auto& star : anim->stars) sprites.push_back(star->getComponent<engine::Image>()->sprite());
    EXPECT_EQ(sprites, (std::vector<std::string>{"ui/starFull", "ui/starFull", "ui/starEmpty"}));
    EXPECT_EQ(started("star") - startedBefore, 2);  // one per earned star
    EXPECT_FALSE(shown("LevelComplete/CompleteRoot"));
    run(4.0f);
    EXPECT_TRUE(shown("LevelComplete/CompleteRoot"));
    EXPECT_EQ(anim->completeStatusString.size(), 3u);
    run(0.9f);
    EXPECT_FLOAT_EQ(find("LevelComplete/CompleteRoot/Buttons")
                        ->getComponent<engine::RectTransform>()
                        ->anchoredPosition()
                        .y,
                    100);
    // Shown again: the status is built afresh, not appended to.
    find("LevelComplete")->setActive(false);
    find("LevelComplete")->setActive(true);
    // Long enough for the whole sequence to play again; a status that was appended to would now
    // hold six entries.
    run(9);
    EXPECT_EQ(anim->completeStatusString.size(), 3u);
}

// The objectives panel lists the stage's objectives of known types, each with a full star when
// it was reached; lines without an objective hide; its cross closes it and leaves the screen.
TEST_F(HudComplete, TheObjectivesPanelMarksEachObjectiveAndClosesByItsCross) {
    struct Case {
        std::vector<LevelCompleteTask> tasks;
        std::vector<std::string> lines, marks;
    };
    const std::string full = "ui/starFull", empty = "ui/starEmpty";
    const std::vector<Case> table = {
        {{{0, "Complete the stage", 0},
          {1, "Finish with at least 60 health", 0},
          {2, "Get 3 head shots", 3}},
         {"Complete the stage", "Finish with at least 60 health", "Get 3 head shots"},
         {full, empty, full}},
        // An objective of no known type earns no star, so it is not listed either.
        {{{7, "Unknown", 0}, {2, "Get 5 head shots", 5}}, {"Get 5 head shots"}, {empty}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.lines.front());
        // The fixture arrives already set up, so even the first case rebuilds it. The case table
        // holds plain text and numbers and outlives the worlds.
        TearDown();
        SetUp();
        // One short of the 60 health objective. The three head shots below meet a target of 3 but
        // not one of 5.
        stage->PlayerHealth = 59;
        stage->totalHeadShots = 3;
        gc()->vxGameDataLoader->mission[0].levels[2] = stageRecord({100, 0, 0}, c.tasks);
        win();
        run(3.2f);
        ASSERT_TRUE(shown("LevelComplete/Objectives"));
        for (size_t k = 0; k < 3; ++k) {
            const std::string line = "LevelComplete/Objectives/Line" + std::to_string(k);
            // The second case has one known objective, so Line0 shows and Line1 and Line2 must be
            // hidden. The assert also guards the reads of `c.lines[k]` and `c.marks[k]` below.
            ASSERT_EQ(shown(line), k < c.lines.size()) << line;
            if (k >= c.lines.size()) continue;
            EXPECT_EQ(find(line)->getComponent<engine::Text>()->text(), c.lines[k]);
            EXPECT_EQ(find(line + "/Mark")->getComponent<engine::Image>()->sprite(), c.marks[k]);
        }
        // The driver takes the path from the root object, unlike `find`, which starts below the
        // HUD. It relies on the name SetUp gives the HUD object.
        const char* cross = "GameplayHUD/LevelComplete/Objectives/Close";
        ASSERT_TRUE(engine::UiDriver::isClickable(cross));
        engine::UiDriver::click(cross);
        engine::UiDriver::runUntilIdle();
        EXPECT_FALSE(shown("LevelComplete/Objectives"));
        EXPECT_TRUE(shown("LevelComplete"));
    }
}

TEST_F(HudComplete, FewerObjectivesThanStarsLeaveTheRestHidden) {
    gc()->vxGameDataLoader->mission[0].levels[2] = stageRecord({100, 0, 0}, {{0, "", 0}});
    auto* anim = find("LevelComplete/Animation")->getComponent<CompleteAnimationController>();
    win();
    run(10);
    // `activeSelf` reads the star's own switch, so a hidden parent cannot make the checks for the
    // other two pass.
    EXPECT_TRUE(anim->stars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(anim->stars[1]->gameObject()->activeSelf());
    EXPECT_FALSE(anim->stars[2]->gameObject()->activeSelf());
}

TEST_F(HudComplete, DoubleRewardPaysTheBonusAgainForACompletedVideo) {
    win();
    run(3.2f);
    int cash = wallet->GetTotalCashCount();
    // Both networks have a video, so the log shows the order of the search: 2 is asked first and 1
    // is never reached.
    ads->ready = {2, 1};
    screen()->DoubleReward();
    EXPECT_EQ(ads->log.back(), "started:2");
    EXPECT_EQ(ads->count("show:1"), 0);            // the search stopped at network 2
    EXPECT_EQ(wallet->GetTotalCashCount(), cash);  // not yet
    // Completing takes the callback out before calling it, so one video pays once; a further
    // payment needs a new request.
    ads->complete();
    EXPECT_EQ(wallet->GetTotalCashCount(), cash + screen()->totalBonus);
    engine::GameObject* window = find("PopUps/CongratsScreen(Clone)");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getComponent<CongratsUIController>()->reward->text(),
              std::to_string(screen()->totalBonus));
    // A video that never completes pays nothing; none at all floats a refusal.
    screen()->DoubleReward();
    find("LevelComplete")->setActive(false);  // leaving: the callback goes with the screen
    ads->complete();
    EXPECT_EQ(wallet->GetTotalCashCount(), cash + screen()->totalBonus);
}

TEST_F(HudComplete, NextGoesToTheNextStageOrTheMenuAfterTheLast) {
    win();
    run(3.2f);
    screen()->Next();
    EXPECT_EQ(gc()->SelectedLevel, 4);
    frame();
    EXPECT_EQ(ads->log.back(), "interstitial:Next");
    EXPECT_EQ(loaded, std::vector<std::string>{"GamePlayNewFPS"});
}

TEST_F(HudComplete, NextAfterTheLastStageGoesToTheMenu) {
    // Stage 8 is the last in the record. The unlock state is stored and loaded again because SetUp
    // left it at stage 3.
    gc()->SelectedLevel = 8;
    engine::Prefs::setString("unlockedMissions", "1_8");
    gc()->getUnlockedMissions();
    gc()->getUnlockedLevels();
    win();
    run(3.2f);
    screen()->Next();
    // The selection still moves on, to 9, one past the eight stages; that is what sends the player
    // to the menu.
    EXPECT_EQ(gc()->SelectedLevel, 9);
    frame();
    EXPECT_EQ(ads->log.back(), "interstitial:Home");
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenuNew"});
}

TEST_F(HudComplete, AchievementsAndDailyTasksByStage) {
    gc()->achievementManager = receiver<AchievementsManager>("Achievements");
    gc()->taskManager = receiver<DailyTaskManager>("Tasks");
    // The three receivers write to one shared list, so the order of calls across managers is
    // compared too, and a recorded message sent to the wrong one would appear as an extra entry.
    receiver<LeaderBoardController>("Leaderboard");
    struct Case {
        int stage;
        std::vector<std::string> calls;
    };
    std::vector<Case> table = {
        {1, {"updateAchievement 2", "updateTask 2", "updateTask 9", "updateTask 9"}},
        {3, {"unlockAchievement 0", "updateTask 9"}},
        {5, {"updateAchievement 7", "updateTask 9"}},
        {6, {"unlockAchievement 1", "updateTask 9"}},
        {2, {"updateTask 9"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.stage);
        heard().clear();
        gc()->SelectedLevel = c.stage;
        auto* go = engine::GameObject::create("Screen");
        // Switched off while the component is added, so the screen first comes alive at
        // `setActive(true)`, as it does in the HUD, with the case's stage already selected.
        go->setActive(false);
        go->addComponent<LevelCompleteUIController>();
        go->setActive(true);
        frame();
        std::vector<std::string> calls;
        for (auto& h : heard()) calls.push_back(h.method + " " + h.arg);
        EXPECT_EQ(calls, c.calls);
        // Removed at once, so this case's screen cannot send messages into the next one's list.
        engine::destroyImmediate(go);
    }
}
