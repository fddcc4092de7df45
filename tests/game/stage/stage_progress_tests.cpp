// During play: kill reports counted per location, waves released at their thresholds,
// locations cleared once each, the win timeline, the clock and the player's damage.
#include "StageTestSupport.h"
#include "game/stage/StageClockText.h"

using namespace stagetest;
using GSC = GameSceneController;

namespace {

class ProgressTest : public StageTest {
protected:
    // Dereferences the lookup unchecked, so a stage must be loaded first; location() has the same
    // precondition.
    FakePopUps& popUps() { return *find<FakePopUps>("PopUps"); }
    int location() const { return stage()->missionLocationProgress->currentLocation; }
};

TEST_F(ProgressTest, KillsReleaseWavesAndClearTwoLocations) {
    loadStage(1, 1);
    startPlay();
    ASSERT_EQ(enemies(), 3);
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);
    // The numerator counts kills in the current location, while the 8 is the whole stage: five in
    // location 1 and three in location 2. The bar shows the same fraction, 2 / 8 = 0.25.
    EXPECT_EQ(hud().log.last("setMissionStatsCount")->text, "2/8");
    EXPECT_FLOAT_EQ(hud().log.last("setMissionStats")->value, 0.25f);
    kill(GSC::kSoldierKill);  // the second wave's threshold
    // Waves are released by the running stage, not inside the kill report, so a few frames must
    // pass before the new enemies can be counted.
    runFor(0.05f);
    EXPECT_EQ(enemies(), 5);
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);  // location 1 cleared: 5 of 8
    EXPECT_EQ(hud().log.last("setMissionStatsCount")->text, "5/8");
    EXPECT_FLOAT_EQ(hud().log.last("setMissionStats")->value, 0.625f);
    const float cleared = now();

    // 0.99 s and then 1.01 s bracket the popup's delay of one second after the clear.
    runFor(0.99f);
    EXPECT_EQ(popUps().log.calls.size(), 0u);
    runFor(0.02f);
    ASSERT_EQ(popUps().log.count("MediumPopUp"), 1);
    EXPECT_EQ(popUps().log.last("MediumPopUp")->text, "Location Cleared");
    EXPECT_FLOAT_EQ(popUps().log.last("MediumPopUp")->value, 2);
    kill(GSC::kSoldierKill);  // a late report inside the 3 s: counted, no second clear
    // Measured from the clearing kill, not from the late report just above: had that report
    // restarted the 3 s wait, the move to location 2 would come too late for the check at 3.01 s.
    runTo(sinceStart(cleared) + 2.99f);
    EXPECT_EQ(location(), 1);
    runTo(sinceStart(cleared) + 3.01f);
    EXPECT_EQ(location(), 2);
    EXPECT_EQ(organiser()->locationWavesMeta.currentLocationId, 2);
    EXPECT_EQ(organiser()->gameObject()->getComponent<MessageCatcher>()->log.count("setAnimation"),
              1);
    runFor(0.05f);
    EXPECT_EQ(enemies(), 8);  // the new location's first wave
    EXPECT_EQ(hud().log.last("setMissionStatsCount")->text, "6/8");  // shown until the next kill
    kill(GSC::kSoldierKill);
    EXPECT_EQ(hud().log.last("setMissionStatsCount")->text, "1/8");
    // Longer than the 3 s move delay, so a second clear wrongly queued by the late report would
    // have shown itself as location 3 or another popup.
    runFor(5.f);
    EXPECT_EQ(location(), 2);
    EXPECT_EQ(popUps().log.count("MediumPopUp"), 1);
}

