// The level organiser's waves: thresholds, the pace and templates of each kind, one wave at a
// time per kind, short tables, and template paths built only from numeric ids.
#include <algorithm>

#include "StageTestSupport.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/tween/PathFollower.h"
#include "game/stage/EnemyTemplatePath.h"

using namespace stagetest;
using GSC = GameSceneController;

namespace {

class WaveTest : public StageTest {
protected:
    // Kill reports do not remove the fakes from the scene, so this counts all enemies of a kind
    // made so far, not those left to fight.
    static int kindCount(const std::string& kind) {
        int n = 0;
        for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) n += e->kind == kind;
        return n;
    }
    static std::vector<float> spawnTimes(const std::string& kind) {
        std::vector<float> out;
        for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) {
            if (e->kind == kind) out.push_back(e->spawnedAt);
        }
        // Sorted because the search promises no order of creation, while the tests compare the
        // first, second and third spawn.
        std::sort(out.begin(), out.end());
        return out;
    }
    // These references reach into the current location's record. They may be used only while there
    // is one, since currentLocationMeta becomes null past the last location.
    EnemyLevelMeta& soldiers() { return organiser()->currentLocationMeta->soldierEnemiesMeta; }
    EnemyLevelMeta& tanks() { return organiser()->currentLocationMeta->tankParams; }
};

TEST_F(WaveTest, SoldierWavesAtTheirThresholds) {
    loadStage(1, 2);
    runTo(1.5f);
    EXPECT_EQ(kindCount("soldier"), 0);
    runTo(1.54f);
    EXPECT_EQ(kindCount("soldier"), 4);
    EXPECT_EQ(engine::findObjectOfType<FakeEnemy>()->modelId, "7_2_1");
    startPlay();
    for (int i = 1; i <= 6; ++i) {
        kill(GSC::kSoldierKill);
        runFor(0.05f);
        // Four soldiers stand from the first wave. The third kill releases the second wave and the
        // sixth kill the third, giving 4, 8 and 12. The 0.05 s before each check lets a wave,
        // which takes about 0.03 s, finish spawning.
        EXPECT_EQ(kindCount("soldier"), i < 3 ? 4 : i < 6 ? 8 : 12) << i;
    }
    EXPECT_EQ(soldiers().currentWave, 3);
    EXPECT_EQ(soldiers().generatedCount, 12);
    for (int i = 0; i < 10; ++i) kill(GSC::kSoldierKill);
    runFor(0.1f);
    EXPECT_EQ(kindCount("soldier"), 12);  // every soldier made; nothing more comes
}

TEST_F(WaveTest, LaterSoldierWavesPlayABattleVoice) {
    auto voices = [] {
        int n = 0;
        for (auto& c : engine::AudioSystem::nullBackend()->calls()) {
            // rfind with position 0 tests for a prefix, so any clip whose name begins with "voice"
            // counts, whichever one was picked.
            n += c.kind == engine::NullAudioBackend::Kind::Start && c.clip.rfind("voice", 0) == 0;
        }
        return n;
    };
    engine::AudioSystem::nullBackend()->clearCalls();
    loadStage(1, 2);
    runTo(1.6f);
    ASSERT_EQ(kindCount("soldier"), 4);
    EXPECT_EQ(voices(), 0);  // not the location's first wave
    auto& kills = stage()->missionLocationProgress->listOfLocations[0].listOfTask;
    // The kill count is written directly and the organiser is called by hand, so the waves are
    // tested without starting play. The voice is expected right after the call, before any frame
    // and before the wave's soldiers are made.
    kills[0] = 3;
    organiser()->ManageAndGenerateWaves();
    EXPECT_EQ(voices(), 1);
    runFor(0.05f);
    kills[0] = 6;
    organiser()->ManageAndGenerateWaves();
    EXPECT_EQ(voices(), 2);
}

