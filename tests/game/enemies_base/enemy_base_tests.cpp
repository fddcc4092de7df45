/*
 * Checks the behaviour that enemies share: damage, death, rewards, the health bar, sounds, aim
 * marking, model ids and the choice of a soldier's look. Most tests make a bare enemy, call
 * ApplyDamage directly and read its public fields along with the counts in the recorder on the
 * same object. A stage is made only where the wallet matters, and time is stepped only where a
 * delay or a sound is measured. Case tables reuse one world for their rows, so each row makes its
 * own enemy or model.
 */
#include "EnemyTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/EnemyHeadSelector.h"
#include "game/enemies/PartDetector.h"

using namespace enemytest;
using Kind = EnemyModel::Behaviour;

namespace {

class EnemyBaseTest : public EnemyTest {
protected:
    // The recorder member follows the newest enemy, so after a second call the counts of the first
    // enemy can no longer be read through it. The recorder sits on the enemy's own object because
    // that is where the messages are sent.
    CommonEnemyBehaviour* makeEnemy(float health) {
        auto* go = engine::GameObject::create("Enemy");
        go->setTag("Enemy");
        go->addComponent<engine::AudioSource>();
        auto* enemy = go->addComponent<CommonEnemyBehaviour>();
        recorder = go->addComponent<MessageRecorder>();
        enemy->health = health;
        return enemy;
    }
    engine::Slider* addBar(CommonEnemyBehaviour* enemy) {
        auto* bar = engine::GameObject::create("Bar");
        bar->transform()->setParent(enemy->transform());
        auto* slider = bar->addComponent<engine::Slider>();
        slider->setMaxValue(2);  // so values above 1 can be read back
        // Hidden at the start, so a test that finds the bar active knows that a hit has shown it.
        bar->setActive(false);
        enemy->healthSlider = slider;
        enemy->canShowSlider = true;
        return slider;
    }
    MessageRecorder* recorder = nullptr;
};

// One hit on a fresh enemy, with the expected outcome. The value in healthAfter is never negative,
// because health stops at zero.
struct DamageCase {
    const char* name;
    float health;
    const char* part;
    float damage;
    bool dies;
    bool headShot;
    float healthAfter;
};

// A hit on "Head" ignores the damage passed in and takes 110: 150 leaves 40 and the enemy lives,
// while 100 ends at 0, not -10. The part name is compared with its case, so "head" costs only the
// 5 given. Reaching exactly zero, as in 20 minus 20, counts as death.
TEST_F(EnemyBaseTest, DamageEntryByPartAndHealth) {
    const DamageCase cases[] = {
        {"head hit takes 110 whatever the damage", 100, "Head", 5, true, true, 0},
        {"head hit on a tougher enemy", 150, "Head", 5, false, true, 40},
        {"body hit", 150, "body", 20, false, false, 130},
        {"lower-case head is a body hit", 100, "head", 5, false, false, 95},
        {"explosion kills", 100, "normal", 200, true, false, 0},
        {"exact kill", 20, "body", 20, true, false, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommonEnemyBehaviour* enemy = makeEnemy(c.health);
        enemy->ApplyDamage(c.damage, c.part, 0.3f, true);
        EXPECT_EQ(enemy->isDead, c.dies);
        EXPECT_EQ(enemy->enemyState == EnemyModel::State::dead, c.dies);
        EXPECT_EQ(enemy->isheadShot, c.headShot);
        EXPECT_FLOAT_EQ(enemy->health, c.healthAfter);
        // A hit sends one message or the other: the killing blow reports a death and no hit, any
        // other blow a hit and no death.
        EXPECT_EQ(recorder->deaths, c.dies ? 1 : 0);
        EXPECT_EQ(recorder->hits, c.dies ? 0 : 1);
        EXPECT_FLOAT_EQ(enemy->delayDestroy, 0.3f);
        EXPECT_TRUE(enemy->canUseForce);
    }
}

// The second call shows what ApplyDamage does before it looks at isDead: the delay and the force
// flag are stored even for a dead enemy. What comes after is skipped, so the part is not examined,
// no message goes out and nothing is paid again.
TEST_F(EnemyBaseTest, DeadEnemyOnlyHidesItsBarAndKeepsTheArguments) {
    makeStage();
    CommonEnemyBehaviour* enemy = makeEnemy(10);
    engine::Slider* bar = addBar(enemy);
    enemy->ApplyDamage(50, "body", 0.3f, true);
    int paid = cash();
    // The bar is shown by hand, so that finding it hidden afterwards proves the second hit did it.
    bar->gameObject()->setActive(true);
    enemy->ApplyDamage(50, "Head", 2.5f, false);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(enemy->delayDestroy, 2.5f);
    EXPECT_FALSE(enemy->canUseForce);
    EXPECT_FALSE(enemy->isheadShot);
    EXPECT_EQ(recorder->deaths, 1);
    EXPECT_EQ(cash(), paid);
}

// The head hit takes 110 of the 200 and leaves 90, which the body hit of 100 then uses up. The
// flag records that a head hit happened at some time, not that the last blow was one.
TEST_F(EnemyBaseTest, HeadShotStaysMarkedThroughALaterBodyKill) {
    CommonEnemyBehaviour* enemy = makeEnemy(200);
    enemy->ApplyDamage(1, "Head", 0.3f, true);
    enemy->ApplyDamage(100, "body", 0.3f, true);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_TRUE(enemy->isheadShot);
}

// The bar shows health divided by 100: 150 less 20 gives 1.3, and two more hits of 40 bring it to
// 0.5. Hits land at about 0, 1 and 2 seconds. Each must restart the wait, because a hide left
// pending from the second hit would come only 0.4 seconds after the third.
TEST_F(EnemyBaseTest, BarShowsHealthOverAHundredAndHides1point4SecondsAfterTheLastHit) {
    CommonEnemyBehaviour* enemy = makeEnemy(150);
    engine::Slider* bar = addBar(enemy);
    enemy->ApplyDamage(20, "body", 0.3f, true);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_NEAR(bar->value(), 1.3f, 1e-5f);
    const float first = now();
    runFor(1.0f);
    enemy->ApplyDamage(40, "body", 0.3f, true);
    runFor(1.0f);
    enemy->ApplyDamage(40, "body", 0.3f, true);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    // The loop below is bounded by the first hit plus ten seconds, so a bar that never hides fails
    // the check instead of hanging the run.
    const float last = now();
    while (bar->gameObject()->activeSelf() && now() < first + 10) frame();
    EXPECT_NEAR(now() - last, 1.4f, 0.02f);
}

// Either condition alone keeps the bar away: a slider with the switch off, or no slider at all.
TEST_F(EnemyBaseTest, BarNeedsSliderAndItsSwitch) {
    CommonEnemyBehaviour* enemy = makeEnemy(100);
    engine::Slider* bar = addBar(enemy);
    enemy->canShowSlider = false;
    enemy->ApplyDamage(10, "body", 0.3f, true);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    CommonEnemyBehaviour* bare = makeEnemy(100);
    bare->ApplyDamage(10, "body", 0.3f, true);  // no slider: nothing to show, no fault
    // The recorder now belongs to the second enemy, so this one hit is the hit on the enemy
    // without a slider.
    EXPECT_EQ(recorder->hits, 1);
}

// The reward is a random whole number from 40 to 79, both ends included. Forty kills sample that
// range, each on a new enemy because a dead one pays nothing more.
TEST_F(EnemyBaseTest, EveryKillPaysFortyToSeventyNineCashWithItsText) {
    makeStage();
    UIPopUpManager* popups = makePopUps();
    for (int i = 0; i < 40; ++i) {
        const int before = cash();
        makeEnemy(10)->ApplyDamage(50, "body", 0.3f, true);
        const int paid = cash() - before;
        ASSERT_GE(paid, 40);
        ASSERT_LE(paid, 79);
        // Inactive children are included, and the last text is taken as the one made for this
        // kill, since the texts of earlier kills may still be there.
        auto texts = popups->gameObject()->getComponentsInChildren<engine::Text>(true);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back()->text(), std::to_string(paid) + "  $$$");
    }
    // The amount is followed by two spaces before the signs, and the comparison in the loop relies
    // on the same spacing.
    EXPECT_EQ(CommonEnemyBehaviour::rewardText(57), "57  $$$");
}

// Payment does not depend on the reward text: with nobody to show it, the wallet still grows by at
// least the minimum.
TEST_F(EnemyBaseTest, CashIsPaidWithoutPopUpManager) {
    makeStage();
    const int before = cash();
    makeEnemy(10)->ApplyDamage(50, "body", 0.3f, true);
    EXPECT_GE(cash() - before, 40);
}

TEST_F(EnemyBaseTest, CoinEffectIsLeftWhereTheEnemyDied) {
    makeStage();
    auto t = engine::Resources::loadTemplate("RewardPointsText");  // any template serves
    ASSERT_TRUE(t);
    CommonEnemyBehaviour* enemy = makeEnemy(10);
    enemy->transform()->setPosition({3, 0, 4});
    enemy->CoinsEffect = t;
    enemy->ApplyDamage(50, "body", 0.3f, true);
    engine::GameObject* coins = nullptr;
    // Only root objects are searched, under the name a copied template gets. An effect hung below
    // the enemy would not be found here, and it would vanish together with the enemy.
    for (auto* root : engine::Engine::get().activeScene()->rootObjects()) {
        if (root->name() == "RewardPointsText(Clone)") coins = root;
    }
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->transform()->parent(), nullptr);
    EXPECT_NEAR(glm::length(coins->transform()->position() - engine::Vec3(3, 0, 4)), 0, 1e-5f);
}