TEST_F(ProgressTest, WinTimelineAfterTheLastKill) {
    loadStage(1, 1);
    startPlay();
    // Five reports in one frame pass the wave threshold and clear the location together; the 3.1 s
    // then cover the move to location 2.
    for (int i = 0; i < 5; ++i) kill(GSC::kSoldierKill);
    runFor(3.1f);
    ASSERT_EQ(location(), 2);
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);
    runFor(1.0f);
    // The clock is read before the last kill and compared a second after it, which proves that it
    // stops with the kill and not with the later completion screens.
    const float clock = stage()->elapsedTime;
    kill(GSC::kSoldierKill);  // the last one
    const float last = now();
    EXPECT_TRUE(stage()->isGameCompleted);
    EXPECT_EQ(popUps().log.count("MediumPopUp"), 1);  // no location popup for the last one
    // Damage after the win is ignored, so health stays at 100 although the player is still in the
    // scene.
    stage()->SetPlayersHealth(50);
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, 100);
    runFor(1.f);
    EXPECT_FLOAT_EQ(stage()->elapsedTime, clock);  // frozen at once

    // Seconds from the last kill to the latest call of that name. A call that never came gives -1,
    // which fails the EXPECT_NEAR checks below instead of dereferencing null.
    auto due = [&](const char* name) {
        const Call* c = hud().log.last(name);
        return c ? c->time - last : -1.f;
    };
    auto& weapons = find<MessageCatcher>("Weapons")->log;
    runTo(sinceStart(last) + 1.99f);
    EXPECT_EQ(weapons.count("HideCrossHairFunc"), 0);
    runTo(sinceStart(last) + 2.01f);
    EXPECT_EQ(weapons.count("HideCrossHairFunc"), 1);  // GameComplete
    runTo(sinceStart(last) + 7.2f);
    // The popup follows the crosshair's hiding at 2 s by about 1.1 s, and the results screen comes
    // 2 s after the popup.
    EXPECT_NEAR(due("showCompletePopUp"), 3.1f, 0.011f);
    EXPECT_NEAR(due("ShowLevelCompleteUI"), 5.1f, 0.011f);
    EXPECT_EQ(hud().log.count("showCompletePopUp"), 1);
}

TEST_F(ProgressTest, VehicleKillsClearTankAndHelicopterTargetsTogether) {
    loadStage(1, 2);
    startPlay();
    // The soldiers are reported with frames in between, so that waves due along the way can be
    // released before the vehicles are reported.
    for (int i = 0; i < 12; ++i) {
        kill(GSC::kSoldierKill);
        runFor(0.05f);
    }
    for (int i = 0; i < 4; ++i) kill(GSC::kVehicleKill);
    EXPECT_FALSE(stage()->isGameCompleted);
    kill(GSC::kVehicleKill);  // 3 tanks and 2 helicopters, all reported as vehicles
    EXPECT_TRUE(stage()->isGameCompleted);
    const auto& kills = stage()->missionLocationProgress->listOfLocations[0].listOfTask;
    // The five reports all land in slot 2 and slot 1 stays at 0. Completion therefore has to
    // compare the sum, 3 + 2 = 5; matching each slot with its own target would never finish the
    // stage.
    EXPECT_EQ(kills[1], 0);
    EXPECT_EQ(kills[2], 5);
}

