// The mission records: which keys they read, the defaults that apply to null values, the ones
// that stay 0 for absent keys, and what null elements give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/EnemyModelMeta.h"
#include "game/data/JsonSerializer.h"
#include "game/data/LevelOrganiserMeta.h"
#include "game/data/Mission.h"
#include "game/data/Stage.h"
#include "game/data/Task.h"
#include "game/data/VxMap.h"
#include "missions_test_support.h"

using missiontest::LogLines;

namespace {

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. On bad
// input the failure prints the text and the helper goes on with an empty table pointer.
std::shared_ptr<VxMap> mapOf(const std::string& json) {
    Utils::JsonValue root = Utils::JsonSerializer::Decode(json);
    EXPECT_TRUE(root.table()) << json;
    return std::make_shared<VxMap>(root.table());
}

Stage stageOf(const std::string& json) {
    return Stage(mapOf(json));
}

}  // namespace

// A key that is present with null goes through the getter and takes its default, while an absent
// key is not read at all and leaves the field at its initial value. So stageTime is 60 for null
// and 0 for an empty object.
TEST(MissionRecords, NullValuesTakeTheGetterDefaultAbsentKeysStayZero) {
    Stage withNulls = stageOf(R"({"stageTime": null, "fpsY": null, "saveMeTime": null,
        "timeForWaveGeneration": null, "timeDecreasingFactor": null, "rotationX": null,
        "bonus": null, "bonusCoins": null, "buyPrice": null, "saveMeCost": null,
        "totalEnemies": null, "stage": null})");
    EXPECT_EQ(withNulls.stageTime, 60);
    EXPECT_EQ(withNulls.fpsY, 3);
    EXPECT_EQ(withNulls.saveMeTime, 5);
    EXPECT_EQ(withNulls.timeForWaveGeneration, 60);
    EXPECT_EQ(withNulls.timeDecreasingFactor, 10);
    EXPECT_EQ(withNulls.rotationX, 0);
    EXPECT_EQ(withNulls.bonus, 100);
    EXPECT_EQ(withNulls.bonusCoins, 1);
    EXPECT_EQ(withNulls.buyPrice, 10);
    EXPECT_EQ(withNulls.saveMeCost, 2);
    EXPECT_EQ(withNulls.totalEnemies, 0);

    Stage empty = stageOf("{}");
    EXPECT_EQ(empty.stageTime, 0);
    EXPECT_EQ(empty.bonus, 0);
    EXPECT_EQ(empty.fpsY, 0);
    // An absent nested object leaves a null pointer, so callers have to test it before use.
    EXPECT_FALSE(empty.levelOrganiserMeta);

    Mission mission(mapOf(R"({"fpsY": null, "timeForWaveGeneration": null,
        "timeDecreasingFactor": null, "missionMode": null})"));
    EXPECT_EQ(mission.fpsY, 3);
    EXPECT_EQ(mission.timeForWaveGeneration, 60);
    EXPECT_EQ(mission.timeDecreasingFactor, 10);
    EXPECT_EQ(mission.missionMode, 0);
    EXPECT_EQ(Mission(mapOf("{}")).fpsY, 0);
}

TEST(MissionRecords, NumbersAcceptIntsBooleansAndNumericStrings) {
    // Covers the conversions one by one: a numeric string is parsed, true becomes 1, and a
    // fraction read into an int is rounded, so 12.5 gives 12.
    Stage s = stageOf(R"({"stageTime": 90, "fpsY": "2.5", "rotationX": true, "bonus": 12.5,
        "buyPrice": "25", "saveMeCost": "two"})");
    EXPECT_EQ(s.stageTime, 90);
    EXPECT_EQ(s.fpsY, 2.5f);
    EXPECT_EQ(s.rotationX, 1);
    EXPECT_EQ(s.bonus, 12);  // halves to even
    EXPECT_EQ(s.buyPrice, 25);
    EXPECT_EQ(s.saveMeCost, 2);  // the int default, logged
}

TEST(MissionRecords, PlayerPositionNeedsAllThreeKeys) {
    // The keys must be present together. With Z absent, the given 1 and 2 are dropped and the
    // position stays at zero.
    EXPECT_EQ(stageOf(R"({"playerPosX": 1, "playerPosY": 2})").playerPos, engine::Vec3(0));
    EXPECT_EQ(stageOf(R"({"playerPosX": 1, "playerPosY": 2, "playerPosZ": 3.5})").playerPos,
              engine::Vec3(1, 2, 3.5f));
    // Null still counts as present, so the position is read and only Y falls to 0.
    EXPECT_EQ(stageOf(R"({"playerPosX": 1, "playerPosY": null, "playerPosZ": 3})").playerPos,
              engine::Vec3(1, 0, 3));
    EXPECT_EQ(Mission(mapOf(R"({"playerPosX": 4, "playerPosY": 5, "playerPosZ": 6})")).playerPos,
              engine::Vec3(4, 5, 6));
}

