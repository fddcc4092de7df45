// Animals on a flat navigation mesh: attack ranges and bites, a hunt from target to kill, the
// kill reports and the wander and alert timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/creeper.h"
#include "game/services/AchievementsManager.h"
#include "game/services/DailyTaskManager.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "tests/support/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using State = CommonAnimalModel::State;

// Stands in for the achievements and daily-task managers: counts the messages by type.
class ProgressRecorder : public engine::Behaviour {
public:
    // Types are kept in order of arrival and repeats are kept too, so a message sent twice shows
    // up as a count of 2.
    std::vector<int> achievements, tasks;
    static void bind(engine::ClassInfo<ProgressRecorder>& c) {
        // Messages find their receiver by these bound names, so they must stay equal to the ones
        // the managers answer to, or the recorder hears nothing.
        c.method("updateAchievement", &ProgressRecorder::updateAchievement)
            .method("updateTask", &ProgressRecorder::updateTask);
    }
    void updateAchievement(int t) { achievements.push_back(t); }
    void updateTask(int t) { tasks.push_back(t); }
    int count(const std::vector<int>& v, int t) const {
        return int(std::count(v.begin(), v.end(), t));
    }
};

// Each test gets an engine built from nothing: preferences in memory, a flat walkable ground, a
// stage that is not in play, and the two real managers with the recorder beside them. Tests make
// their animals, call startPlay() and then step time by hand.
class AnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        engine::NavMesh::install();
        EventManager::install();
        // A fixed seed makes the random waits and wander points repeat from run to run.
        engine::Random::seed(11);
        engine::NavGeometry ground;
        ground.addQuad(Vec3(0), 600, 600);
        engine::NavBuildSettings settings;
        settings.cellSize = 1;
        settings.cellHeight = 0.2f;
        // A fatal failure here ends SetUp and skips the test body, so no test runs with null stage
        // and recorder pointers.
        ASSERT_TRUE(engine::NavMesh::build(ground, settings));
        stage = GameObject::create("GameSceneController")->addComponent<GameSceneController>();
        // The recorder rides on the managers' object and hears their messages too.
        auto* managers = GameObject::create("Progress");
        auto* achievements = managers->addComponent<AchievementsManager>();
        auto* tasks = managers->addComponent<DailyTaskManager>();
        recorder = managers->addComponent<ProgressRecorder>();
        // Kill code reaches the managers through the controller, so both must be set before any
        // animal dies.
        GameController::Instance()->achievementManager =
            engine::Ref<AchievementsManager>(achievements);
        GameController::Instance()->taskManager = engine::Ref<DailyTaskManager>(tasks);
        // Capturing starts last, so that lines logged during the setup are not among those a test
        // counts.
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        engine::Engine::reset();
        engine::Prefs::close();
    }
    static void frame(float dt = 0.02f) { engine::Engine::get().frame(dt); }
    static float now() { return engine::Time::time(); }
    // Steps whole frames of 0.02 s, so 0.2 s is ten frames. The 1e-4 slack keeps rounding in the
    // summed time from adding an eleventh.
    static void runFor(float s) {
        const float end = now() + s;
        while (now() < end - 1e-4f) frame();
    }

    // An animal of model id `id` standing at `at`, slow unless told otherwise.
    AnimalController* makeAnimal(const std::string& id, Vec3 at, float speed = 0.1f) {
        auto* go = GameObject::create("Animal" + id);
        // The tag and the collider are both given here because a kill has to take them away again,
        // which KillReportsByModelAndPart checks.
        go->setTag("Enemy");
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        go->addComponent<engine::NavMeshAgent>();
        auto* a = go->addComponent<AnimalController>();
        a->refModelMeta.modelMetaId = id;
        // At the default 0.1 units a second an animal drifts only 1.5 units in 15 s, so the
        // distances a test sets up hold while it runs.
        a->refModelMeta.walkSpeed = speed;
        a->refModelMeta.runSpeed = speed;
        // Its first destination is the spot it stands on, so it has arrived at once and begins
        // with a rest.
        a->DestinationPos = at;
        return a;
    }
    // A predator that dawdles while it wanders and sprints when it hunts.
    AnimalController* makeHunter(float attackTime) {
        AnimalController* hunter = makeAnimal("7_1_4", Vec3(0));
        hunter->refModelMeta.runSpeed = 20;
        hunter->refModelMeta.attackTime = attackTime;
        // With this acceleration the run speed of 20 is reached in a tenth of a second, so a chase
        // lasts about distance over speed: 25 units take little more than 1.25 s.
        hunter->gameObject()->getComponent<engine::NavMeshAgent>()->acceleration = 200;
        return hunter;
    }
    // Play as the animals hear of it; the stage itself stays out of play so its kill reports
    // only log their type.
    void startPlay() {
        // The frame goes first, so that animals made just before have been through an update when
        // the event is raised.
        frame();
        EventManager::GameStarted();
    }
    // Matches the text the stage logs for a kill while it is out of play. The word after the
    // number keeps type 1 from matching a line about type 11.
    int reports(int type) const {
        return log->count("type " + std::to_string(type) + " counted outside play");
    }

    // Both pointers belong to engine objects and dangle once TearDown has reset the engine.
    GameSceneController* stage = nullptr;
    ProgressRecorder* recorder = nullptr;
    std::optional<engine::test::LogCapture> log;
};

