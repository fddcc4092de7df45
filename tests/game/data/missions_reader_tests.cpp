// The mission reader: which root keys become missions, 1-based lookups, the stop at a malformed
// entry and reading twice.
#include <gtest/gtest.h>

#include <string>

#include "game/data/MissionFileError.h"
#include "game/data/MissionReader.h"
#include "missions_test_support.h"

using missiontest::LogLines;

namespace {

// Feeds small hand-built JSON texts to the singleton reader and checks the missions, stages, ad
// settings and log lines that result. The mission() helper writes briefings such as "a" and "a-1",
// so a record found by position or lookup shows which entry it came from. The reader keeps its
// state between reads, so the table tests that read once per row reset the engine and fetch the
// reader again. Faults surface as MissionFileError, whose keyPath is compared with the place of
// the bad value.
class MissionReaderTest : public missiontest::World {};

// For example, mission("a", 2) gives the briefing "a" and two stages with the briefings "a-1" and
// "a-2". With stages at 0 the list is an empty array. The briefing is pasted in without escaping,
// so a quote or backslash in it would break the JSON.
std::string mission(const std::string& briefing, int stages) {
    std::string s = R"({"MissionBriefings": ")" + briefing + R"(", "Stages": [)";
    for (int i = 1; i <= stages; ++i) {
        if (i > 1) s += ",";
        s += R"({"stageBriefings": ")" + briefing + "-" + std::to_string(i) + R"("})";
    }
    return s + "]}";
}

}  // namespace

TEST_F(MissionReaderTest, RootKeysDecideWhichMissionsAreRead) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> briefings;  // of missionsList in order
    };
    const Row rows[] = {
        {"two missions with ads and version",
         "{\"Mission1\":" + mission("a", 1) + ",\"Mission2\":" + mission("b", 1) +
             ",\"Ads\":{},\"Version\":3}",
         {"a", "b"}},
        // Numbers run to the count of root keys (2), so Mission3 is never looked at.
        {"gap at 2",
         "{\"Mission1\":" + mission("a", 1) + ",\"Mission3\":" + mission("c", 1) + "}",
         {"a"}},
        // Five keys: 1, 2 and 4 are read and close up, so position 3 holds Mission4.
        {"gap at 3",
         "{\"Mission1\":" + mission("a", 1) + ",\"Mission2\":" + mission("b", 1) +
             ",\"Mission4\":" + mission("d", 1) + ",\"Ads\":{},\"Version\":1}",
         {"a", "b", "d"}},
        {"non-object mission skipped",
         "{\"Mission1\":5,\"Mission2\":" + mission("b", 1) + ",\"Version\":1}",
         {"b"}},
        {"array root", "[" + mission("a", 1) + "]", {}},
        {"not json", "Mission1", {}},
        {"empty", "", {}},
    };
    for (const Row& row : rows) {
        // Without the reset, missions from earlier rows would still be in missionsList and the
        // sizes would add up. The reader is fetched after it, so no pointer from before the reset
        // is used.
        engine::Engine::reset();
        MissionReader* r = reader();
        r->ReadFromResources(row.text);
        // Fatal on purpose: the loop below indexes missionsList by the expected size and would run
        // past the end of a shorter list.
        ASSERT_EQ(r->missionsList.size(), row.briefings.size()) << row.name;
        for (size_t i = 0; i < row.briefings.size(); ++i) {
            EXPECT_EQ(r->missionsList[i]->missionBriefings, row.briefings[i]) << row.name;
        }
        // Holds for rows without Ads and for those with an empty Ads object: neither changes the
        // initial 0.
        EXPECT_EQ(r->adsParser.Home, 0) << row.name;
    }
}

