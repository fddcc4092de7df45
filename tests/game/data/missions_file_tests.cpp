// The shipped mission file reads whole: five missions of eight stages, no error or warning,
// and numbers that make sense for the stage and wave code that reads them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/Resources.h"
#include "game/data/JsonSerializer.h"
#include "game/data/MissionReader.h"
#include "missions_test_support.h"

using missiontest::LogLines;

namespace {

// Loads the shipped mission text and checks the records that the reader builds from it. SetUp
// depends on its order: World resets the engine first, then the assets root is set, and only then
// can the text be loaded. Both tests run ReadFromResources on their own fresh reader, since reads
// append to missionsList. One looks at the log and the overall shape, the other walks the stages
// by their 1-based numbers and compares enemy totals with the wave lists.
class ShippedMissionFile : public missiontest::World {
protected:
    void SetUp() override {
        World::SetUp();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        text = engine::Resources::loadText("MissionsMeta/Missions");
        // A fatal failure here keeps the test body from running, so the tests can dereference text
        // without checking it.
        ASSERT_TRUE(text);
    }
    std::optional<std::string> text;
};

// An absent enemy kind counts as 0, which lets the three kinds be summed without null checks.
int count(const std::shared_ptr<LevelEnemiesMeta>& kind) {
    return kind ? kind->enemiesCount : 0;
}

}  // namespace

TEST_F(ShippedMissionFile, ReadsIntoFiveMissionsOfEightStagesWithoutComplaint) {
    // The capture must exist before the read; created later, it would miss the reader's lines and
    // the zero counts would prove nothing.
    LogLines log;
    MissionReader* r = reader();
    r->ReadFromResources(*text);
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    EXPECT_EQ(log.count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
    EXPECT_FALSE(log.contains("Exception while converting"));
    EXPECT_FALSE(log.contains("is null"));
    ASSERT_EQ(r->missionsList.size(), 5u);
    for (int m = 1; m <= 5; ++m) {
        ASSERT_EQ(r->getMissionWithIndex(m)->stages.size(), 8u) << m;
    }
    EXPECT_FALSE(r->getMissionWithIndex(6));
    EXPECT_FALSE(r->getStageWithMissionandStageId(5, 9));
    EXPECT_EQ(r->allMissions->GetIntValueForKey("Version", 0), 1);
    EXPECT_EQ(r->adsParser.LevelClear, 1);
    EXPECT_EQ(r->adsParser.MainMenu, -1);
}

TEST_F(ShippedMissionFile, StagesAreCompleteAndGrowThroughEachMission) {
    MissionReader* r = reader();
    r->ReadFromResources(*text);
    for (int m = 1; m <= 5; ++m) {
        // Restarts for each mission, so growth is required within a mission but not from one to
        // the next. Starting at 0 also means stage 1 needs at least one enemy.
        int lastEnemies = 0;
        for (int s = 1; s <= 8; ++s) {
            SCOPED_TRACE("stage " + std::to_string(m) + "_" + std::to_string(s));
            auto stage = r->getStageWithMissionandStageId(m, s);
            ASSERT_TRUE(stage);
            EXPECT_FALSE(stage->stageBriefings.empty());
            EXPECT_GT(stage->totalEnemies, lastEnemies);
            lastEnemies = stage->totalEnemies;
            // The lower bound is 60 plus 8 per enemy: a stage with 10 enemies needs a stageTime of
            // at least 140.
            EXPECT_GE(stage->stageTime, 60 + 10.f * stage->totalEnemies * 0.8f);
            EXPECT_EQ(stage->bonusList.size(), 3u);
            EXPECT_EQ(stage->tasks.size(), 3u);
            EXPECT_FALSE(stage->levelFailedStrings.empty());
            ASSERT_TRUE(stage->levelOrganiserMeta);
            const LevelOrganiserMeta& o = *stage->levelOrganiserMeta;
            ASSERT_TRUE(o.soldiersMeta);
            EXPECT_EQ(count(o.soldiersMeta) + count(o.tankEnemies) + count(o.heliEnemies),
                      stage->totalEnemies);
            EXPECT_EQ(o.totalEnemies, stage->totalEnemies);
            for (const auto& kind : {o.soldiersMeta, o.tankEnemies, o.heliEnemies}) {
                if (!kind) continue;
                int inWaves = 0;
                for (int n : kind->enemiesInWaveArray) inWaves += n;
                // Enemies present at the start plus those in the waves must give the kind's total,
                // e.g. 2 + (3 + 5) = 10.
                EXPECT_EQ(kind->initialCount + inWaves, kind->enemiesCount);
                EXPECT_EQ(kind->waveGenerationCount.size(), kind->enemiesInWaveArray.size());
                EXPECT_EQ(static_cast<int>(kind->waveGenerationCount.size()), kind->totalWaves);
                EXPECT_FALSE(kind->wavesMeta.empty());
                for (const auto& model : kind->wavesMeta) EXPECT_GT(model.health, 0);
            }
        }
    }
}