struct RangeCase {
    std::string id;
    float distance;
    State expected;
};

// The limit itself belongs to the chase: a 5_2_2 attacks at 22.9 and runs at 23, a 5_2_3 attacks
// at 16.9 and runs at 17.
TEST_F(AnimalTest, AttackerStopsWithinItsRangeAndChasesAtIt) {
    const RangeCase cases[] = {
        {"5_2_2", 22.9f, State::attacking},
        {"5_2_2", 23.f, State::running},
        {"5_2_3", 16.9f, State::attacking},
        {"5_2_3", 17.f, State::running},
    };
    std::vector<AnimalController*> animals;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The four stand at x = -150, -50, 50 and 150, far enough apart not to get in each other's
        // way.
        animals.push_back(makeAnimal(cases[i].id, Vec3(float(i) * 100 - 150, 0, 0)));
    }
    startPlay();
    for (size_t i = 0; i < std::size(cases); ++i) {
        AnimalController* a = animals[i];
        // With no random part added, the range is the model's own number and the cases can sit
        // exactly on it.
        a->randomRange = 0;
        a->isAlerted = true;
        // The player's position is written straight into the animal; no player object exists in
        // this test.
        a->playerPos = a->transform()->position() + Vec3(cases[i].distance, 0, 0);
    }
    // One pass: the alerted walkers start running, then the range decides.
    frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(animals[i]->animalState, cases[i].expected)
            << cases[i].id << " at " << cases[i].distance;
        EXPECT_EQ(animals[i]->isfollowingPlayer, cases[i].expected == State::running);
    }
}

TEST_F(AnimalTest, BitesEveryThreeAndAHalfSecondsAndLaterAfterARetry) {
    // Here the stage itself is in play, so that bites cost health: 22 each, from 100 to 78, 56 and
    // 34.
    stage->isGameStarted = true;
    AnimalController* a = makeAnimal("5_2_2", Vec3(0));
    startPlay();
    a->isAlerted = true;
    a->playerPos = Vec3(5, 0, 0);
    a->randomRange = 0;
    // The first bite is due 3.5 s after the start: none at 3.4 s, one by 3.6 s, and the second by
    // 7.1 s.
    runFor(3.4f);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 100);
    runFor(0.2f);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 78);
    runFor(3.5f);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 56);

    EventManager::GameOver();
    runFor(5);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 56);  // nothing bites after the game is over
    // Read before the retry, so the wait below is measured from the bite that really landed.
    const float lastBite = a->lastAttackTime;
    EventManager::GameRetried();
    // Runs up to 8.4 s after that bite; if it was 5.1 s ago, that is 3.3 s more. The next bite
    // must then fall within 0.3 s, far later than the usual 3.5 s.
    runFor(8.4f - (now() - lastBite));
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 56);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 34);
}

