// The store panel inside a level, worked by finger (UiDriver) on the shipped gameplay scene
// with the shipped HUD: out of air strikes, the HUD's store pauses the stage; purchases take the
// wallet's cash; a short balance gets the not-enough-cash panel; Back brings play back. From
// the pause screen the store returns to the pause screen, which alone resumes.
#include <nlohmann/json.hpp>

#include "HudTestKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/checks/StageContentValidator.h"
#include "game/frontend/StoreUIController.h"
#include "game/hud/UIController.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LoadingGamePlay.h"

using namespace hudtest;
using engine::Time;
using engine::UiDriver;

namespace {

constexpr const char* kStore = "GameplayHUD/Store";
constexpr const char* kNoCash = "GameplayHUD/NotEnoughCashUI(Clone)";

void copyScenes(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (auto& entry : fs::directory_iterator(fs::path(GAME_ASSETS_DIR) / "scenes"))
        fs::copy_file(entry.path(), to / "scenes" / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
}

}  // namespace

class HudStore : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StageContentValidator::prepare();
        registerHudTypes();
        copyScenes(engine::Resources::assetsRoot());
        makeManagers();
        engine::Prefs::setString("unlockedMissions", "1_2");
        gc()->SelectedMission = 1;
        gc()->SelectedLevel = 2;  // no intro on this stage
        frame();
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        playStage();
    }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    static std::string text(const std::string& path) {
        engine::GameObject* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    // Pressed and released like a finger, on the topmost control there.
    static void tap(const std::string& path) {
        ASSERT_TRUE(UiDriver::isClickable(path)) << path;
        UiDriver::click(path);
        UiDriver::runUntilIdle();
    }
    void playStage() {
        for (int i = 0; i < 300 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        frame();
        tap("GameplayHUD/Briefing");
        run(0.4f);
        ASSERT_TRUE(gc()->gameSceneController->isGameStarted);
    }
    // The not-enough-cash panel shows its cross once it has slid in (real time: the stage is
    // paused); the cross closes it.
    void closeNoCashPanel() {
        for (int i = 0; i < 120 && !shown(std::string(kNoCash) + "/BottomBar/Cross"); ++i) frame();
        tap(std::string(kNoCash) + "/BottomBar/Cross");
        frame();
        ASSERT_FALSE(shown(kNoCash));
    }
    static std::string store(const std::string& child) { return std::string(kStore) + "/" + child; }
};

TEST_F(HudStore, OutOfAirStrikesTheStorePausesSellsRefusesAndBackResumes) {
    tap("GameplayHUD/Status/AirStrike");  // none in the wallet: the store popup
    ASSERT_TRUE(shown("GameplayHUD/StorePopUp"));
    EXPECT_EQ(Time::timeScale(), 0);
    tap("GameplayHUD/StorePopUp/Box/Store");
    EXPECT_FALSE(shown("GameplayHUD/StorePopUp"));
    ASSERT_TRUE(shown(kStore));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(shown(kNoCash));  // the HUD opens the store on its not-enough-cash panel
    closeNoCashPanel();
    ASSERT_TRUE(shown(store("Inner/MediPacks")));  // first opening: inner screen 0

    wallet->addCash(1000);
    tap(store("Inner/MediPacks/MediPick2"));
    EXPECT_EQ(text(store("Inner/MediPacks/Cost")), "800");
    EXPECT_EQ(text(store("Inner/MediPacks/Value")), "5");
    float clock = Time::time();
    tap(store("Inner/MediPacks/BuyMedi"));
    EXPECT_EQ(wallet->GetTotalCashCount(), 200);
    EXPECT_EQ(wallet->GetMediPackCount(), 5);
    EXPECT_EQ(text(store("Counts/MediPacks")), "5");
    EXPECT_FALSE(shown(kNoCash));

    tap(store("Inner/MediPacks/BuyMedi"));  // 200 cash for an 800 pack
    EXPECT_TRUE(shown(kNoCash));
    EXPECT_EQ(wallet->GetTotalCashCount(), 200);
    EXPECT_EQ(wallet->GetMediPackCount(), 5);
    closeNoCashPanel();
    EXPECT_EQ(Time::time(), clock);  // the stage stood still all along

    EXPECT_EQ(text("GameplayHUD/Status/MediPack/Count"), "0");
    tap(store("Back"));
    EXPECT_FALSE(shown(kStore));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(text("GameplayHUD/Status/MediPack/Count"), "5");
    run(0.5f);
    EXPECT_GT(Time::time(), clock + 0.4f);

    tap("GameplayHUD/Status/MediPack");  // and the medipack bought is there to use
    EXPECT_EQ(wallet->GetMediPackCount(), 4);
    EXPECT_EQ(text("GameplayHUD/Status/MediPack/Count"), "4");
}

TEST_F(HudStore, FromThePauseScreenTheStoreGoesBackToThePause) {
    wallet->addCash(500);
    tap("GameplayHUD/Status/Pause");
    ASSERT_TRUE(shown("GameplayHUD/Pause"));
    tap("GameplayHUD/Pause/Store");  // drawn over the pause screen
    ASSERT_TRUE(shown(kStore));
    EXPECT_FALSE(shown(kNoCash));
    tap(store("Tabs/Tab3"));  // armour: 200 cash, worn at once
    tap(store("Inner/Armour/ArmourBig0/Buy"));
    EXPECT_EQ(wallet->GetTotalCashCount(), 300);
    EXPECT_EQ(wallet->GetSelectedArmour(), 0);
    tap(store("Back"));
    EXPECT_FALSE(shown(kStore));
    EXPECT_TRUE(shown("GameplayHUD/Pause"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(shown("GameplayHUD/Status/Armour"));  // the HUD offers the armour bought

    tap("GameplayHUD/Pause/Store");  // opened again: the all-items screen
    ASSERT_TRUE(shown(store("Inner/AllItems")));
    tap(store("Continue"));  // in a level Continue only closes the panel
    EXPECT_FALSE(shown(kStore));
    EXPECT_EQ(Time::timeScale(), 0);
    tap("GameplayHUD/Pause/Resume");
    EXPECT_EQ(Time::timeScale(), 1);
}

// The panel as the template ships it: the in-level store, every reference it reads filled.
TEST_F(HudTest, HudStorePanelIsTheInLevelStore) {
    engine::GameObject* hudObject = spawn("HUD/GameplayHUD");
    ASSERT_NE(hudObject, nullptr);
    auto* hud = hudObject->getComponent<UIController>();
    ASSERT_TRUE(hud->storeUI);
    auto* s = hud->storeUI->getComponent<StoreUIController>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isGamePlay);
    EXPECT_FALSE(s->loadingGamePlay);
    ASSERT_EQ(s->storeScreens.size(), 8u);  // inner screens 0-7
    for (auto& r : s->storeScreens) EXPECT_TRUE(r);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(s->selectedPanel.at(i)) << i;
    for (auto* t : {&s->mediPackTotalCount, &s->missilePackTotalCount, &s->airStrikePackTotalCount,
                    &s->mediPackSingleCost, &s->mediPackSingleValue, &s->armourPackSingleCost,
                    &s->armourSingleValue}) {
        EXPECT_TRUE(*t);
    }
    for (auto* list : {&s->mediItemsBig, &s->mediSelectedItem, &s->armourItemsBig,
                       &s->armourSelectedItem, &s->armourEquppedText}) {
        ASSERT_EQ(list->size(), 3u);
        for (auto& r : *list) EXPECT_TRUE(r);
    }
    ASSERT_EQ(s->armourEquipBtns.size(), 3u);
    for (auto& r : s->armourEquipBtns) EXPECT_TRUE(r);
    EXPECT_EQ(s->armourEquippedTextures.size(), 3u);
    EXPECT_TRUE(s->armourEquipBtnNew && s->continueBtn && s->backBtn);
}
