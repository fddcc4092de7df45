// Per-stage play counters keyed by the selected mission and stage.
#include <functional>

#include "DataTestSupport.h"
#include "game/data/GameController.h"
#include "game/data/UserLevelStatusManager.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Checks the play counters that UserLevelStatusManager keeps in Prefs, keyed by the mission and
// stage selected in GameController. SetUp adds the component, which makes it the controller's
// manager; select() then changes the controller, and each counter call works on the stage chosen
// at that moment. A case must therefore select before it counts. The remaining cases cover the
// delayed initialisation and the video callback.
class CountersTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        counters = GameObject::create("Counters")->addComponent<UserLevelStatusManager>();
    }
    static void select(int mission, int stage) {
        GameController::Instance()->SelectedMission = mission;
        GameController::Instance()->SelectedLevel = stage;
    }
    UserLevelStatusManager* counters = nullptr;
};

TEST_F(CountersTest, CountersAreKeptPerSelectedStage) {
    EXPECT_EQ(GameController::Instance()->userLevelStatusManager.get(), counters);
    select(2, 5);
    counters->SetCurrentLevelWinStatus();
    // In spite of its name the method takes no value and adds one, so two calls give 2.
    counters->SetCurrentLevelWinStatus();
    EXPECT_EQ(counters->GetCurrentLevelWinStatus(), 2);
    EXPECT_EQ(Prefs::getInt("LevelWinStatus_2_5"), 2);
    select(2, 6);
    EXPECT_EQ(counters->GetCurrentLevelWinStatus(), 0);
    // Reading a stage that was never counted gives 0 and leaves the store without a key.
    EXPECT_FALSE(Prefs::hasKey("LevelWinStatus_2_6"));
}

TEST_F(CountersTest, EachCounterHasItsOwnKey) {
    using M = UserLevelStatusManager;
    // Ties a full key to the calls that raise and read it, so the four counters go through the
    // same checks.
    struct Case {
        const char* key;
        std::function<void(M&)> add;
        std::function<int(const M&)> get;
    };
    const std::vector<Case> cases{
        {"LevelPlayedStatus_3_1", [](M& m) { m.SetCurrentLevelPlayedStatus(); },
         [](const M& m) { return m.GetCurrentLevelPlayedStatus(); }},
        {"LevelWinStatus_3_1", [](M& m) { m.SetCurrentLevelWinStatus(); },
         [](const M& m) { return m.GetCurrentLevelWinStatus(); }},
        {"LevelLoseStatus_3_1", [](M& m) { m.SetCurrentLoseStatus(); },
         [](const M& m) { return m.GetCurrentLevelLoseStatus(); }},
        {"LevelContinueLoseStatus_3_1", [](M& m) { m.IncrementContinueLoseStatus(); },
         [](const M& m) { return m.GetContinueLoseStatus(); }},
    };
    select(3, 1);
    for (const Case& c : cases) {
        // Emptied for each counter, so a value left by the previous one cannot satisfy a check.
        // The selection is held in the controller's fields and survives this.
        Prefs::deleteAll();
        c.add(*counters);
        EXPECT_EQ(Prefs::getInt(c.key), 1) << c.key;
        EXPECT_EQ(c.get(*counters), 1) << c.key;
    }
}

TEST_F(CountersTest, ResetWritesZeroEvenWithoutAKey) {
    select(1, 4);
    counters->ResetContinueLoseStatus();
    EXPECT_TRUE(Prefs::hasKey("LevelContinueLoseStatus_1_4"));
    // The default of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(Prefs::getInt("LevelContinueLoseStatus_1_4", -1), 0);
    counters->IncrementContinueLoseStatus();
    counters->ResetContinueLoseStatus();
    EXPECT_EQ(counters->GetContinueLoseStatus(), 0);
}

TEST_F(CountersTest, InitialisationIsCalledByNameAfterFiveSeconds) {
    datatest::LogLines log;
    GameObject* dup = GameObject::create("Again");
    dup->addComponent<UserLevelStatusManager>();  // goes at once, schedules nothing
    // 4.9 s falls short of the delay and 5.1 s passes it; the further 10 s show that the call does
    // not repeat.
    run(4.9f);
    EXPECT_EQ(log.count("InitializePrefs"), 0);
    run(0.2f);
    EXPECT_EQ(log.count("InitializePrefs"), 1);
    run(10.0f);
    EXPECT_EQ(log.count("InitializePrefs"), 1);
    EXPECT_EQ(GameObject::find("Again"), nullptr);
}

TEST_F(CountersTest, VideoCallbackGetsTheType) {
    counters->ShowVideoWithType(3);  // none set: nothing
    // A value the callback is never given here, so 4 can only have come through it.
    int got = -1;
    counters->rewardedVideoCB = [&got](int type) { got = type; };
    counters->ShowVideoWithType(4);
    EXPECT_EQ(got, 4);
}

}  // namespace