// The four switches say what the enemy is given and whether sound is on; the three counts are the
// expected starts of each clip.
struct SoundCase {
    const char* name;
    bool deadSound, deadClips, coins, soundOn;
    int deadPlays, clipPlays, coinPlays;
};

// The death sound acts as the gate for all the others: without it the listed clips and the coins
// stay silent too, as the third row shows. When both are set, a clip from the list replaces the
// death sound instead of adding to it.
TEST_F(EnemyBaseTest, DeathSounds) {
    const SoundCase cases[] = {
        {"death clip from the list, then the coins", true, true, true, true, 0, 1, 1},
        {"no list: the death sound", true, false, true, true, 1, 0, 1},
        {"no death sound: silence", false, true, true, true, 0, 0, 0},
        {"sound off: silence", true, true, true, false, 0, 0, 0},
    };
    auto dead = engine::AudioClip::create("dead", 1);
    auto clip = engine::AudioClip::create("deadClip", 1);
    auto coins = engine::AudioClip::create("coins", 1);
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend's list keeps growing over the rows, so it is emptied here to make each count
        // belong to one kill.
        engine::AudioSystem::nullBackend()->clearCalls();
        // The stored setting runs opposite to the flag: 0 turns sound on and 1 turns it off.
        Constants::setSound(c.soundOn ? 0 : 1);
        CommonEnemyBehaviour* enemy = makeEnemy(10);
        if (c.deadSound) enemy->deadSound = dead;
        if (c.deadClips) enemy->deadClips = {clip};
        if (c.coins) enemy->coinsDropSound = coins;
        enemy->ApplyDamage(50, "body", 0.3f, true);
        // One frame is run before counting, so that a start which waits for the next frame is
        // included.
        frame();
        EXPECT_EQ(started("dead"), c.deadPlays);
        EXPECT_EQ(started("deadClip"), c.clipPlays);
        EXPECT_EQ(started("coins"), c.coinPlays);
    }
}