// Two animals stand nearer, at 12 units, but neither qualifies, so the hunter must pass them over
// for the prey at 25.
TEST_F(AnimalTest, PredatorHuntsTheNearestQualifyingPreyAndKillsIt) {
    AnimalController* hunter = makeHunter(2);
    makeAnimal("7_2_1", Vec3(12, 0, 0));   // its own species
    makeAnimal("9_1_1", Vec3(0, 0, 12));   // another predator
    makeAnimal("4_2_1", Vec3(190, 0, 0));  // too far
    AnimalController* prey = makeAnimal("3_2_1", Vec3(-25, 0, 0));
    // The reference turns empty when the animal is destroyed, which the raw pointer cannot show,
    // so the removal at the end is checked through it.
    const engine::Ref<AnimalController> body(prey);
    startPlay();
    // The hunt starts about 13 s into play: no target at 12.9 s, one by 13.1 s.
    runFor(12.9f);
    EXPECT_FALSE(hunter->targetAnimal);
    runFor(0.2f);
    ASSERT_TRUE(hunter->targetAnimal);
    EXPECT_EQ(hunter->targetAnimal.get(), prey->gameObject());
    EXPECT_TRUE(prey->isAlerted);
    EXPECT_EQ(stage->animalInDangerCount, 1);

    runFor(2);
    EXPECT_TRUE(prey->thisAnimalPointed);
    EXPECT_EQ(prey->animalState, State::idle);  // frozen in its hunter's grip
    // The attack time of 2 s runs from the catch, so by now the prey must have been killed.
    runFor(2.5f);
    EXPECT_EQ(prey->animalState, State::dead);
    EXPECT_EQ(reports(3), 1);
    EXPECT_EQ(stage->totalHeadShots, 0);
    EXPECT_EQ(recorder->count(recorder->achievements, 1), 1);
    EXPECT_EQ(recorder->count(recorder->tasks, 3), 1);
    EXPECT_FALSE(hunter->isOtherAnimalPointed);
    EXPECT_FALSE(hunter->isfollowingPlayer);
    EXPECT_EQ(stage->animalInDangerCount, 0);  // the danger alert ends with the hunt
    runFor(9);
    EXPECT_FALSE(body);  // removed 8 s after death
}

TEST_F(AnimalTest, PreyShotWhileHeldReportsOnceAndFreesTheHunter) {
    // Three seconds of grip leave room for the shot: the target is picked at about 13 s, 20 units
    // take about a second, and at 14.5 s the prey is held but not yet killed.
    AnimalController* hunter = makeHunter(3);
    AnimalController* prey = makeAnimal("5_2_1", Vec3(-20, 0, 0));
    startPlay();
    runFor(14.5f);
    ASSERT_TRUE(prey->thisAnimalPointed);
    prey->ApplyDamage(500, "body");
    EXPECT_EQ(reports(10), 1);
    // Long enough for the hunter's own kill to have come due, had the shot not ended the hunt.
    runFor(5);
    EXPECT_EQ(reports(11), 0);  // the hunter does not kill the body again
    EXPECT_FALSE(hunter->isOtherAnimalPointed);
    EXPECT_EQ(stage->animalInDangerCount, 0);
}

struct KillCase {
    std::string id;
    std::string part;
    int type;          // -1: no report
    int headShots;     // as the stage counts them
    int achievement9;  // head kills
};

