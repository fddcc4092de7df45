// The HUD's grenade and air-strike buttons on the shipped gameplay scene: a grenade thrown by
// the soldier's Grenade button goes off among the enemies, and a bought air strike hurts the
// stage's enemies, or, when it cannot act, costs nothing.
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/tween/PathFollower.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr const char* kGrenade = "GameplayHUD/Controls/Controller1/Grenade";
constexpr const char* kAirStrike = "GameplayHUD/Status/AirStrike";

class ConsumableFlow : public ArsenalFlow {
protected:
    engine::GameObject* stillEnemy() {
        auto seen = targets();
        if (seen.empty()) return nullptr;
        if (auto* path = seen.front()->getComponent<engine::PathFollower>()) path->pause();
        return seen.front();
    }
    static bool saying(const std::string& words) {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>()) {
            if (t->text() == words) return true;
        }
        return false;
    }
    // A finger on the button for a few frames, as a tap is.
    void tap(const char* path) {
        ASSERT_TRUE(engine::UiDriver::press(path));
        run(0.1f);
        engine::UiDriver::release();
        frame();
    }
};

TEST_F(ConsumableFlow, AGrenadeFromTheHudGoesOffAmongTheEnemiesAndGiftedOnesComeLast) {
    engine::Prefs::setInt("Gernades", 2);  // two gifted grenades in the wallet
    playStage();
    run(1);
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();
    e->health = 5000;
    stage()->PlayerHealth = 100000;
    EXPECT_EQ(selector()->grenade, 5 + 2);
    // Four metres off, facing him: the throw lands by him.
    engine::Vec3 at = enemy->transform()->position();
    engine::Vec3 away = soldier()->transform()->position() - at;
    away.y = 0;
    soldier()->transform()->setPosition(at + engine::math::normalizeSafe(away) * 4.0f +
                                        engine::Vec3(0, soldier()->transform()->position().y - at.y, 0));
    aimAtBody(enemy);
    frame();
    const float before = e->health;
    tap(kGrenade);
    EXPECT_EQ(selector()->grenade, 6);
    for (int i = 0; i < 5 * 60 && e->health >= before; ++i) {
        aimAtBody(enemy);
        frame();
    }
    EXPECT_LE(e->health, before - 200) << "the blast missed him";
    EXPECT_EQ(GameController::Instance()->storeManager->GetGernadesCount(), 2)
        << "a stage grenade spent a gifted one";
    // The stage's five go first; the sixth and seventh throws spend the gifts.
    for (int throwN = 2; throwN <= 7; ++throwN) {
        run(1.5f);
        tap(kGrenade);
        ASSERT_EQ(selector()->grenade, 7 - throwN) << "throw " << throwN;
    }
    EXPECT_EQ(GameController::Instance()->storeManager->GetGernadesCount(), 0);
    run(1.5f);
    tap(kGrenade);
    EXPECT_EQ(selector()->grenade, 0);
}

TEST_F(ConsumableFlow, ABoughtAirStrikeHurtsTheEnemiesAndOneThatCannotActCostsNothing) {
    engine::Prefs::setInt("AirStrikeCount", 2);
    playStage();
    run(1);
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();
    e->health = 5000;
    stage()->PlayerHealth = 100000;
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    const float before = e->health;
    ASSERT_TRUE(engine::UiDriver::click(kAirStrike));
    engine::UiDriver::runUntilIdle(kDt);
    EXPECT_EQ(wallet->GetAirStrikeCount(), 1);
    // A second tap while the first is under way is refused, free, and says so.
    ASSERT_TRUE(engine::UiDriver::click(kAirStrike));
    engine::UiDriver::runUntilIdle(kDt);
    EXPECT_EQ(wallet->GetAirStrikeCount(), 1);
    EXPECT_TRUE(saying("Air Strike Not Ready !!!")) << "the refusal was not shown";
    run(5.5f);
    EXPECT_LE(e->health, before - 300) << "the strike did not reach him";
    const float after = e->health;
    run(1);
    EXPECT_EQ(e->health, after) << "the strike outlasted its 5 s";
}

}  // namespace
