// The unlock state and the objective status kept by GameController.
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "DataTestSupport.h"
#include "game/data/GameController.h"
#include "game/data/SleepTimeout.h"
#include "game/data/UnlockState.h"

using engine::Prefs;

namespace {

// Drives GameController through its stored progress: one "mission_stage" string for the furthest
// unlocked stage, and one status string per stage made of "index:flag" entries joined by
// underscores. Cases seed Prefs, let a frame run the start callback that reads the state, select a
// mission and stage, and pass the new status to UnlockNextStage. They then compare the result, the
// stored text, the controller's fields and the number of writes. Seeds for the fields must precede
// the start callback, and resetStats() comes just before the measured call so that set-up writes
// are not counted.
class UnlockTest : public datatest::DataTest {
protected:
    // The controller as the game has it once its start callback ran.
    GameController* started() {
        // Instance() only makes the controller. Its unlock fields stay 0 until the frame below
        // runs the start callback, so whatever a case stored before this call is what they will
        // show.
        GameController* gc = GameController::Instance();
        frame();
        return gc;
    }
};

TEST_F(UnlockTest, FirstRunWritesFirstStageAndKeepsScreenAwake) {
    // Compared as a difference, since requests from earlier cases in the same process may already
    // be in the count.
    const int sleepBefore = SleepTimeout::neverSleepRequests();
    GameController* gc = GameController::Instance();
    EXPECT_EQ(gc->unlockedMissions, 0);  // nothing read before the start callback
    EXPECT_FALSE(Prefs::hasKey("unlockedMissions"));
    frame();
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "1_1");
    EXPECT_EQ(gc->unlockedMissions, 1);
    EXPECT_EQ(gc->unlockedLevels, 1);
    EXPECT_EQ(SleepTimeout::neverSleepRequests(), sleepBefore + 1);
    // A second frame shows that the start callback, and with it the sleep request, runs once.
    frame();
    EXPECT_EQ(SleepTimeout::neverSleepRequests(), sleepBefore + 1);
}

TEST_F(UnlockTest, StoredStateIsReadWithoutWriting) {
    Prefs::setString("unlockedMissions", "4_2");
    Prefs::resetStats();
    GameController* gc = started();
    EXPECT_EQ(gc->unlockedMissions, 4);
    EXPECT_EQ(gc->unlockedLevels, 2);
    EXPECT_EQ(writes(), 0);
}

// A store damaged outside the game must not stop it: such a state reads as the first stage and
// is left as it was until the next unlock rewrites it.
TEST_F(UnlockTest, UnreadableStoredStateReadsAsFirstStage) {
    for (const char* text : {"", "abc", "5", "_3", "2_", "70000_1", "1_x", "+-2_1", "3.5_1", "0_0",
                             "0_4", "3_0", "-1_-1", "2_-1", "-32768_5"}) {
        SCOPED_TRACE(text);
        Prefs::setString("unlockedMissions", text);
        datatest::LogLines log;
        GameController* gc = GameController::Instance();
        EXPECT_EQ(gc->getUnlockedMissions(), 1);
        EXPECT_EQ(gc->getUnlockedLevels(), 1);
        EXPECT_TRUE(log.contains("is no mission_stage pair"));
        EXPECT_EQ(Prefs::getString("unlockedMissions"), text);
    }
}

TEST_F(UnlockTest, StoredStateAcceptsSignAndWhiteSpaceAndExtraParts) {
    GameController* gc = GameController::Instance();
    for (auto [text, m, s] : {std::tuple{" 3_ 4 ", 3, 4}, {"+2_+1", 2, 1}, {"5_6_7", 5, 6}}) {
        Prefs::setString("unlockedMissions", text);
        EXPECT_EQ(gc->getUnlockedMissions(), m) << text;
        EXPECT_EQ(gc->getUnlockedLevels(), s) << text;
    }
}