// Two root keys mean that only numbers 1 and 2 are tried. The "Mission No:" lines count from 0, so
// they show 0 and 1 for these. Mission3 lies beyond the count and causes the single warning.
TEST_F(MissionReaderTest, MissionsThatAreNeverLookedUpAreLogged) {
    LogLines log;
    reader()->ReadFromResources("{\"Mission1\":" + mission("a", 1) +
                                ",\"Mission3\":" + mission("c", 1) + "}");
    EXPECT_TRUE(log.hasLine(":: Missions count 2"));
    EXPECT_TRUE(log.hasLine(":: Mission No:  0"));
    EXPECT_TRUE(log.hasLine(":: Mission No:  1"));
    EXPECT_TRUE(log.contains("Mission3 is not read"));
    EXPECT_EQ(log.count(engine::LogType::Warning), 1);
}

TEST_F(MissionReaderTest, LookupsAreOneBasedAndNullOutsideTheRange) {
    MissionReader* r = reader();
    // The missions differ in length so that a lookup has to use the stage count of the right one:
    // stage 4 exists in mission 1, but 2_4 must give null.
    r->ReadFromResources("{\"Mission1\":" + mission("a", 8) + ",\"Mission2\":" + mission("b", 3) +
                         "}");
    struct Row {
        int mission, stage;
        const char* briefing;  // nullptr: no stage
    };
    const Row rows[] = {
        {1, 1, "a-1"},    {1, 8, "a-8"},   {2, 3, "b-3"},   {1, 9, nullptr}, {1, 0, nullptr},
        {1, -1, nullptr}, {2, 4, nullptr}, {0, 1, nullptr}, {3, 1, nullptr}, {-1, 1, nullptr},
    };
    for (const Row& row : rows) {
        auto stage = r->getStageWithMissionandStageId(row.mission, row.stage);
        // A null briefing marks a row that expects no stage. It has to be handled before the
        // comparison below, which dereferences the stage.
        if (!row.briefing) {
            EXPECT_FALSE(stage) << row.mission << "_" << row.stage;
            continue;
        }
        ASSERT_TRUE(stage) << row.mission << "_" << row.stage;
        EXPECT_EQ(stage->stageBriefings, row.briefing);
    }
    EXPECT_FALSE(r->getMissionWithIndex(0));
    EXPECT_FALSE(r->getMissionWithIndex(3));
    ASSERT_TRUE(r->getMissionWithIndex(2));
    EXPECT_EQ(r->getMissionWithIndex(2)->missionBriefings, "b");
}

TEST_F(MissionReaderTest, AdSettingsStartAtTheirInitialValuesAndPresentKeysOverwrite) {
    MissionReader* r = reader();
    // A reference into the reader, not a copy, so the checks after the read see the updated
    // values.
    const AdsParser& a = r->adsParser;
    EXPECT_EQ(std::vector<int>({a.MainMenu, a.LevelSelection, a.MissionSelection, a.StoreSelection,
                                a.LoadingGamePlay, a.Pause, a.GameOver, a.LevelClear, a.Replay,
                                a.Next, a.Exit, a.Home}),
              std::vector<int>({-1, -1, -1, -1, 0, 0, 1, 1, 0, 0, 0, 0}));
    LogLines log;
    // A key that is present but unusable does not keep its initial value: Pause goes from 0 to -1
    // for null and GameOver from 1 to -1 for "x". Neither stops the read, unlike the faults inside
    // missions. The number 1.0 is accepted as the int 1.
    r->ReadFromResources(
        R"({"Ads": {"Home": 2, "Pause": null, "GameOver": "x", "MainMenu": 1.0}})");
    EXPECT_TRUE(log.hasLine(" Ads MAp 2"));
    EXPECT_EQ(a.Home, 2);
    EXPECT_EQ(a.Pause, -1);
    EXPECT_EQ(a.GameOver, -1);
    EXPECT_EQ(a.MainMenu, 1);
    EXPECT_EQ(a.LevelClear, 1);  // absent: kept
}

