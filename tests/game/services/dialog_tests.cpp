// The menu's dialogs, from the shipped templates: settings, exit, rate-us, free cash and the
// reward popup.
#include <string>
#include <vector>

#include "ServicesTestKit.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/services/ExitUIController.h"
#include "game/services/FreeCashUIScreen.h"
#include "game/services/RateUsController.h"
#include "game/services/RateUsScreen.h"
#include "game/services/RewardpopupUIController.h"
#include "game/services/SettingsUIController.h"
#include "game/stage/EventManager.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Dialogs are built from their Menu/ templates under one canvas and worked through clicks on their
// full path or through keys. What they did is then read from preferences, the platform's record of
// opened pages, and the screen objects.
class DialogTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }
    // A copy of a Menu/ template under the canvas, shown; no builder complaints.
    GameObject* place(const char* name) {
        // Opened before the template is loaded, so complaints from loading, building and the first
        // frames are all counted.
        engine::test::LogCapture log;
        auto tpl = engine::Resources::loadTemplate(std::string("Menu/") + name);
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        GameObject* go = engine::instantiate(tpl, canvas->transform());
        go->setActive(true);
        run(0.05f);
        EXPECT_EQ(log.count(engine::LogType::Warning) + log.count(engine::LogType::Error), 0)
            << name;
        return go;
    }
    // The path is the full one from the canvas, and copies carry "(Clone)" in their name. A target
    // that can't be pressed makes the driver throw Refused, so a click can't pass unnoticed on a
    // hidden button.
    void click(const std::string& path) {
        engine::UiDriver::click(path);
        engine::UiDriver::runUntilIdle(0.05f);
    }
    GameObject* canvas = nullptr;
};

// The stored numbers run against intuition: 0 means on and 1 means off, as the toggle pictures
// show. The fallback of -1 tells a stored 0 from a key that was never written.
TEST_F(DialogTest, SettingsFirstStartStoresSoundAndMusicOnAndTogglesThem) {
    ASSERT_FALSE(Prefs::hasKey("music"));
    GameObject* s = place("SettingsScreen");
    auto* ui = s->getComponent<SettingsUIController>();
    EXPECT_EQ(Prefs::getInt("music", -1), 0);
    EXPECT_EQ(Prefs::getInt("sound", -1), 0);
    EXPECT_EQ(ui->Music->sprite(), "ui/toggleOn");
    click("Canvas/SettingsScreen(Clone)/Music");
    EXPECT_EQ(Prefs::getInt("music", -1), 1);
    EXPECT_EQ(ui->Music->sprite(), "ui/toggleOff");
    click("Canvas/SettingsScreen(Clone)/Sound");
    EXPECT_FALSE(Constants::isSoundOn());
    click("Canvas/SettingsScreen(Clone)/Sound");
    EXPECT_TRUE(Constants::isSoundOn());
    EXPECT_EQ(ui->Sound->sprite(), "ui/toggleOn");
    EXPECT_EQ(ui->version->text(), Constants::GAME_VERSION());
}

// The slider covers 0 to 1 while the stored value covers 0.5 to 1.5, so 0.5 is taken off for
// showing and added for storing: a stored 1.2 shows as 0.7, and a slider at 0.25 stores 0.75.
TEST_F(DialogTest, SensitivitySliderStoresHalfToOneAndAHalf) {
    // Stored before the screen is placed, because the slider takes its position from it when it is
    // shown.
    Constants::setSensitivity(1.2f);
    GameObject* s = place("SettingsScreen");
    auto* slider = s->getComponent<SettingsUIController>()->sensitivitySlider.get();
    EXPECT_NEAR(slider->value(), 0.7f, 1e-5) << "shown as stored - 0.5";
    for (float v : {0.f, 1.f, 0.25f}) {
        slider->setValue(v);
        EXPECT_NEAR(Constants::getSensitivity(), v + 0.5f, 1e-5) << v;
    }
}

TEST_F(DialogTest, LanguageDropDownStoresIndexAndName) {
    GameObject* s = place("SettingsScreen");
    auto* ui = s->getComponent<SettingsUIController>();
    ui->FuctionDropdown(4);
    EXPECT_EQ(Prefs::getInt("DDValue", -1), 4);
    EXPECT_EQ(Prefs::getString("Language"), "German");
    // Index 12 is stored like the other one, but the name stays at the choice made before it.
    ui->FuctionDropdown(12);
    EXPECT_EQ(Prefs::getInt("DDValue", -1), 12);
    EXPECT_EQ(Prefs::getString("Language"), "German");
}