// One win: the stored state before it, the call's input and the expected state after it. In the
// optional fields an empty string is a stored value and differs from having no key.
struct WinCase {
    const char* name;
    const char* unlock;  // stored before the win
    int mission, stage;  // the stage won
    std::vector<std::string> status;
    std::optional<std::string> storedStatus;  // before the win; nullopt = no key
    // 0 when nothing new is unlocked, 1 for the next stage of the same mission, 2 when stage 8
    // opens the next mission, as "2_8" becoming "3_1".
    int result;
    const char* unlockAfter;
    std::optional<std::string> statusAfter;  // nullopt = still no key

    // GoogleTest finds this through argument-dependent lookup and prints the case name instead of
    // the object's bytes.
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }
};

class UnlockNextStageTable : public UnlockTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(UnlockNextStageTable, UnlocksAndStores) {
    const WinCase& c = GetParam();
    Prefs::setString("unlockedMissions", c.unlock);
    const std::string key = GameController::completionKey(c.mission, c.stage);
    if (c.storedStatus) Prefs::setString(key, *c.storedStatus);
    GameController* gc = started();
    gc->SelectedMission = c.mission;
    gc->SelectedLevel = c.stage;
    Prefs::resetStats();

    EXPECT_EQ(gc->UnlockNextStage(c.status), c.result);
    EXPECT_EQ(Prefs::getString("unlockedMissions"), c.unlockAfter);
    if (c.statusAfter) {
        EXPECT_EQ(Prefs::getString(key), *c.statusAfter);
    } else {
        EXPECT_FALSE(Prefs::hasKey(key));
        EXPECT_EQ(writes(), 0);
    }
    // The fields must agree with the store right after the call, without another frame: "1_4"
    // requires mission 1 and stage 4.
    auto after = UnlockState::parse(c.unlockAfter);
    EXPECT_EQ(gc->unlockedMissions, after->mission);
    EXPECT_EQ(gc->unlockedLevels, after->stage);
}

// The digits in these names are the flags in order: k101 has entries 0 and 2 reached and entry 1
// missed.
const std::vector<std::string> k101{"0:1", "1:0", "2:1"};
const std::vector<std::string> k110{"0:1", "1:1", "2:0"};
const std::vector<std::string> k100{"0:1", "1:0", "2:0"};