TEST(MissionRecords, BonusListKeepsGoldCashXpOrderWithoutGaps) {
    struct Row {
        const char* bonus;
        std::vector<int> expected;
    };
    // The order comes from the reader and not from the file. Absent kinds leave no gap, so an
    // entry's position does not tell its kind: 120 is first in one row and second in the next. A
    // null gold keeps its place as 0.
    const Row rows[] = {
        {R"({"cash": 120})", {120}},
        {R"({"xp": 7, "cash": 120, "gold": 3})", {3, 120, 7}},
        {R"({"xp": 7, "gold": null})", {0, 7}},
        {R"({})", {}},
    };
    for (const Row& row : rows) {
        LogLines log;
        // The list is read from the key "Bonus", which is separate from the number under "bonus".
        Stage s = stageOf(std::string(R"({"Bonus": )") + row.bonus + "}");
        EXPECT_EQ(s.bonusList, row.expected) << row.bonus;
        // Logged for the empty object as well, so it is the presence of the key that counts and
        // not its contents.
        EXPECT_TRUE(log.hasLine("vx :: bonus exist"));
    }
}

TEST(MissionRecords, ListsOfCountsAndFailedTexts) {
    LogLines log;
    // An element without a count is skipped, while one with a null count is kept as 0. That gives
    // 3, 5 for the first list and 2, 0 for the second.
    LevelEnemiesMeta waves(mapOf(R"({"waveGenerationCount": [{"count": 3}, {}, {"count": 5}],
        "enemiesInWave": [{"count": "2"}, {"count": null}, {"other": 1}]})"));
    EXPECT_EQ(waves.waveGenerationCount, (std::vector<int>{3, 5}));
    EXPECT_EQ(waves.enemiesInWaveArray, (std::vector<int>{2, 0}));
    // The logged number is the length of the list in the file, 3, and not the two values kept.
    EXPECT_TRUE(log.hasLine("waveGenerationCountIList 3"));

    // The same rule for texts: the element without failedText is dropped, and the number 42 is
    // kept in its text form.
    Stage s = stageOf(R"({"LevelFailedStrings": [{"failedText": "Out of time"}, {"x": 1},
        {"failedText": 42}]})");
    EXPECT_EQ(s.levelFailedStrings, (std::vector<std::string>{"Out of time", "42"}));
    EXPECT_TRUE(log.hasLine("vx ::  levelFailedString 3"));
}

TEST(MissionRecords, EmptyArraysAndNullElements) {
    LogLines log;
    // An empty array gives an empty list, and the index inside PlayerMeta is seen here only
    // through the log line.
    Stage s = stageOf(R"({"Tasks": [], "PlayerMeta": {"index": 4}})");
    EXPECT_TRUE(s.tasks.empty());
    EXPECT_TRUE(log.hasLine(" a iss 4"));

    // A null element still adds a record with initial values.
    Mission m(mapOf(R"({"Stages": [null, {"stageBriefings": "b",
        "Tasks": [null, {"name": "Kill", "type": null}]}]})"));
    ASSERT_EQ(m.stages.size(), 2u);
    EXPECT_EQ(m.stages[0]->stageBriefings, "");
    EXPECT_TRUE(log.hasLine("stage :: constructor : Mission map is null"));
    const auto& tasks = m.stages[1]->tasks;
    ASSERT_EQ(tasks.size(), 2u);
    // The record made from a null element keeps the initial type 0, while the one below, with an
    // explicit null type, takes the getter default 1.
    EXPECT_EQ(tasks[0].type, 0);
    EXPECT_TRUE(log.hasLine("Mission :: Stage :: tasks :: constructor : enemy map is null"));
    EXPECT_EQ(tasks[1].name, "Kill");
    EXPECT_EQ(tasks[1].type, 1);
    EXPECT_EQ(tasks[1].currentCount, 0);
    EXPECT_FALSE(tasks[1].isCompleted);

    // Both a null element and an empty object add a record, so list positions still match the
    // file; only the null one logs that its map is missing.
    LevelEnemiesMeta e(mapOf(R"({"wavesMeta": [null, {"id": "1_1_1"}], "initialMeta": [{}]})"));
    ASSERT_EQ(e.wavesMeta.size(), 2u);
    EXPECT_EQ(e.wavesMeta[1].modelMetaId, "1_1_1");
    EXPECT_EQ(e.initialMeta.size(), 1u);
    EXPECT_TRUE(
        log.hasLine("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null"));
}