// Quitting is only recorded by the platform, so the test can go on and read the request after each
// button.
TEST_F(DialogTest, ExitAsksItsQuestionAndYesQuits) {
    GameObject* e = place("ExitScreen");
    auto* ui = e->getComponent<ExitUIController>();
    auto* question = ui->description->gameObject()->getComponentInChildren<engine::Text>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "Are you sure, you want to quit !!");
    click("Canvas/ExitScreen(Clone)/No");
    EXPECT_FALSE(engine::Platform::quitRequested());
    EXPECT_TRUE(e->activeSelf()) << "No leaves the screen object in place";
    click("Canvas/ExitScreen(Clone)/Yes");
    EXPECT_TRUE(engine::Platform::quitRequested());
}

// The opened pages are compared as one list, so a wrong order or a page opened twice fails as
// well.
TEST_F(DialogTest, ExitAndRateUsButtonsOpenTheirStorePages) {
    place("ExitScreen");
    click("Canvas/ExitScreen(Clone)/RateUs");
    click("Canvas/ExitScreen(Clone)/MoreGames");
    click("Canvas/ExitScreen(Clone)/Game2");
    EXPECT_EQ(engine::Platform::openedUrls(),
              (std::vector<std::string>{Constants::RATE_US_LINK(), Constants::MORE_GAMES_LINK(),
                                        Constants::HOT_GAME_LINK2()}));
}

// A shown dialog is recognised by a new child under the canvas. Earlier dialogs are not removed,
// so the count is taken anew before each visit and not compared with zero.
TEST_F(DialogTest, RateUsIsShownOnVisitsFourNineAndFifteen) {
    auto* c = make<RateUsController>("RateUs");
    std::vector<int> shown;
    for (int visit = 1; visit <= 16; ++visit) {
        size_t before = canvas->transform()->children().size();
        c->showWindow(canvas->transform());
        if (canvas->transform()->children().size() > before) shown.push_back(visit);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 9, 15}));
    EXPECT_EQ(GameController::Instance()->rateUsController.get(), c);
}

// The description stays hidden at first and appears once the three panels have slid to their
// places.
TEST_F(DialogTest, RateUsDialogSlidesInAndEscapeClosesOnlyIt) {
    auto* c = make<RateUsController>("RateUs");
    // With showAfter at 0 the first call already shows the dialog, instead of the fourth visit.
    c->showAfter = 0;
    c->showWindow(canvas->transform());
    auto* dlg = engine::findObjectOfType<RateUsScreen>();
    ASSERT_NE(dlg, nullptr);
    // Escape destroys the dialog, so dlg can't be used after that and this Ref tells whether it is
    // gone.
    engine::Ref<GameObject> go(dlg->gameObject());
    EXPECT_EQ(go->transform()->parent(), canvas->transform());
    EXPECT_FALSE(dlg->textDesc->activeSelf());
    run(1.5f);
    EXPECT_TRUE(dlg->textDesc->activeSelf());
    EXPECT_EQ(dlg->top->anchoredPosition(), engine::Vec2(40, -160));
    EXPECT_EQ(dlg->bottom->anchoredPosition(), engine::Vec2(0, 29));
    EXPECT_EQ(dlg->hotGames->anchoredPosition(), engine::Vec2(0, -54));
    EXPECT_EQ(dlg->desc->text(), "DID YOU LIKE OUR GAME, RATE US !!!");
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    run(0.3f);
    EXPECT_FALSE(go) << "closed 0.13 s after Escape";
}

// Hiding must put the panels back at once, with no frame in between, so that the next showing can
// slide in from the start again.
TEST_F(DialogTest, RateUsDialogHiddenGoesBackToItsStartingPlaces) {
    auto* c = make<RateUsController>("RateUs");
    c->showAfter = 0;
    c->showWindow(canvas->transform());
    auto* dlg = engine::findObjectOfType<RateUsScreen>();
    const engine::Vec2 top0 = dlg->defaultTopPos;
    run(0.5f);
    dlg->gameObject()->setActive(false);
    EXPECT_EQ(dlg->top->anchoredPosition(), top0);
    EXPECT_FALSE(dlg->textDesc->activeSelf());
    EXPECT_THROW(click("Canvas/RateUsScreen(Clone)/Top/Yes"),  // hidden: nothing to press
                 engine::UiDriver::Refused);
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
}

