// The HUD's consumables on the shipped gameplay scene: a grenade thrown by the soldier's Grenade
// button goes off among the enemies; a bought air strike hurts the stage's enemies and spares the
// soldier, or, when it cannot act, costs nothing; a medipack gives back the health the enemies'
// rounds took; armour, bought in the stage's store or equipped from the menu, takes their rounds.
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr const char* kGrenade = "GameplayHUD/Controls/Controller1/Grenade";
constexpr const char* kAirStrike = "GameplayHUD/Status/AirStrike";
constexpr const char* kMediPack = "GameplayHUD/Status/MediPack";
constexpr const char* kArmour = "GameplayHUD/Status/Armour";

// Put on the soldier's controller: hears every "Damage" sent up to him.
class DamageHeard : public engine::Behaviour {
public:
    int calls = 0;
    static void bind(engine::ClassInfo<DamageHeard>& c) {
        c.method("Damage", &DamageHeard::Damage);
    }
    void Damage(float) { ++calls; }
};

class ConsumableFlow : public ArsenalFlow {
protected:
    static bool saying(const std::string& words) {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>()) {
            if (t->text() == words) return true;
        }
        return false;
    }
    static std::string text(const std::string& path) {
        engine::GameObject* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    static float fill(const std::string& path) {
        engine::GameObject* go = engine::GameObject::find(path);
        auto* image = go ? go->getComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount() : -1;
    }
    // Pressed and released like a finger, on the topmost control there.
    static void click(const std::string& path) {
        ASSERT_TRUE(engine::UiDriver::isClickable(path)) << path;
        engine::UiDriver::click(path);
        engine::UiDriver::runUntilIdle(kDt);
    }
    // One shot at the first soldier in sight alerts the wave; then their rounds come.
    void alertTheWave() {
        auto seen = targets();
        ASSERT_FALSE(seen.empty());
        aimAt(seen.front());
        engine::UiDriver::click(kFire);
        engine::UiDriver::runUntilIdle(kDt);
        ASSERT_TRUE(stage()->canAlert);
    }
    // Play begun, with the first soldier in sight held still and outlasting the blows, and the
    // soldier outlasting the wave's rounds.
    EnemySoldier* sturdyEnemy() {
        playStage();
        if (HasFatalFailure()) return nullptr;
        run(1);
        engine::GameObject* enemy = stillEnemy();
        if (!enemy) return nullptr;
        auto* e = enemy->getComponent<EnemySoldier>();
        e->health = 5000;
        stage()->PlayerHealth = 100000;
        return e;
    }
    // The armour button worn: the wave's rounds wear the armour down and leave the health whole.
    void armourTakesTheRounds() {
        ASSERT_TRUE(shown(kArmour)) << "the HUD offers no armour";
        click(kArmour);
        EXPECT_TRUE(stage()->isArmourSelected);
        EXPECT_FALSE(shown(kArmour)) << "the armour button stays after it was put on";
        ASSERT_TRUE(shown("GameplayHUD/Status/ArmourFrame/Fill"));
        const float points = stage()->armourHealth;
        alertTheWave();
        for (int i = 0; i < 20 * 60 && stage()->armourHealth >= points; ++i) frame();
        EXPECT_LT(stage()->armourHealth, points) << "no round reached him";
        EXPECT_EQ(stage()->PlayerHealth, 100) << "a round went through the armour";
        EXPECT_LT(fill("GameplayHUD/Status/ArmourFrame/Fill"), 1);
        EXPECT_GT(fill("GameplayHUD/Status/ArmourFrame/Fill"), 0);
    }
};