TEST(MissionRecords, OrganiserThatIsNoObjectIsBuiltFromNothing) {
    LogLines log;
    Stage s = stageOf(R"({"levelOrganiserMeta": 5})");
    // The key is present, so an organiser is created even though 5 is no object; its parts stay
    // null. With the key absent there would be no organiser at all, as in the empty stage above.
    ASSERT_TRUE(s.levelOrganiserMeta);
    EXPECT_FALSE(s.levelOrganiserMeta->soldiersMeta);
    EXPECT_TRUE(
        log.hasLine("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null"));

    // The text "yes" reads as true for the flag.
    Stage full = stageOf(R"({"levelOrganiserMeta": {"shouldReadMeta": "yes", "totalEnemies": 9,
        "soldierEnemies": {"enemiesCount": null, "totalWaves": 3}, "tankEnemies": {},
        "heliEnemies": {"initialCount": 2}}})");
    const auto& meta = *full.levelOrganiserMeta;
    EXPECT_TRUE(meta.shouldReadMeta);
    EXPECT_EQ(meta.totalEnemies, 9);
    // Checked as a fatal assertion because the lines below go through these pointers.
    ASSERT_TRUE(meta.soldiersMeta && meta.tankEnemies && meta.heliEnemies);
    EXPECT_EQ(meta.soldiersMeta->enemiesCount, 1);
    EXPECT_EQ(meta.soldiersMeta->totalWaves, 3);
    // An empty object gives a record with zeros, while the absent humvee entry below gives a null
    // pointer.
    EXPECT_EQ(meta.tankEnemies->totalWaves, 0);
    EXPECT_EQ(meta.heliEnemies->initialCount, 2);
    EXPECT_FALSE(meta.humveeEnemies);
}

TEST(MissionRecords, EnemyModelFromTheFileDoesNotStartFromTheStandIn) {
    // The default constructor fills in placeholder values. The constructor that takes a map must
    // not start from them, or an absent health would read 100 instead of 0.
    EnemyModelMeta standIn;
    EXPECT_EQ(standIn.prefabName, "Dummy");
    EXPECT_EQ(standIn.modelMetaId, "1_2_1");
    EXPECT_EQ(standIn.health, 100);
    EXPECT_EQ(standIn.attackTime, 10);
    EXPECT_EQ(standIn.delayTime, 4);

    EnemyModelMeta absent(mapOf("{}"));
    EXPECT_EQ(absent.prefabName, "");
    EXPECT_EQ(absent.health, 0);
    EXPECT_EQ(absent.damage, 0);
    EXPECT_EQ(absent.fireRate, 0);

    LogLines log;
    // An id given as a number is kept as text, so 212 becomes "212".
    EnemyModelMeta nulls(mapOf(R"({"prefabName": "Rifleman", "id": 212, "damage": null,
        "health": null, "speed": null, "attackTime": null, "hitFactor": null, "fireRate": null,
        "delayTime": null})"));
    EXPECT_EQ(nulls.prefabName, "Rifleman");
    EXPECT_EQ(nulls.modelMetaId, "212");
    EXPECT_EQ(std::vector<float>({nulls.damage, nulls.speed, nulls.attackTime, nulls.hitFactor,
                                  nulls.fireRate, nulls.delayTime}),
              std::vector<float>({1, 1, 5, 1, 2, 8}));
    EXPECT_EQ(nulls.health, 10);
    EXPECT_TRUE(log.hasLine(":: Float value speed 1"));
    EXPECT_TRUE(log.hasLine(":: Float value delayTime 8"));

    standIn.CopyMeta(nulls);
    EXPECT_EQ(standIn.prefabName, "Rifleman");
    EXPECT_EQ(standIn.health, 10);
    EXPECT_EQ(standIn.delayTime, 8);
}

TEST(MissionRecords, TextFormOfNonStringValues) {
    Stage s = stageOf(R"({"stageBriefings": 12})");
    EXPECT_EQ(s.stageBriefings, "12");
    Mission m(mapOf(R"({"MissionBriefings": {"b": [1, 2], "a": true}})"));
    // An object in a text field is written back as compact JSON, with "a" ahead of "b" although
    // the file has them the other way round.
    EXPECT_EQ(m.missionBriefings, R"({"a":true,"b":[1,2]})");
    Task t(mapOf(R"({"objectives": false, "name": 2.5})"));
    // A plain boolean in a text field is written with a capital letter, while the one nested in
    // the object above stays in JSON's lower case.
    EXPECT_EQ(t.objectives, "False");
    EXPECT_EQ(t.name, "2.5");
}

TEST(MissionRecords, NullMapsKeepInitialValuesAndSayWhich) {
    LogLines log;
    Mission m(nullptr);
    LevelOrganiserMeta o(nullptr);
    // Only needs to be built without failing; the checks below look at the mission and the ads.
    AdsParser ads;
    ads.SetInitials(nullptr);
    EXPECT_TRUE(m.stages.empty());
    // The ads record has its initial values before SetInitials is called, and a null map leaves
    // them as they are.
    EXPECT_EQ(ads.GameOver, 1);
    EXPECT_TRUE(log.hasLine("Mission :: constructor : Mission map is null"));
    EXPECT_TRUE(log.hasLine("ads :: constructor : ads map is null"));
}