// Mission1 is good; Mission2 holds the fault. The read stops there: Mission1 stays, the ads
// (which would set Home to 5) are not read, and the error names the entry.
TEST_F(MissionReaderTest, AMalformedEntryStopsTheReadAndReportsIt) {
    // mission2 is the raw JSON value placed under Mission2. keyPath is the expected location, with
    // list indexes counted from 0, unlike the 1-based lookups: "Stages[1]" is the second stage.
    struct Row {
        const char* mission2;
        const char* keyPath;
    };
    const Row rows[] = {
        {R"({"MissionBriefings": null})", "Mission2/MissionBriefings"},
        {R"({"fpsY": "high"})", "Mission2/fpsY"},
        {R"({"timeForWaveGeneration": {"a": 1}})", "Mission2/timeForWaveGeneration"},
        {R"({"Stages": "all"})", "Mission2/Stages"},
        {R"({"Stages": [3, {"stage": 1}]})", "Mission2/Stages[0]"},
        {R"({"Stages": [{"stageBriefings": null}]})", "Mission2/Stages[0]/stageBriefings"},
        {R"({"Stages": [{}, {"stageTime": "soon"}]})", "Mission2/Stages[1]/stageTime"},
        {R"({"Stages": [{"PlayerMeta": 1}]})", "Mission2/Stages[0]/PlayerMeta"},
        {R"({"Stages": [{"PlayerMeta": null}]})", "Mission2/Stages[0]/PlayerMeta"},
        {R"({"Stages": [{"Bonus": "lots"}]})", "Mission2/Stages[0]/Bonus"},
        {R"({"Stages": [{"Tasks": 3}]})", "Mission2/Stages[0]/Tasks"},
        {R"({"Stages": [{"Tasks": ["kill", {"name": "a"}]}]})", "Mission2/Stages[0]/Tasks[0]"},
        {R"({"Stages": [{"Tasks": [{"name": null}]}]})", "Mission2/Stages[0]/Tasks[0]/name"},
        {R"({"Stages": [{"LevelFailedStrings": "oops"}]})",
         "Mission2/Stages[0]/LevelFailedStrings"},
        {R"({"Stages": [{"LevelFailedStrings": [null, {"failedText": "x"}]}]})",
         "Mission2/Stages[0]/LevelFailedStrings[0]"},
        {R"({"Stages": [{"LevelFailedStrings": [{"failedText": null}]}]})",
         "Mission2/Stages[0]/LevelFailedStrings[0]/failedText"},
        {R"({"Stages": [{"levelOrganiserMeta": {"shouldReadMeta": "maybe"}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/shouldReadMeta"},
        {R"({"Stages": [{"levelOrganiserMeta": {"soldierEnemies": 5}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/soldierEnemies"},
        {R"({"Stages": [{"levelOrganiserMeta": {"tankEnemies": null}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/tankEnemies"},
        {R"({"Stages": [{"levelOrganiserMeta": {"heliEnemies": {"initialMeta": 7}}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/heliEnemies/initialMeta"},
        {R"({"Stages": [{"levelOrganiserMeta": {"heliEnemies": {"wavesMeta": [{"id": null}]}}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/heliEnemies/wavesMeta[0]/id"},
        {R"({"Stages": [{"levelOrganiserMeta": {"soldierEnemies": {"waveGenerationCount": [null]}}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/soldierEnemies/waveGenerationCount[0]"},
        {R"({"Stages": [{"levelOrganiserMeta": {"soldierEnemies": {"enemiesInWave": {"count": 1}}}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/soldierEnemies/enemiesInWave"},
        {R"({"Stages": [{"levelOrganiserMeta": {"soldierEnemies": {"wavesMeta": [{}, {"speed": "fast"}]}}}]})",
         "Mission2/Stages[0]/levelOrganiserMeta/soldierEnemies/wavesMeta[1]/speed"},
    };
    for (const Row& row : rows) {
        // Clears the Mission1 left by the previous row; otherwise the size check of 1 would fail
        // from the second row on.
        engine::Engine::reset();
        MissionReader* r = reader();
        // Mission3 and Ads come after the fault and are well formed, so their absence from the
        // result can only come from the stop. With four root keys, Mission3 is within the range of
        // numbers that would otherwise be read.
        std::string text = std::string("{\"Mission1\":") + mission("a", 2) +
                           ",\"Mission2\":" + row.mission2 + ",\"Mission3\":" + mission("c", 1) +
                           ",\"Ads\":{\"Home\":5}}";
        // Created anew for each row, so the count of one error below covers this read alone.
        LogLines log;
        // Caught by hand instead of with EXPECT_THROW because the key path inside the exception is
        // checked too. ADD_FAILURE is not fatal, so the state checks after the catch still run
        // when nothing is thrown.
        try {
            r->ReadFromResources(text);
            ADD_FAILURE() << "no error for " << row.mission2;
        } catch (const MissionFileError& e) {
            EXPECT_EQ(e.keyPath(), row.keyPath) << row.mission2;
        }
        // A size of 1 also shows that the faulty Mission2 is not added half-read, even where the
        // fault sits in its second stage.
        ASSERT_EQ(r->missionsList.size(), 1u) << row.mission2;
        EXPECT_EQ(r->missionsList[0]->stages.size(), 2u);
        EXPECT_EQ(r->adsParser.Home, 0) << row.mission2;
        EXPECT_EQ(log.count(engine::LogType::Error), 1) << row.mission2;
        EXPECT_TRUE(log.contains(row.keyPath)) << row.mission2;
    }
}