// The three counts are separate: a head kill on a 5_2_1 is reported and counts for achievement 9
// but not as a stage head shot, and an 8_1_4 gives the achievement with no report at all.
TEST_F(AnimalTest, KillReportsByModelAndPart) {
    const KillCase cases[] = {
        {"3_2_1", "body", 3, 0, 0},  {"3_2_1", "Head", 3, 1, 1},  {"5_2_1", "body", 10, 0, 0},
        {"5_2_1", "Head", 10, 0, 1}, {"8_1_4", "Head", -1, 0, 1},
    };
    for (const KillCase& c : cases) {
        log->clear();
        recorder->achievements.clear();
        stage->totalHeadShots = 0;
        AnimalController* a = makeAnimal(c.id, Vec3(0));
        frame();
        // Health starts at 100: 40 must leave the animal alive, and 60 more, which brings the
        // total to exactly 100, must kill it.
        a->ApplyDamage(40, c.part);
        EXPECT_FALSE(a->isDead());
        a->ApplyDamage(60, c.part);
        EXPECT_TRUE(a->isDead()) << c.id;
        a->ApplyDamage(60, c.part);  // a body takes no more hits
        // All three types are checked in each case, so a report under a wrong type fails too, and
        // -1 expects none of them.
        for (int type : {3, 10, 11}) {
            EXPECT_EQ(reports(type), type == c.type ? 1 : 0)
                << c.id << " " << c.part << " type " << type;
        }
        EXPECT_EQ(stage->totalHeadShots, c.headShots) << c.id << " " << c.part;
        EXPECT_EQ(recorder->count(recorder->achievements, 9), c.achievement9)
            << c.id << " " << c.part;
        EXPECT_FALSE(a->gameObject()->getComponent<engine::BoxCollider>()->enabled());
        EXPECT_EQ(a->gameObject()->tag(), "Untagged");
        // Each animal goes at once, since the next one is made on the same spot.
        engine::destroyImmediate(a->gameObject());
    }
}

TEST_F(AnimalTest, HitsAfterGameOverAreIgnored) {
    AnimalController* a = makeAnimal("3_2_1", Vec3(0));
    startPlay();
    EventManager::GameOver();
    a->ApplyDamage(500, "Head");
    EXPECT_FLOAT_EQ(a->health, 100);
    EXPECT_EQ(reports(3), 0);
}

TEST_F(AnimalTest, RandomPointNeedsASampleFartherThanThirty) {
    AnimalController* a = makeAnimal("5_2_1", Vec3(0));
    frame();
    int calls = 0;
    // The first three samples lie exactly 30 away and are refused; the fourth, at 30.5, is taken.
    // The limit is therefore strict.
    engine::NavMesh::setSampleOverride([&](const Vec3&, float, engine::NavMeshHit& out) {
        ++calls;
        out.position = Vec3(calls < 4 ? 30.f : 30.5f, 0, 0);
        return true;
    });
    Vec3 point;
    EXPECT_TRUE(a->RandomPoint(Vec3(0), 200, point));
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(point, Vec3(30.5f, 0, 0));

    calls = 0;
    engine::NavMesh::setSampleOverride([&](const Vec3&, float, engine::NavMeshHit&) {
        ++calls;
        return false;
    });
    // After ten failed samples it gives up and sets the point to zero, overwriting the 30.5 left
    // from the first call.
    EXPECT_FALSE(a->RandomPoint(Vec3(0), 200, point));
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(point, Vec3(0));
    // An alerted animal with nowhere to run keeps its state.
    startPlay();
    const State before = a->animalState;
    a->Alerted();
    frame();
    EXPECT_EQ(a->animalState, before);
}