TEST_F(WaveTest, WaveEnemiesStandAtTheirSlotsOnTheirPath) {
    loadStage(1, 2);
    runTo(1.6f);
    for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) {
        if (e->kind != "soldier") continue;
        const engine::Vec3 p = e->transform()->position();
        EXPECT_FLOAT_EQ(p.z, 10);
        // The stage data gives each slot a health of 100 plus its x position, so an enemy standing
        // at x = 2 must have 102. A record paired with the wrong slot shows up here.
        EXPECT_FLOAT_EQ(e->health, 100 + p.x);  // the record of the slot it stands at
        EXPECT_NEAR(e->transform()->eulerAngles().y, 90, 1e-3);
        auto* follower = e->getComponent<engine::PathFollower>();
        ASSERT_NE(follower->path(), nullptr);
        EXPECT_EQ(follower->path()->gameObject()->name(), "P1");
    }
}

TEST_F(WaveTest, TanksComeOneEveryThirdOfASecondWithTheirStops) {
    loadStage(1, 2);
    runTo(2.6f);
    const std::vector<float> times = spawnTimes("tank");
    ASSERT_EQ(times.size(), 3u);
    // Three tanks 0.3 s apart, the first at 1.6 s after the start. The tolerance of 0.011 s allows
    // for the spawn falling on a frame rather than on the exact time.
    EXPECT_NEAR(sinceStart(times[0]), 1.6f, 0.011f);
    EXPECT_NEAR(sinceStart(times[1]), 1.9f, 0.011f);
    EXPECT_NEAR(sinceStart(times[2]), 2.2f, 0.011f);
    for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) {
        if (e->kind != "tank") continue;
        EXPECT_EQ(e->modelId, "7_2_4");
        ASSERT_EQ(e->stops.size(), 2u);
        EXPECT_TRUE(e->stopsBeforeInitials);
    }
    EXPECT_EQ(kindCount("helicopter"), 1);
    EXPECT_NEAR(sinceStart(spawnTimes("helicopter")[0]), 1.55f, 0.011f);
}

TEST_F(WaveTest, KillReportsDuringASpawningWaveStartNoSecondOne) {
    loadStage(1, 2);
    runTo(1.f);
    stage()->startGame();  // an early tap: play runs before the first waves
    // Reports while the first tank wave is still spawning (it runs for a second): the tank
    // threshold 0 is met by each of them.
    runTo(1.7f);
    // Guards the test itself: if the first tank wave were already over, the reports below would
    // not fall inside a spawning wave and the counts would prove nothing.
    ASSERT_TRUE(organiser()->isSpawning(1));
    kill(GSC::kVehicleKill);  // also the second helicopter wave's threshold
    kill(GSC::kSoldierKill);
    runFor(0.01f);
    kill(GSC::kSoldierKill);
    runFor(2.f);
    // Still the three tanks of wave 1, although every report met the tank threshold. The
    // helicopters are a kind of their own, so their second wave came while the tanks were
    // spawning.
    EXPECT_EQ(kindCount("tank"), 3);
    EXPECT_EQ(tanks().currentWave, 1);
    EXPECT_EQ(kindCount("helicopter"), 2);
    EXPECT_FALSE(organiser()->isSpawning(1));
}

TEST_F(WaveTest, SecondRequestWhileASoldierWaveSpawnsIsServedAfterIt) {
    loadStage(1, 2);
    startPlay();
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);
    // No time passes between the six kills, so the later ones all arrive while wave 2 is still
    // spawning.
    kill(GSC::kSoldierKill);  // wave 2 starts
    ASSERT_TRUE(organiser()->isInQueue);
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);  // wave 3's threshold, inside wave 2's 0.03 s
    // Kills 3 to 6 have been reported, but only 3 and 6 meet a threshold; the count follows
    // requests, not waves that are due. Once the queue is worked off, it must be back at 0 with
    // all 12 soldiers made.
    EXPECT_EQ(organiser()->inQueueCount, 4);
    runFor(0.1f);
    EXPECT_EQ(kindCount("soldier"), 12);
    EXPECT_EQ(soldiers().currentWave, 3);
    EXPECT_EQ(organiser()->inQueueCount, 0);
    EXPECT_FALSE(organiser()->isInQueue);
}