// The reward needs a wallet to go to, so the store is made before the screen. One payment writes
// the cash, the coins and the rewarded flag, and tells the UI once.
TEST_F(DialogTest, FreeCashOnEscapePaysOnceAndIsNotOfferedAgain) {
    auto* store = make<StoreManager>("Wallet");
    int updates = 0;
    EventManager::UIUpdate.subscribe([&] { ++updates; });
    GameObject* f = place("FreeCashScreen");
    auto* ui = f->getComponent<FreeCashUIScreen>();
    EXPECT_EQ(ui->text->text(), "You have got 500 free Cash and 50 Gold Coins");
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    run(0.1f);
    EXPECT_FALSE(f->activeSelf());
    EXPECT_EQ(store->GetTotalCashCount(), 500);
    EXPECT_EQ(store->GetTotalCoinsCount(), 50);
    EXPECT_EQ(Prefs::getInt("freeCashRewarded", 0), 1);
    EXPECT_EQ(updates, 1);
    // The key is released first so that the next line counts as a new press and not as the old one
    // still held. The hidden screen must not react to it, and the cash stays at 500.
    engine::Input::setKeyUp(engine::KeyCode::Escape);
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    run(0.2f);
    EXPECT_EQ(store->GetTotalCashCount(), 500);
}

// With no StoreManager there is nowhere to put the reward. The screen then stays open and the flag
// stays unset, since setting it would use up the offer without paying.
TEST_F(DialogTest, FreeCashWithoutAWalletKeepsTheOffer) {
    GameObject* f = place("FreeCashScreen");
    f->getComponent<FreeCashUIScreen>()->OKPressed();
    EXPECT_TRUE(f->activeSelf());
    EXPECT_EQ(Prefs::getInt("freeCashRewarded", 0), 0);
}

// When the popup ends (after it was shown) and which fly-in it showed.
struct PopupCase {
    int type;
    int endCB;
    float closesAfter;  // < 0: stays
    int flyIn;          // -1: none
};

// Each closing time is checked from both sides: type 3 is still there at 2.1 s and gone at 2.3 s,
// types 0 and 1 at 3.3 s and 3.5 s. The row that stays is watched up to 4.1 s. One popup serves
// all rows, so anything left over from one would show in the next.
TEST_F(DialogTest, RewardPopupTimingByType) {
    const PopupCase cases[] = {{3, 1, 2.2f, -1}, {0, 1, 3.4f, 0}, {1, 1, 3.4f, 1}, {2, 2, -1, -1}};
    GameObject* p = place("RewardPopup");
    auto* ui = p->getComponent<RewardpopupUIController>();
    // place() has already shown the popup, so it is hidden first and enableAndSet starts each row
    // from the hidden state.
    p->setActive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ui->endCB = c.endCB;
        ui->enableAndSet("ui/spins", c.type, 5);
        EXPECT_EQ(ui->reward->sprite(), "ui/spins");
        float end = c.closesAfter < 0 ? 4.f : c.closesAfter;
        run(end - 0.1f);
        EXPECT_TRUE(p->activeSelf());
        if (c.flyIn >= 0) {
            EXPECT_TRUE(ui->spritesToMove[size_t(c.flyIn)]->gameObject()->activeSelf());
        }
        // Fly-in 0 must be hidden for the other types, including those that show none.
        if (c.flyIn != 0) {
            EXPECT_FALSE(ui->spritesToMove[0]->gameObject()->activeSelf());
        }
        run(0.2f);
        EXPECT_EQ(p->activeSelf(), c.closesAfter < 0);
        // Closes the popup for the row that stays and changes nothing for the rows that closed
        // themselves. Hiding is also what resets the picture, the type and the fly-ins checked
        // below.
        p->setActive(false);
        EXPECT_EQ(ui->reward->sprite(), "Rewards/Cash") << "the default picture comes back";
        EXPECT_EQ(ui->rewardType, 0);
        EXPECT_FALSE(ui->spritesToMove[1]->gameObject()->activeSelf());
    }
}

// With endCB at 0, pressing OK writes the message but does not hide the popup itself.
TEST_F(DialogTest, RewardPopupEndingOnTheMenuAsksForScreenZero) {
    GameObject* p = place("RewardPopup");
    auto* ui = p->getComponent<RewardpopupUIController>();
    ui->endCB = 0;
    engine::test::LogCapture log;
    ui->okPressed();
    EXPECT_TRUE(log.contains("Got it"));
    EXPECT_TRUE(p->activeSelf());
}

}  // namespace