// At one in six, 600 hits should give about 100 sounds with a spread near 9, so the limits of 60
// and 140 lie more than four spreads away. The large health keeps the enemy alive throughout,
// since a dead one would stop reacting.
TEST_F(EnemyBaseTest, HitSoundPlaysAboutOneHitInSix) {
    auto hit = engine::AudioClip::create("hit", 0.1f);
    CommonEnemyBehaviour* enemy = makeEnemy(100000);
    enemy->hitSound = hit;
    for (int i = 0; i < 600; ++i) enemy->ApplyDamage(1, "body", 0.3f, true);
    frame();
    EXPECT_GT(started("hit"), 60);
    EXPECT_LT(started("hit"), 140);
}

// A zone adds its own part name, a delay of 0.3 and the force flag to the damage it receives. The
// 5 passed here would not kill 100 health; the part "Head" makes it 110.
TEST_F(EnemyBaseTest, HitZoneForwardsWithItsPartAndTheSoldiersDelay) {
    CommonEnemyBehaviour* enemy = makeEnemy(100);
    auto* zone = engine::GameObject::create("HeadZone")->addComponent<PartDetector>();
    zone->partName = "Head";
    zone->enemyController = enemy;
    zone->ApplyDamage(5);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_TRUE(enemy->isheadShot);
    EXPECT_FLOAT_EQ(enemy->delayDestroy, 0.3f);
    EXPECT_TRUE(enemy->canUseForce);
    auto* loose = engine::GameObject::create("Loose")->addComponent<PartDetector>();
    EXPECT_EQ(loose->partName, "body");
    loose->ApplyDamage(5);  // no enemy set: nothing happens
}