TEST_F(AnimalTest, AlertMakesPreyRunUntilEightOrNineSecondsAfterTheLastAlert) {
    AnimalController* a = makeAnimal("5_2_1", Vec3(0));
    startPlay();
    EventManager::BulletFired();
    EXPECT_TRUE(a->isAlerted);
    EXPECT_NEAR(a->positionChangeTime, now() - 7, 1e-4);
    frame();
    EXPECT_EQ(a->animalState, State::running);
    runFor(5);
    // Comes about 5 s after the first alert. Were the wait still counted from that one, it would
    // end 3 to 4 s from here, and the check at 7.9 s would fail.
    a->Alerted();  // a later alert restarts the wait
    runFor(7.9f);
    EXPECT_TRUE(a->isAlerted);
    runFor(1.2f);
    EXPECT_FALSE(a->isAlerted);

    a->thisAnimalPointed = true;  // a caught animal keeps its alert
    a->isAlerted = true;
    a->cancelAlert();
    EXPECT_TRUE(a->isAlerted);
}

TEST_F(AnimalTest, PreyRestsThreeToSixSecondsThenWalksOn) {
    AnimalController* a = makeAnimal("5_2_1", Vec3(0));
    startPlay();
    EXPECT_GE(a->stayTime, 3);
    EXPECT_LE(a->stayTime, 6);
    EXPECT_GE(a->positionChangeTimeConstant, 6);
    EXPECT_LE(a->positionChangeTimeConstant, 8);
    frame();  // it stands on its first target
    EXPECT_EQ(a->animalState, State::idle);
    EXPECT_FALSE(a->agent->enabled());
    // The rest is measured against the time the animal drew for itself, with 0.1 s to spare on
    // either side.
    runFor(a->stayTime - 0.1f);
    EXPECT_EQ(a->animalState, State::idle);
    runFor(0.2f);
    EXPECT_EQ(a->animalState, State::walking);
    EXPECT_GT(glm::distance(a->DestinationPos, Vec3(0)), 30);
}

}  // namespace

namespace {

// Borrows the animals' setup under a suite name of its own.
class RoamingTest : public AnimalTest {};

TEST_F(RoamingTest, CreeperAttacksOnlyAPlayerInFrontWithinReach) {
    struct Case {
        Vec3 player;
        bool attacks;
    };
    // Both players stand 1.4 units away, one straight ahead along z and one to the side, so only
    // the direction decides.
    for (const Case& c : {Case{Vec3(0, 0, 1.4f), true}, Case{Vec3(1.4f, 0, 0), false}}) {
        auto* player = GameObject::create("Player");
        player->setTag("Player");
        player->transform()->setPosition(c.player);
        auto* go = GameObject::create("Creeper");
        go->addComponent<engine::NavMeshAgent>();
        auto* enemy = go->addComponent<creeper>();
        frame();
        EXPECT_EQ(enemy->agent->isStopped(), c.attacks) << c.player.x;
        // Creeper and player both go before the next case, so that its creeper meets only its own
        // player.
        engine::destroyImmediate(go);
        engine::destroyImmediate(player);
    }
}

// No frame passes between the first two hits, so the first sound is still playing at the second.
// Drawing another clip then would have brought hurtA back to the front.
TEST_F(RoamingTest, HitWhileAHurtSoundPlaysLosesHitpointsSilently) {
    auto* go = GameObject::create("Creeper");
    auto* source = go->addComponent<engine::AudioSource>();
    auto* enemy = go->addComponent<creeper>();
    enemy->hurtSounds = {engine::AudioClip::create("hurtA", 1),
                         engine::AudioClip::create("hurtB", 1)};
    frame();
    enemy->Damage(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(enemy->hurtSounds[0]->name(), "hurtB");  // the one just played moves to the front
    enemy->Damage(10);
    EXPECT_FLOAT_EQ(enemy->hitpoints, 80);
    EXPECT_EQ(enemy->hurtSounds[0]->name(), "hurtB");
    enemy->hurtSounds.resize(1);  // one clip: nothing to draw from, no crash
    // The source is stopped so that this hit does try to play a sound, with just the one clip in
    // the list.
    source->stop();
    enemy->Damage(10);
    EXPECT_FLOAT_EQ(enemy->hitpoints, 70);
}

}  // namespace
