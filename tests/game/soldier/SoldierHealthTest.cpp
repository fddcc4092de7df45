/*
 * Checks how the soldier's hit points are shown, regained and lost, and which hurt sound a hit
 * plays. Damage is called straight after waking, with no frame between, so regeneration cannot
 * blur the totals. The sound rules are read from the order of hurtsounds and from the one-shot
 * count.
 */
#include "SoldierFixture.h"
#include "engine/ui/Text.h"

TEST(SoldierHealthLabel, TenthsRoundHalfToEven) {
    // The label is a tenth of the hit points, with ties going to the even number: 98.5 gives 98,
    // 99.5 gives 100 and 0.5 gives 0.
    const std::pair<float, const char*> cases[] = {
        {995, "100"}, {985, "98"}, {965, "96"}, {1000, "100"}, {5, "0"}, {15, "2"}, {-24, "-2"},
    };
    for (auto [hp, text] : cases) EXPECT_EQ(playercontroller::healthLabel(hp), text) << hp;
}

TEST_F(SoldierTest, HitPointsRegenerateAndMayPassTheMaximumByOneFrame) {
    makeSoldier();
    engine::GameObject* label = engine::GameObject::create("Health");
    soldier->healthtext = label->addComponent<engine::Text>();
    soldier->hitpoints = 500;
    wake();
    run(1);
    // Regeneration adds 100 a second, or 2 per frame; the tolerance allows one frame more or less.
    EXPECT_NEAR(soldier->hitpoints, 600, 2.01);
    EXPECT_EQ(soldier->healthtext->text(), "60");
    soldier->hitpoints = 999;
    frame();
    // 999 is still below 1000, so a whole step of 2 is added; at 1001 regeneration stops.
    EXPECT_FLOAT_EQ(soldier->hitpoints, 1001);
    run(0.5f);
    EXPECT_FLOAT_EQ(soldier->hitpoints, 1001);
}

// The sound just played moves to entry 0 and out of the next draw.
TEST_F(SoldierTest, HurtSoundsNeverRepeatAndDamageAlwaysCounts) {
    for (size_t n : {size_t(2), size_t(3), size_t(5)}) {
        SCOPED_TRACE(n);
        SetUp();
        makeSoldier();
        for (size_t i = 0; i < n; ++i) {
            soldier->hurtsounds.push_back(clip(("hurt" + std::to_string(i)).c_str()));
        }
        // With two sounds, entry 0 is left out of the draw, so the first hit can only pick this
        // one.
        const auto second = soldier->hurtsounds[1];
        wake();
        for (int i = 0; i < 30; ++i) {
            const auto last = soldier->hurtsounds[0];
            soldier->Damage(1);
            EXPECT_NE(soldier->hurtsounds[0], last);
            if (n == 2 && i == 0) {
                EXPECT_EQ(soldier->hurtsounds[0], second);
            }
        }
        EXPECT_FLOAT_EQ(soldier->hitpoints, 970);
        EXPECT_EQ(oneShots->oneShotCount(), 30);
        EXPECT_GE(oneShots->pitch(), 0.9f);
        EXPECT_LE(oneShots->pitch(), 1.0f);
    }
}

TEST_F(SoldierTest, HurtSoundWaitsForSilentStepsButDamageDoesNot) {
    makeSoldier();
    soldier->hurtsounds = {clip("a"), clip("b")};
    wake();
    // At 5 s long, the step sound is certain to be playing when the hit comes.
    steps->setClip(clip("walk", 5));
    steps->play();
    soldier->gameObject()->sendMessage("Damage", 50.f);
    EXPECT_EQ(oneShots->oneShotCount(), 0);
    EXPECT_FLOAT_EQ(soldier->hitpoints, 950);
}

TEST_F(SoldierTest, FewerThanTwoHurtSoundsDoNotReadPastTheList) {
    makeSoldier();
    wake();
    soldier->Damage(10);
    // A single sound has no other to alternate with, so it is played as it is; the empty list
    // before it played nothing.
    soldier->hurtsounds = {clip("only")};
    soldier->Damage(10);
    EXPECT_EQ(oneShots->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(soldier->hitpoints, 980);
}