TEST_F(MissionReaderTest, EnemyKindThatIsNoObjectIsLoggedBeforeTheStop) {
    // One capture spans both reads, so the check that the line is missing has to come before the
    // second read, which logs it.
    LogLines log;
    // An empty array drops its key, so that one is simply absent.
    reader()->ReadFromResources(
        R"({"Mission1": {"Stages": [{"levelOrganiserMeta": {"tankEnemies": []}}]}})");
    EXPECT_FALSE(log.hasLine(" Vx :: enemy Details null"));
    ASSERT_EQ(reader()->missionsList.size(), 1u);
    // Only the tankEnemies pointer is null; the organiser itself is still built, which the
    // dereference here relies on.
    EXPECT_FALSE(reader()->getStageWithMissionandStageId(1, 1)->levelOrganiserMeta->tankEnemies);
    engine::Engine::reset();
    EXPECT_THROW(reader()->ReadFromResources(
                     R"({"Mission1": {"Stages": [{"levelOrganiserMeta": {"tankEnemies": "x"}}]}})"),
                 MissionFileError);
    EXPECT_TRUE(log.hasLine(" Vx :: enemy Details null"));
}

// Positions follow the order of reading, not the number in the key: the second text's Mission1
// lands at position 2. Calling code that wants a clean list therefore needs a fresh reader.
TEST_F(MissionReaderTest, ReadingTwiceAppendsAndTheAdsComeFromTheSecondRead) {
    MissionReader* r = reader();
    r->ReadFromResources("{\"Mission1\":" + mission("old", 2) + ",\"Ads\":{\"Home\":1}}");
    r->ReadFromResources("{\"Mission1\":" + mission("new", 2) + ",\"Ads\":{\"Home\":2}}");
    ASSERT_EQ(r->missionsList.size(), 2u);
    EXPECT_EQ(r->getMissionWithIndex(1)->missionBriefings, "old");
    EXPECT_EQ(r->getMissionWithIndex(2)->missionBriefings, "new");
    EXPECT_EQ(r->getStageWithMissionandStageId(1, 2)->stageBriefings, "old-2");
    EXPECT_EQ(r->adsParser.Home, 2);
    ASSERT_TRUE(r->allMissions);
    // Each text has two root keys, Mission1 and Ads, so the count is 2 although missionsList now
    // holds missions from both reads.
    EXPECT_EQ(r->allMissions->count(), 2);
}
