// The designers' stage list and wave tables, and the per-location kill progress.
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/LocationWavesMeta.h"
#include "game/data/MissionLocationTask.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Stands in for the stage's level organiser, which holds one wave table.
class WaveHolder : public engine::Behaviour {
public:
    LocationWavesMeta locationWavesMeta;
    // Binds the table under its field name, so a loaded scene can fill it; loadWaves reads the
    // result back through this member.
    static void bind(engine::ClassInfo<WaveHolder>& c) {
        c.field("locationWavesMeta", &WaveHolder::locationWavesMeta);
    }
};

class LevelDataTest : public datatest::DataTest {
protected:
    // The base set-up runs first, then the types are registered, because the scenes loaded by the
    // tests carry components of these types. The assets root is set here too, so scene names
    // resolve against the test assets.
    void SetUp() override {
        DataTest::SetUp();
        registerDataTypes();
        engine::registerClass<WaveHolder>();
        engine::Resources::setAssetsRoot(datatest::testAssets());
    }
    // Returns a reference into the component on the Organiser object, so it is good only while
    // that scene stays loaded. The capture is opened before the load because it is the load's own
    // lines that are counted, and it ends with this function; tests that check the log open their
    // own.
    LocationWavesMeta& loadWaves() {
        datatest::LogLines log;
        engine::SceneManager::loadNow("DataWaves");
        EXPECT_EQ(log.count("no "), 0) << "unresolved references";
        return GameObject::find("Organiser")->getComponent<WaveHolder>()->locationWavesMeta;
    }
};

// The scene has a second data object, and it is already gone when loadNow returns, with no frame
// stepped in between.
TEST_F(LevelDataTest, StageListIsReadFromTheSceneAndTheDuplicateGoesAtOnce) {
    engine::SceneManager::loadNow("DataStageList");
    EXPECT_EQ(GameObject::find("GameDataAgain"), nullptr);
    VxGameDataLoaderInspector* data = GameController::Instance()->vxGameDataLoader.get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->gameObject()->name(), "GameData");
    // The surviving object has been moved to the scene that is kept across loads, so the stage
    // list outlives the scene it was read from.
    EXPECT_TRUE(data->gameObject()->scene()->keepsAcrossLoads());
    ASSERT_EQ(data->mission.size(), 2u);

    // Both lookups count from one, so this is mission[0] and its first level.
    LevelFromInspector* stage = data->GetMissionWithIndex(1)->GetLevelFromInspector(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->lvlNumber, "Stage 1");
    EXPECT_EQ(stage->lvlBriefings, "Clear the gate.");
    EXPECT_EQ(stage->bonusList, (std::vector<int>{500, 5, 50}));
    ASSERT_EQ(stage->missionCompleteTasks.size(), 2u);
    EXPECT_EQ(stage->missionCompleteTasks[1].taskId, 2);
    EXPECT_EQ(stage->missionCompleteTasks[1].val, 3);
    EXPECT_EQ(stage->missionCompleteTasks[1].taskDescription, "Head shots");
}

TEST_F(LevelDataTest, LookupsAreOneBasedAndNullOutside) {
    VxGameDataLoaderInspector data;
    // Three missions, of which only the second gets levels, so the valid indexes are 1 to 3 for
    // missions and 1 to 8 for its levels.
    data.mission.resize(3);
    data.mission[1].levels.resize(8);
    struct Case {
        int index;
        bool found;
    };
    // The rows sit on both sides of each end of the range: 1 gives mission[0] and 3 gives
    // mission[2], while 0 and 4 are one step outside and give null.
    for (auto c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        MissionsFromInspector* m = data.GetMissionWithIndex(c.index);
        EXPECT_EQ(m != nullptr, c.found) << c.index;
        if (m) {
            // Compares addresses, so the lookup must return the element in the list and not a
            // copy. The subtraction is reached only for an index of 1 or more.
            EXPECT_EQ(m, &data.mission[size_t(c.index - 1)]);
        }
    }
    MissionsFromInspector& second = data.mission[1];
    // With eight levels, 1 maps to levels[0] and 8 to levels[7]; 0 and 9 are the nearest indexes
    // outside.
    EXPECT_EQ(second.GetLevelFromInspector(0), nullptr);
    EXPECT_EQ(second.GetLevelFromInspector(1), &second.levels[0]);
    EXPECT_EQ(second.GetLevelFromInspector(8), &second.levels[7]);
    EXPECT_EQ(second.GetLevelFromInspector(9), nullptr);
}