// The marker holds at 0.9 seconds and is gone at 1.1. The test calls updateTargetMarker itself
// before each check, as that is the call which compares the time and clears the flag.
TEST_F(EnemyBaseTest, AimMarkerLapsesAfterOneSecond) {
    CommonEnemyBehaviour* enemy = makeEnemy(100);
    enemy->enemyOnTarget();
    runFor(0.9f);
    enemy->updateTargetMarker();
    EXPECT_TRUE(enemy->isOntarget);
    runFor(0.2f);
    enemy->updateTargetMarker();
    EXPECT_FALSE(enemy->isOntarget);
}

// An id with the vehicle flag it is split under, whether it is accepted, and the fields expected
// afterwards.
struct IdCase {
    const char* id;
    bool vehicle;
    bool ok;
    int enemy, type, behaviourId;
    Kind kind;
};

// An id is three whole numbers joined by underscores: enemy, type and behaviour, so "3_1_6" gives
// 3, 1 and 6. The vehicle flag changes the meaning of some numbers: 7 is fireAndHideLeft on foot
// but idle in a vehicle. Numbers such as 0 and 10 are accepted and mean idle. Too few or too many
// parts, text, or 99999 are refused.
TEST_F(EnemyBaseTest, ModelIdSplitAndBehaviourTable) {
    const IdCase cases[] = {
        {"3_1_6", false, true, 3, 1, 6, Kind::moving},
        {"3_1_10", false, true, 3, 1, 10, Kind::idle},
        {"1_2_1", false, true, 1, 2, 1, Kind::idle},
        {"1_2_2", false, true, 1, 2, 2, Kind::idleAndContinuousFire},
        {"1_2_3", false, true, 1, 2, 3, Kind::moveAndHide},
        {"1_2_4", false, true, 1, 2, 4, Kind::moveFireMove},
        {"1_2_5", false, true, 1, 2, 5, Kind::stopAndFireContinuous},
        {"1_2_7", false, true, 1, 2, 7, Kind::fireAndHideLeft},
        {"1_2_8", false, true, 1, 2, 8, Kind::fireAndHideRight},
        {"1_2_9", false, true, 1, 2, 9, Kind::stopAndFireOnAlert},
        {"1_2_0", false, true, 1, 2, 0, Kind::idle},
        {"1_2_6", true, true, 1, 2, 6, Kind::moving},
        {"1_2_7", true, true, 1, 2, 7, Kind::idle},
        {"1_2_9", true, true, 1, 2, 9, Kind::idle},
        {"-2_1_3", false, true, -2, 1, 3, Kind::moveAndHide},
        {"3_1", false, false, 0, 0, 0, Kind::idle},
        {"a_b_c", false, false, 0, 0, 0, Kind::idle},
        {"1_2_99999", false, false, 0, 0, 0, Kind::idle},
        {"", false, false, 0, 0, 0, Kind::idle},
        {"1_2_3_4", false, false, 0, 0, 0, Kind::idle},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.id);
        // A new model for each row means the zeros expected after a refused id are its starting
        // values, not leftovers from the row before.
        auto* model = engine::GameObject::create("Model")->addComponent<EnemyModel>();
        EXPECT_EQ(model->splitModelId(c.id, c.vehicle), c.ok);
        EXPECT_EQ(model->enemyId, c.enemy);
        EXPECT_EQ(model->typeId, c.type);
        EXPECT_EQ(model->behaviourId, c.behaviourId);
        EXPECT_EQ(model->enemyBehaviour, c.kind);
    }
}