TEST_F(ConsumableFlow, AGrenadeFromTheHudGoesOffAmongTheEnemiesAndGiftedOnesComeLast) {
    engine::Prefs::setInt("Gernades", 2);  // two gifted grenades in the wallet
    EnemySoldier* e = sturdyEnemy();
    ASSERT_NE(e, nullptr);
    engine::GameObject* enemy = e->gameObject();
    EXPECT_EQ(selector()->grenade, 5 + 2);
    standOff(enemy, 4);  // the throw lands by him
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

TEST_F(ConsumableFlow,
       ABoughtAirStrikeHurtsTheEnemiesSparesTheSoldierAndOneThatCannotActCostsNothing) {
    engine::Prefs::setInt("AirStrikeCount", 2);
    EnemySoldier* e = sturdyEnemy();
    ASSERT_NE(e, nullptr);
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    const float before = e->health;
    engine::registerClass<DamageHeard>();
    auto* heard = soldier()->addComponent<DamageHeard>();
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
    EXPECT_EQ(heard->calls, 0) << "the strike hurt the soldier himself";
}

TEST_F(ConsumableFlow, AMedipackGivesBackTheHealthTheEnemiesTook) {
    engine::Prefs::setInt("MedicPackCount", 2);
    playStage();
    run(1);
    EXPECT_EQ(text(kMediPack + std::string("/Count")), "2");
    alertTheWave();
    for (int i = 0; i < 20 * 60 && stage()->PlayerHealth >= 90; ++i) frame();
    ASSERT_LT(stage()->PlayerHealth, 90) << "no round reached him";
    ASSERT_FALSE(stage()->isGameOver);
    EXPECT_LT(fill("GameplayHUD/Status/Health/Fill"), 0.95f);
    click(kMediPack);
    EXPECT_EQ(stage()->PlayerHealth, 100);
    EXPECT_EQ(fill("GameplayHUD/Status/Health/Fill"), 1);
    EXPECT_EQ(GameController::Instance()->storeManager->GetMediPackCount(), 1);
    EXPECT_EQ(text(kMediPack + std::string("/Count")), "1");
}

TEST_F(ConsumableFlow, ArmourBoughtInTheStagesStoreTakesTheRounds) {
    engine::Prefs::setInt("TotalCash", 500);
    playStage();
    run(1);
    EXPECT_FALSE(shown(kArmour));  // none worn nor bought yet
    click("GameplayHUD/Status/Pause");
    click("GameplayHUD/Pause/Store");
    click("GameplayHUD/Store/Tabs/Tab3");
    click("GameplayHUD/Store/Inner/Armour/ArmourBig0/Buy");
    click("GameplayHUD/Store/Back");
    click("GameplayHUD/Pause/Resume");
    armourTakesTheRounds();
}

TEST_F(ConsumableFlow, ArmourEquippedFromTheMenuTakesTheRounds) {
    engine::Prefs::setInt("PurchaseArmour1", 1);  // bought and put on in the menu's store
    engine::Prefs::setInt("SelectedArmour", 1);
    playStage();
    run(1);
    armourTakesTheRounds();
}

// Worn through by the wave's rounds, the armour says so and its bar goes; the hit that wore it
// through leaves the health whole, and the rounds after it reach the health.
TEST_F(ConsumableFlow, ArmourWornThroughSaysSoHidesItsBarAndLeavesTheNextRoundsToTheHealth) {
    engine::Prefs::setInt("PurchaseArmour0", 1);
    engine::Prefs::setInt("SelectedArmour", 0);
    playStage();
    run(1);
    ASSERT_TRUE(shown(kArmour));
    click(kArmour);
    ASSERT_TRUE(stage()->isArmourSelected);
    alertTheWave();
    for (int i = 0; i < 180 * 60 && stage()->isArmourSelected; ++i) frame();
    ASSERT_FALSE(stage()->isArmourSelected) << "the rounds never wore the armour through";
    EXPECT_TRUE(saying("Armour Ended!!"));
    EXPECT_FALSE(shown("GameplayHUD/Status/ArmourFrame/Fill"));
    EXPECT_EQ(stage()->PlayerHealth, 100);
    for (int i = 0; i < 60 * 60 && stage()->PlayerHealth >= 100; ++i) frame();
    EXPECT_LT(stage()->PlayerHealth, 100) << "no round reached him after the armour";
}

}  // namespace