TEST_F(ProgressTest, HeadShotsPerReporter) {
    loadStage(1, 1);
    startPlay();
    struct Case {
        int type, body;
        bool head;
    };
    // The body code for a head depends on the reporter: 1 for soldiers, vehicles and
    // kAnimalKillByPlayer, but 2 for kAnimalKill, where 1 is no head shot.
    const Case cases[] = {{GSC::kSoldierKill, 1, true}, {GSC::kSoldierKill, 0, false},
                          {GSC::kVehicleKill, 1, true}, {GSC::kAnimalKill, 2, true},
                          {GSC::kAnimalKill, 1, false}, {GSC::kAnimalKillByPlayer, 1, true}};
    int heads = 0;
    for (const Case& c : cases) {
        const int badges = hud().log.count("showShotTypeText");
        kill(c.type, c.body);
        heads += c.head;
        EXPECT_EQ(stage()->totalHeadShots, heads) << c.type << "/" << c.body;
        // The bool adds 0 or 1, so a body shot must leave the number of badges unchanged.
        EXPECT_EQ(hud().log.count("showShotTypeText"), badges + c.head) << c.type << "/" << c.body;
    }
    EXPECT_EQ(hud().log.last("showShotTypeText")->text, "+1 HeadShot !!!");
    // Animals and the unused types raise no location count.
    const auto& kills = stage()->missionLocationProgress->listOfLocations[0].listOfTask;
    // Two soldiers in slot 0 and one vehicle in slot 2; the three animal reports appear nowhere.
    EXPECT_EQ(kills, (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(ProgressTest, ClockTextTable) {
    // Fractions are cut, not rounded, and negative times read as zero. Ten to 59 seconds carry a
    // leading space, and the minutes have a fixed 0 in front, so 750 s, 12 min 30 s, becomes "012
    // : 30".
    const std::pair<float, const char*> cases[] = {
        {0, "00 : 00"},      {7, "00 : 07"},      {9.99f, "00 : 09"}, {10, " 00 : 10"},
        {42.9f, " 00 : 42"}, {59.9f, " 00 : 59"}, {60, "01 : 00"},    {65, "01 : 05"},
        {75, "01 : 15"},     {125, "02 : 05"},    {750, "012 : 30"},  {-40, "00 : 00"}};
    for (auto [t, text] : cases) EXPECT_EQ(StageClockText::format(t), text) << t;
}

TEST_F(ProgressTest, ClockCountsUpFromTheTapAndTimesOutAtZero) {
    loadStage(1, 1);
    runTo(3.f);
    stage()->startGame();
    const float tap = now();
    // Times are taken from the tap, as the 3 s spent before it must not count. 42.95 s still reads
    // 42 because the fraction is dropped.
    runTo(sinceStart(tap) + 42.95f);
    EXPECT_EQ(hud().log.last("setTime")->text, " 00 : 42");
    runTo(sinceStart(tap) + 119.99f);
    EXPECT_FALSE(stage()->isGameOver);
    runTo(sinceStart(tap) + 120.f);
    EXPECT_TRUE(stage()->isGameOver);  // remaining exactly 0
    EXPECT_EQ(stage()->gameOverMode, 2);
    EXPECT_EQ(hud().log.last("setTime")->text, "00 : 00");
    runFor(2.f);
    EXPECT_EQ(hud().log.last("setTime")->text, "00 : 00");  // the label stays
}

TEST_F(ProgressTest, DamageThroughArmourAndHealth) {
    loadStage(1, 1);
    startPlay();
    GameSceneController* s = stage();
    FakeShake& shake = *find<FakeShake>("Shake");
    // Waits out the 5 s shake interval, so that the first hit can shake the camera even if the
    // interval is counted from the start.
    runFor(5.1f);
    s->PlayerHealth = 95;
    s->SetPlayersHealth(10);
    EXPECT_FLOAT_EQ(s->PlayerHealth, 85);
    EXPECT_EQ(hud().log.count("showDamageEffect"), 1);
    EXPECT_FLOAT_EQ(hud().log.last("setHealth")->value, 85);
    EXPECT_EQ(shake.log.count("ShakeCamera"), 1);
    s->SetPlayersHealth(1);
    EXPECT_EQ(shake.log.count("ShakeCamera"), 1);  // not again within 5 s

    s->armourHealth = 120;
    s->isArmourSelected = true;
    s->SetPlayersHealth(50);
    // Armour takes the whole hit, 120 - 50 = 70. Health stays at the 84 left by the two earlier
    // hits, 95 - 10 - 1.
    EXPECT_FLOAT_EQ(s->armourHealth, 70);
    EXPECT_FLOAT_EQ(s->PlayerHealth, 84);
    EXPECT_FLOAT_EQ(hud().log.last("setArmourHealth")->value, 70);
    // 80 points against 70 of armour: the armour ends, and the 10 left over do not reach the
    // health.
    s->SetPlayersHealth(80);
    EXPECT_FALSE(s->isArmourSelected);
    EXPECT_FLOAT_EQ(s->PlayerHealth, 84);  // the rest of that hit is lost
    EXPECT_EQ(hud().log.last("ShowRunTimePopup")->text, "Armour Ended!!");
    EXPECT_EQ(hud().log.count("hideArmourBar"), 1);

    // A hit equal to the remaining health is a loss: exactly 0 is enough. Mode 1 stands for death,
    // as 2 does for a time-out.
    s->PlayerHealth = 5;
    s->SetPlayersHealth(5);
    EXPECT_TRUE(s->isGameOver);
    EXPECT_EQ(s->gameOverMode, 1);
    // The extra hit falls between the loss and the window's opening at 0.1 s, where a second loss
    // would have opened a second window.
    runFor(0.05f);
    s->SetPlayersHealth(5);  // ignored once lost
    EXPECT_FLOAT_EQ(s->PlayerHealth, 0);
    runFor(0.1f);
    EXPECT_EQ(hud().log.count("showRetryPopUp"), 1);
}

TEST_F(ProgressTest, AnimalsInDangerShowTheAlertWhileAnyIsThreatened) {
    loadStage(1, 1);
    stage()->AnimalPointed();
    stage()->AnimalPointed();
    stage()->AnimalInSafe();
    EXPECT_EQ(hud().log.count("HideDangerAlert"), 0);
    // The count goes 2, 1, 0 and then stays at 0. Each of the last two calls finds nobody
    // threatened and hides the alert, hence two hides, and a surplus call cannot push the count
    // below zero.
    stage()->AnimalInSafe();
    stage()->AnimalInSafe();
    EXPECT_EQ(stage()->animalInDangerCount, 0);
    EXPECT_EQ(hud().log.count("ShowDangerAlert"), 2);
    EXPECT_EQ(hud().log.count("HideDangerAlert"), 2);
}

}  // namespace