TEST_F(EnemyBaseTest, ModelFromMissionRecord) {
    auto* model = engine::GameObject::create("Model")->addComponent<EnemyModel>();
    EXPECT_EQ(model->refModelMeta.modelMetaId, EnemyModelMeta().modelMetaId);
    engine::test::LogCapture log;
    // A null record is logged and ignored, and the same model can still be filled from a real
    // record afterwards.
    model->setModelFromParams(nullptr);
    EXPECT_TRUE(log.contains("VX :: EnemyModel is null : Returning"));
    EnemyModelMeta meta;
    meta.modelMetaId = "4_3_4";
    meta.prefabName = "Trooper";
    meta.health = 120;
    meta.damage = 3;
    meta.speed = 5;
    meta.attackTime = 7;
    meta.hitFactor = 2;
    meta.fireRate = 9;
    meta.delayTime = 6;
    // The id is split on the way in, so "4_3_4" yields behaviour 4, moveFireMove. Health is copied
    // into three fields, the current, target and starting values.
    model->setModelFromParams(&meta);
    EXPECT_EQ(model->modelId, "4_3_4");
    EXPECT_EQ(model->prefabName, "Trooper");
    EXPECT_EQ(model->enemyBehaviour, Kind::moveFireMove);
    EXPECT_FLOAT_EQ(model->health, 120);
    EXPECT_FLOAT_EQ(model->targetHealth, 120);
    EXPECT_FLOAT_EQ(model->startingHealth, 120);
    EXPECT_FLOAT_EQ(model->delayTime, 6);
    EXPECT_FLOAT_EQ(model->hitFactor, 2);
    EXPECT_FLOAT_EQ(model->fireRate, 0);  // not taken from the record
    EXPECT_EQ(model->bulletBurst, 3);
}

// One head and one body out of three stay active. The choice is random, so the test counts what is
// shown rather than naming an index.
TEST_F(EnemyBaseTest, HeadSelectorShowsOneHeadAndOneBodyAndOneTexture) {
    auto* go = engine::GameObject::create("Soldier");
    // The object stays inactive while its lists are filled, because the selector makes its choice
    // when it wakes; on an active object it would find them empty.
    go->setActive(false);
    auto* selector = go->addComponent<EnemyHeadSelector>();
    std::vector<engine::GameObject*> heads, bodies;
    for (int i = 0; i < 3; ++i) {
        heads.push_back(engine::GameObject::create("Head"));
        bodies.push_back(engine::GameObject::create("Body"));
        selector->heads.push_back(heads.back());
        selector->bodies.push_back(bodies.back());
    }
    auto* r1 = engine::GameObject::create("Skin1")->addComponent<engine::MeshRenderer>();
    auto* r2 = engine::GameObject::create("Skin2")->addComponent<engine::MeshRenderer>();
    selector->bodyMats = {r1, r2};
    // The two textures are separate objects, so the equal pointers checked at the end mean one
    // texture was drawn for both renderers, not one for each.
    selector->bodyTextures = {std::make_shared<engine::Texture2D>(1, 1),
                              std::make_shared<engine::Texture2D>(1, 1)};
    selector->isTextureChange = true;
    go->setActive(true);
    auto shown = [](const std::vector<engine::GameObject*>& list) {
        int n = 0;
        for (auto* o : list) n += o->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(heads), 1);
    EXPECT_EQ(shown(bodies), 1);
    EXPECT_TRUE(r1->material().mainTexture());
    EXPECT_EQ(r1->material().mainTexture(), r2->material().mainTexture());
}

// With nothing to choose from, the selector must not index into its lists: waking it with no
// heads, bodies or textures leaves the renderer's material as it was.
TEST_F(EnemyBaseTest, HeadSelectorWithEmptyListsChangesNothing) {
    auto* go = engine::GameObject::create("Soldier");
    go->setActive(false);
    auto* selector = go->addComponent<EnemyHeadSelector>();
    auto* r = engine::GameObject::create("Skin")->addComponent<engine::MeshRenderer>();
    selector->bodyMats = {r};
    selector->isTextureChange = true;  // but no textures listed
    go->setActive(true);
    EXPECT_FALSE(r->material().mainTexture());
}

}  // namespace