TEST_F(LevelDataTest, WaveTablesResolveTheirSlotsAndPaths) {
    LocationWavesMeta& waves = loadWaves();
    ASSERT_EQ(waves.locationsMeta.size(), 2u);
    // No location is chosen first, so a freshly loaded table already points at its first location.
    SingleLocationWaveMeta* gate = waves.getCurrentLocationMeta();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->locName, "Gate");
    EXPECT_EQ(waves.locationsMeta[1].locName, "Yard");
    EnemyLevelMeta& soldiers = gate->soldierEnemiesMeta;
    ASSERT_EQ(soldiers.initialMeta.size(), 1u);
    EnemyMeta* s1 = soldiers.initialMeta[0].get();
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->modelId, "1_2_3");
    EXPECT_FLOAT_EQ(s1->speed, 3.5f);
    EXPECT_EQ(s1->health, 80);
    EXPECT_EQ(s1->stopPoint, (std::vector<int>{1}));
    // A path refers to a game object, while a slot's place refers to a transform, so the two are
    // compared with different things found in the scene.
    EXPECT_EQ(s1->path.get(), GameObject::find("Paths/P1"));
    EXPECT_EQ(s1->enemyTransform.get(), GameObject::find("Slots/S1")->transform());
    EXPECT_EQ(soldiers.perWaveMeta[0].name, "w1");
    // The wave's own list and the flat list lead to the same slot object, so a change made through
    // one is seen through the other.
    EXPECT_EQ(soldiers.perWaveMeta[0].wavesMeta[0].get(), soldiers.wavesMeta[0].get());
    EXPECT_EQ(soldiers.waveGenerationAtCount, (std::vector<int>{0, 1}));
    // Path indexes count from zero, unlike location ids, which count from one.
    EXPECT_EQ(gate->playerLevelMeta.GetPathOnIndex(0), GameObject::find("Paths/P2"));
    EXPECT_EQ(gate->objectiveTaskCount, 1);
    EXPECT_EQ(gate->locationClearedAction, 1);
}