TEST_F(WaveTest, ShortTablesAndBadModelIdsReleaseNothingFurther) {
    LogLines log;
    loadStage(1, 4);
    startPlay();
    // A malformed model id is reported as such and never gets as far as a search for its template,
    // which would log the other message.
    EXPECT_EQ(log.count("no enemy template"), 0);
    EXPECT_GE(log.count("is no model_type pair"), 1);  // the first soldier record
    EXPECT_EQ(kindCount("soldier"), 0);
    EXPECT_EQ(kindCount("tank"), 1);
    EXPECT_EQ(kindCount("helicopter"), 1);
    // Three rounds of both kill types give every kind the chance to ask for a further wave; the
    // counts must stay as they were after the first.
    for (int i = 0; i < 3; ++i) {
        kill(GSC::kSoldierKill);
        kill(GSC::kVehicleKill);
        runFor(1.f);
    }
    EXPECT_EQ(kindCount("soldier"), 0);  // its count list has no second entry
    EXPECT_EQ(kindCount("tank"), 1);
    EXPECT_EQ(kindCount("helicopter"), 1);  // no records for its second wave
}

TEST_F(WaveTest, PastTheLastLocationNothingIsReleased) {
    loadStage(1, 2);
    LogLines log;
    // Steps past the stage's last location, which leaves currentLocationMeta null. The organiser
    // must then log one line and return before it reads any wave data.
    organiser()->UpdateCurrentLocation();
    EXPECT_EQ(organiser()->currentLocationMeta, nullptr);
    organiser()->ManageAndGenerateWaves();
    EXPECT_EQ(log.count("Level Organiser :: ManageAndGenerateWaves : currentLocationMeta is null"),
              1);
}

TEST_F(WaveTest, TemplatePathsTakeOnlyNumericIds) {
    struct Case {
        const char* id;
        const char* soldier;
        const char* tank;
        const char* helicopter;
    };
    // The first number names the folder and the second the template; a third, as in 7_2_1, does
    // not appear in the path. The id 12_0 shows that the third is optional, that two digits are
    // accepted and that 0 is a valid number.
    const Case good[] = {
        {"7_2_1", "EnemyModels/7/2_WexmoorEnemy", "EnemyModels/7/2", "EnemyModels/7/Helicopter2"},
        {"12_0", "EnemyModels/12/0_WexmoorEnemy", "EnemyModels/12/0",
         "EnemyModels/12/Helicopter0"}};
    for (const Case& c : good) {
        // value_or turns a refused id into "-", so a failure prints a readable difference instead
        // of reading an empty optional.
        EXPECT_EQ(EnemyTemplatePath::soldier(c.id).value_or("-"), c.soldier);
        EXPECT_EQ(EnemyTemplatePath::tank(c.id).value_or("-"), c.tank);
        EXPECT_EQ(EnemyTemplatePath::helicopter(c.id).value_or("-"), c.helicopter);
    }
    // The id becomes part of a resource path, so anything but two or three plain numbers is
    // refused: missing or extra parts, letters, signs, spaces, slashes, dots and a six-digit
    // number.
    for (const char* bad : {"", "7", "7_", "_2_1", "a_2_1", "7_b", "../7_2", "7_../../x", "7_2/1",
                            "-1_2_1", "7_2_1_4", "123456_1", "7 _2", "7_2_1a"}) {
        EXPECT_FALSE(EnemyTemplatePath::soldier(bad)) << bad;
        EXPECT_FALSE(EnemyTemplatePath::tank(bad)) << bad;
        EXPECT_FALSE(EnemyTemplatePath::helicopter(bad)) << bad;
    }
}

TEST_F(WaveTest, FailedTextsAreReplacedAtTheFirstFrame) {
    // This organiser belongs to no object and never sees a frame, so it still has its initial
    // text.
    LevelOrganiser alone;
    EXPECT_EQ(alone.getRandomfailedString(), "Value Is Null");
    loadStage(1, 1);
    EXPECT_EQ(organiser()->getRandomfailedString(), "You Lost. Try to use MediPacks");
}

}  // namespace