INSTANTIATE_TEST_SUITE_P(
    Wins, UnlockNextStageTable,
    ::testing::Values(
        WinCase{"FurthestStageUnlocksNext", "1_3", 1, 3, k101, {}, 1, "1_4", "0:1_1:0_2:1"},
        WinCase{"LastStageUnlocksNextMission", "2_8", 2, 8, k110, {}, 2, "3_1", "0:1_1:1_2:0"},
        WinCase{"LastStageOfFirstMission", "1_8", 1, 8, k100, {}, 2, "2_1", "0:1_1:0_2:0"},
        WinCase{"AheadOfUnlockStoresNothing", "2_5", 3, 1, k101, {}, 0, "2_5", {}},
        WinCase{"PastTheLastStageStoresNothing", "1_9", 1, 9, k101, {}, 0, "1_9", {}},
        WinCase{"ReplayWorseKeepsStored", "1_5", 1, 2, k100, "0:1_1:1_2:0", 0, "1_5",
                "0:1_1:1_2:0"},
        WinCase{"ReplayTieRewrites", "1_5", 1, 2, k110, "0:1_1:0_2:1", 0, "1_5", "0:1_1:1_2:0"},
        WinCase{"ReplayBetterRewrites", "3_1", 2, 7, k101, "0:1_1:0_2:0", 0, "3_1", "0:1_1:0_2:1"},
        WinCase{"ReplayOverUndefined", "1_5", 1, 2, k100, "undefined", 0, "1_5", "0:1_1:0_2:0"},
        WinCase{"ReplayWithNoKey", "1_5", 1, 4, k100, {}, 0, "1_5", "0:1_1:0_2:0"},
        WinCase{"ReplayOverEmpty", "1_5", 1, 1, {}, "", 0, "1_5", ""},
        WinCase{"EmptyStatusStoredAsEmpty", "1_1", 1, 1, {}, {}, 1, "1_2", ""},
        WinCase{"EntryWithoutColonCountsMissed",
                "1_5",
                1,
                3,
                {"0", "1:1"},
                "0:1_x",
                0,
                "1_5",
                "0_1:1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored objectives prove which stages were won, so a damaged unlock state reads as the
// stage after the furthest of them; a win then neither lowers the unlock nor a better record.
TEST_F(UnlockTest, ADamagedUnlockStateFollowedByAWinLowersNothing) {
    struct Case {
        const char* name;
        const char* damaged;
        int mission, stage;  // the stage won
        int result;
        const char* unlockAfter;  // as stored
        const char* record11;     // the 1_1 record after the win
    };
    const Case cases[] = {
        {"replay of a stage with a better record", "1_5x", 1, 1, 0, "1_5x", "0:1_1:1_2:1"},
        {"the stage after the furthest won", "abc", 1, 5, 1, "1_6", "0:1_1:1_2:1"},
        {"below 1", "0_0", 1, 5, 1, "1_6", "0:1_1:1_2:1"},
        {"a stage still locked", "-1_3", 2, 1, 0, "-1_3", "0:1_1:1_2:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::reset();
        Prefs::openInMemory();
        for (int s = 1; s <= 4; ++s) Prefs::setString(GameController::completionKey(1, s), "0:1");
        Prefs::setString(GameController::completionKey(1, 1), "0:1_1:1_2:1");
        Prefs::setString(GameController::completionKey(1, 6), "undefined");  // only looked at
        Prefs::setString("unlockedMissions", c.damaged);
        datatest::LogLines log;
        GameController* gc = started();
        EXPECT_EQ(gc->unlockedMissions, 1);
        EXPECT_EQ(gc->unlockedLevels, 5);
        EXPECT_TRUE(log.contains("read as 1_5"));
        gc->SelectedMission = c.mission;
        gc->SelectedLevel = c.stage;
        EXPECT_EQ(gc->UnlockNextStage({"0:1", "1:0", "2:0"}), c.result);
        EXPECT_EQ(Prefs::getString("unlockedMissions"), c.unlockAfter);
        EXPECT_EQ(Prefs::getString(GameController::completionKey(1, 1)), c.record11);
    }
}

// The furthest stage's own record may be better than this win (the state was read too low).
TEST_F(UnlockTest, WinningTheFurthestStageKeepsABetterRecordOfIt) {
    Prefs::setString("unlockedMissions", "1_3");
    Prefs::setString(GameController::completionKey(1, 3), "0:1_1:1_2:1");
    GameController* gc = started();
    gc->SelectedLevel = 3;
    EXPECT_EQ(gc->UnlockNextStage({"0:1", "1:0", "2:0"}), 1);
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "1_4");
    EXPECT_EQ(Prefs::getString(GameController::completionKey(1, 3)), "0:1_1:1_2:1");
}

// A second game on the same data folder plays on while this one still holds what it read at
// its start; this one's later win must not move the stored progress back.
TEST_F(UnlockTest, TwoGamesOnOneDataFolderNeverMoveProgressBack) {
    const std::filesystem::path file = storeFile();
    ASSERT_TRUE(Prefs::open(file));
    GameController* gc = started();  // this game reads 1_1
    ASSERT_EQ(gc->unlockedLevels, 1);
    Prefs::close();  // no store may cross the fork
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other game: the same code on its own connection wins 1_1 and 1_2 well.
        int code = 1;
        if (Prefs::open(file)) {
            GameController* g = GameController::Instance();
            g->unlockedMissions = g->getUnlockedMissions();
            g->unlockedLevels = g->getUnlockedLevels();
            g->SelectedLevel = 1;
            bool ok = g->UnlockNextStage({"0:1", "1:1", "2:1"}) == 1;
            g->SelectedLevel = 2;
            ok = ok && g->UnlockNextStage({"0:1", "1:1", "2:1"}) == 1;
            Prefs::close();
            code = ok ? 0 : 2;
        }
        ::_exit(code);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(Prefs::open(file));  // the same file as before the other game ran
    EXPECT_EQ(gc->unlockedLevels, 1) << "this game still holds what it read";

    gc->SelectedLevel = 1;
    EXPECT_EQ(gc->UnlockNextStage({"0:1", "1:0", "2:0"}), 0) << "1_1 is a replay now";
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "1_3");
    EXPECT_EQ(Prefs::getString(GameController::completionKey(1, 1)), "0:1_1:1_2:1");
    EXPECT_EQ(gc->unlockedLevels, 3);
    gc->SelectedLevel = 3;
    EXPECT_EQ(gc->UnlockNextStage({"0:1"}), 1);
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "1_4");
}

TEST_F(UnlockTest, ReplayKeepsStoredWhenItReachedMore) {
    Prefs::setString("unlockedMissions", "1_5");
    Prefs::setString("unlockedMissionsDetails_1_2", "0:1_1:1_2:1");
    GameController* gc = started();
    // The mission keeps its initial 1, so together with stage 2 this addresses the key seeded
    // above.
    gc->SelectedLevel = 2;
    Prefs::resetStats();
    EXPECT_EQ(gc->UnlockNextStage({"0:1", "1:1", "2:0"}), 0);
    EXPECT_EQ(Prefs::getString("unlockedMissionsDetails_1_2"), "0:1_1:1_2:1");
    EXPECT_EQ(writes(), 0);
}

TEST_F(UnlockTest, ReadingAMissingStatusWritesUndefinedOnce) {
    GameController* gc = GameController::Instance();
    Prefs::resetStats();
    EXPECT_EQ(gc->GetCompletionStatus(4, 2), "undefined");
    // Reading is not free of side effects: the first read stores the placeholder, and the second
    // finds the key and writes nothing.
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(gc->GetCompletionStatus(4, 2), "undefined");
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(Prefs::getString("unlockedMissionsDetails_4_2"), "undefined");
}

TEST_F(UnlockTest, ProgressSurvivesARestart) {
    // Replaces the in-memory store before the controller exists; otherwise the progress would be
    // lost when restart() closes it.
    ASSERT_TRUE(Prefs::open(storeFile()));
    GameController* gc = started();
    for (int stage = 1; stage <= 8; ++stage) {
        gc->SelectedLevel = stage;
        // The second flag is the stage's parity, so stage 3 stores "0:1_1:1" and stage 8 stores
        // "0:1_1:0". Stages 1 to 7 return 1 and stage 8 returns 2.
        EXPECT_EQ(gc->UnlockNextStage({"0:1", "1:" + std::to_string(stage % 2)}),
                  stage < 8 ? 1 : 2);
    }
    gc->SelectedMission = 2;
    gc->SelectedLevel = 1;
    EXPECT_EQ(gc->UnlockNextStage({"0:1"}), 1);

    restart();
    // The restart destroyed the old controller, so the pointer must be fetched again before use.
    gc = started();
    EXPECT_EQ(gc->unlockedMissions, 2);
    EXPECT_EQ(gc->unlockedLevels, 2);
    EXPECT_EQ(gc->SelectedMission, 1);  // the choice itself is not kept
    EXPECT_EQ(gc->GetCompletionStatus(1, 3), "0:1_1:1");
    EXPECT_EQ(gc->GetCompletionStatus(1, 8), "0:1_1:0");
    EXPECT_EQ(gc->GetCompletionStatus(2, 1), "0:1");
    // The three statuses were found under their keys; a missing one would have cost a write of
    // "undefined".
    EXPECT_EQ(writes(), 0);
}

}  // namespace