TEST_F(LevelDataTest, SpawnSlotDefaultsAndCopy) {
    LocationWavesMeta& waves = loadWaves();
    EnemyMeta* s2 = waves.locationsMeta[0].soldierEnemiesMeta.wavesMeta[0].get();
    ASSERT_NE(s2, nullptr);
    EXPECT_FLOAT_EQ(s2->speed, 2);
    EXPECT_EQ(s2->stopPoint, (std::vector<int>{2, 4}));
    EXPECT_FLOAT_EQ(s2->attackTime, 2);
    EXPECT_FLOAT_EQ(s2->damageToPlayer, 2);
    EXPECT_EQ(s2->health, 0);
    EXPECT_EQ(s2->bulletBurst, 3);
    EXPECT_FLOAT_EQ(s2->damage, 1);
    EXPECT_FLOAT_EQ(s2->hitFactor, 1);
    EXPECT_FLOAT_EQ(s2->fireRate, 2);
    EXPECT_FLOAT_EQ(s2->delayTime, 8);

    // The organiser's working copy: a record of its own, equal to the slot.
    EnemyMeta* s1 = waves.locationsMeta[0].soldierEnemiesMeta.initialMeta[0].get();
    // These two values are moved away from the 2 and 8 seen on the other slot, so a copy that left
    // them out would not match by chance.
    s1->damageToPlayer = 7;
    s1->delayTime = 1.5f;
    // The template is shared by pointer. The check below compares pointers, so the copy must refer
    // to this same template and not to a clone.
    s1->enemyPrefab = std::make_shared<engine::Template>();
    EnemyMeta copy;
    copy.CopyCOnstructor(*s1);
    EXPECT_EQ(copy.modelId, "1_2_3");
    EXPECT_FLOAT_EQ(copy.speed, 3.5f);
    EXPECT_EQ(copy.health, 80);
    EXPECT_EQ(copy.stopPoint, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(copy.damageToPlayer, 7);
    EXPECT_FLOAT_EQ(copy.delayTime, 1.5f);
    EXPECT_EQ(copy.enemyPrefab, s1->enemyPrefab);
    EXPECT_EQ(copy.path, s1->path);
    EXPECT_EQ(copy.enemyTransform, s1->enemyTransform);
    // The copy takes the slot's values and references but not its place in the scene: it is a
    // plain local record with no owning object.
    EXPECT_EQ(copy.gameObject(), nullptr);
}

TEST_F(LevelDataTest, LocationCountsAndFillIndexes) {
    LocationWavesMeta& waves = loadWaves();
    SingleLocationWaveMeta& gate = waves.locationsMeta[0];
    // The sum over the enemy kinds, here 2 + 0 + 1 + 0 = 3, matching the targets that
    // StageRecordsAreBuiltFromTheWaveTable reads from the same table. The call also stores the sum
    // in totalCount, which is checked next.
    EXPECT_EQ(gate.GetTotalEnemiesCountInThisLocation(), 3);
    EXPECT_EQ(gate.totalCount, 3);
    // Generated counts are set on two different kinds, so 2 + 1 = 3 shows that the method adds
    // across kinds and does not read soldiers alone.
    gate.soldierEnemiesMeta.generatedCount = 2;
    gate.HumveeParams.generatedCount = 1;
    EXPECT_EQ(gate.GetGeneratedEnemiesCountInThisLocation(), 3);
    EXPECT_EQ(gate.generatedCount, 3);
    gate.InitFillIndexes();
    // Soldiers, of which the gate has two, get two flags that start as false; tanks, of which it
    // has none, get an empty list.
    EXPECT_EQ(gate.soldierEnemiesMeta.positionFillIndex, (std::vector<bool>{false, false}));
    EXPECT_TRUE(gate.tankParams.positionFillIndex.empty());
    gate.MarkLocationAsCleared();
    EXPECT_TRUE(gate.isLocationCleared);
}

TEST_F(LevelDataTest, CurrentLocationMetaOutsideTheListIsNullAndLogged) {
    LocationWavesMeta waves;
    waves.locationsMeta.resize(2);
    // Ids count from one, so with two locations 3 is just past the end and 0 just before the
    // start. The message carries the id, and each pass has its own capture.
    for (int id : {3, 0}) {
        datatest::LogLines log;
        waves.currentLocationId = id;
        EXPECT_EQ(waves.getCurrentLocationMeta(), nullptr);
        EXPECT_TRUE(log.contains("Location Waves Meta " + std::to_string(id) + " meta is null"));
    }
    // The last valid id, 2, gives locationsMeta[1].
    waves.currentLocationId = 2;
    EXPECT_EQ(waves.getCurrentLocationMeta(), &waves.locationsMeta[1]);
}

TEST_F(LevelDataTest, StartPositionIsDrawnAtRandomWhateverTheArgument) {
    LocationWavesMeta& waves = loadWaves();
    PlayerLevelMeta& player = waves.locationsMeta[0].playerLevelMeta;
    // Adds a third start to the two from the scene, A and B, so the set expected below has three
    // members.
    player.startPositions.push_back(GameObject::find("Paths/P1")->transform());
    // A fixed seed makes the draws the same on each run.
    engine::Random::seed(3);
    std::set<engine::Transform*> seen;
    // Even passes ask for 99, which is outside the list, and odd passes ask for 0. With 200 draws
    // from three starts, missing one is practically impossible, and a null for 99 would show up as
    // an extra member of the set.
    for (int i = 0; i < 200; ++i) seen.insert(player.GetStartPositionOnIndex(i % 2 ? 0 : 99));
    EXPECT_EQ(seen, (std::set<engine::Transform*>{GameObject::find("Starts/A")->transform(),
                                                  GameObject::find("Starts/B")->transform(),
                                                  GameObject::find("Paths/P1")->transform()}));
    // With nothing to draw from the answer is null.
    PlayerLevelMeta empty;
    EXPECT_EQ(empty.GetStartPositionOnIndex(0), nullptr);
}

TEST_F(LevelDataTest, EndPositionsAndPathsByIndex) {
    LocationWavesMeta& waves = loadWaves();
    PlayerLevelMeta& player = waves.locationsMeta[0].playerLevelMeta;
    // A single end position makes 0 the only valid index. Unlike the start position, this lookup
    // does follow its argument, and -1 and 1 give null.
    player.endPositions = {GameObject::find("Starts/B")->transform()};
    EXPECT_EQ(player.GetEndPositionOnIndex(0), GameObject::find("Starts/B")->transform());
    for (int i : {-1, 1}) {
        EXPECT_EQ(player.GetEndPositionOnIndex(i), nullptr);
        EXPECT_EQ(player.GetPathOnIndex(i), nullptr);
    }
}

// ---- kill progress ----------------------------------------------------------------------

SingleLocationTask counts(std::vector<int> kinds, int special) {
    // The position in kinds decides the kind: the rows below use the second for tanks and the last
    // for armoured cars. Special objectives are counted apart from the list.
    SingleLocationTask t;
    t.listOfTask = std::move(kinds);
    t.specialObjectiveTask = special;
    return t;
}

TEST_F(LevelDataTest, LocationIsClearedWhenNoCountIsBelowItsTarget) {
    struct Case {
        const char* name;
        SingleLocationTask progress, target;
        bool cleared;
    };
    const SingleLocationTask target = counts({5, 1, 0, 0}, 2);
    // Each count is compared with its own target and a surplus does not carry over. In the last
    // row 9, 9, 9 and nine specials do not make up for 0 armoured cars against a target of 1,
    // while 7 against 5 in the third row still counts as met.
    for (const Case& c : {
             Case{"one special short", counts({5, 1, 0, 0}, 1), target, false},
             Case{"all met", counts({5, 1, 0, 0}, 2), target, true},
             Case{"more than needed", counts({7, 2, 3, 0}, 5), target, true},
             Case{"a tank short", counts({5, 0, 0, 0}, 2), target, false},
             Case{"zero targets met by zero", counts({0, 0, 0, 0}, 0), counts({0, 0, 0, 0}, 0),
                  true},
             Case{"armoured car short", counts({9, 9, 9, 0}, 9), counts({0, 0, 0, 1}, 0), false},
         }) {
        EXPECT_EQ(c.progress.isCleared(c.target), c.cleared) << c.name;
    }
}

TEST_F(LevelDataTest, StageRecordsAreBuiltFromTheWaveTable) {
    LocationWavesMeta& waves = loadWaves();
    datatest::LogLines log;
    // With true the record takes the table's enemy counts as targets; with false it gets the same
    // locations with zero counts, ready to collect kills.
    MissionLocationTask targets(waves, true);
    // One line for each of the two locations. The count is taken before the progress record is
    // built, because the capture stays open and would pick up further lines.
    EXPECT_EQ(log.count("Count 4"), 2);
    MissionLocationTask progress(waves, false);
    ASSERT_EQ(targets.listOfLocations.size(), 2u);
    EXPECT_EQ(targets.getLocationWithIndex(1)->listOfTask, (std::vector<int>{2, 0, 1, 0}));
    EXPECT_EQ(targets.getLocationWithIndex(1)->specialObjectiveTask, 1);
    EXPECT_EQ(progress.getLocationWithIndex(2)->listOfTask, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(progress.currentLocation, 1);
    EXPECT_EQ(progress.getLocationWithIndex(0), nullptr);
    EXPECT_EQ(progress.getLocationWithIndex(3), nullptr);

    EXPECT_FALSE(progress.getCurrentLocIsCleared(targets));
    // Sets the counts exactly to the gate's targets, so equality is enough to clear it.
    progress.getCurrentLocation()->listOfTask = {2, 0, 1, 0};
    progress.getCurrentLocation()->specialObjectiveTask = 1;
    EXPECT_TRUE(progress.getCurrentLocIsCleared(targets));
    EXPECT_TRUE(progress.getIsCleared(targets));  // the yard's zero targets are met by nothing
    // Moves the current location from 1 to 2, the yard, whose zero targets are met by the
    // untouched zero counts.
    progress.incrementCurrentLocation();
    EXPECT_EQ(progress.currentLocation, 2);
    EXPECT_TRUE(progress.getCurrentLocIsCleared(targets));
}

TEST_F(LevelDataTest, StageIsClearedOnlyWhenEveryLocationIs) {
    LocationWavesMeta waves;
    waves.locationsMeta.resize(3);
    // Each location now needs two soldiers, and soldiers are the first entry of listOfTask.
    for (auto& l : waves.locationsMeta) l.soldierEnemiesMeta.enemiesCount = 2;
    MissionLocationTask targets(waves, true);
    MissionLocationTask progress(waves, false);
    progress.listOfLocations[0].listOfTask[0] = 2;
    progress.listOfLocations[1].listOfTask[0] = 2;
    // Two locations are met and the third stands at 0 of 2. The current location is still 1, which
    // is met, so the stage check must go through the whole list.
    EXPECT_FALSE(progress.getIsCleared(targets));
    progress.listOfLocations[2].listOfTask[0] = 2;
    EXPECT_TRUE(progress.getIsCleared(targets));
}

// A kill report that arrives after the last location was left must not read past the list.
TEST_F(LevelDataTest, CurrentLocationPastTheLastReadsAsNotCleared) {
    LocationWavesMeta waves;
    waves.locationsMeta.resize(2);
    MissionLocationTask targets(waves, true);
    MissionLocationTask progress(waves, false);
    // The ids on either side of the valid 1 and 2 give no current location and log a line, and the
    // cleared check answers false instead of reading outside the list.
    for (int id : {3, 0}) {
        datatest::LogLines log;
        progress.setCurrentLocation(id);
        EXPECT_EQ(progress.getCurrentLocation(), nullptr);
        EXPECT_FALSE(progress.getCurrentLocIsCleared(targets));
        EXPECT_TRUE(log.contains("does not exist"));
    }
    // Targets without locations: location 1 exists in the progress but has no target to compare
    // with, and that reads as not cleared, for the location and for the stage.
    MissionLocationTask shorter(LocationWavesMeta{}, true);
    progress.setCurrentLocation(1);
    EXPECT_FALSE(progress.getCurrentLocIsCleared(shorter));
    EXPECT_FALSE(progress.getIsCleared(shorter));
}

}  // namespace
