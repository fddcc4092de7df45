// Popups and floating texts: the bars' timing, the HUD's message bar and its trigger zones, the
// gift popup, the not-enough-cash panel with its rewarded video, and texts and windows that
// remove themselves.
#include "HudWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/hud/AnimatedText.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/NotEnoughCreditUI.h"
#include "game/hud/PopUpBaseUI.h"
#include "game/hud/PopUpPoints.h"
#include "game/stage/EventManager.h"

using namespace hudtest;
using engine::Time;

namespace {

// The tests show a popup, let time pass with run or frame, and read the outcome from the scene by
// path or from the fixture's wallet and ads. This helper builds the shared record that the
// manager's ShowPopUp takes, in which a stay of zero means no timed hide. HudCashPanel extends
// HudPopUps with a not-enough-cash panel that is already open and a count of UIUpdate events.
// Several tests set the time scale to zero, which separates what follows the stage's clock from
// what runs on the real one.
PopUpBasePtr record(const std::string& title, const std::string& desc, float stay,
                    bool cancel = false) {
    auto r = std::make_shared<PopUpBase>();
    r->title = title;
    r->description = desc;
    r->screenStayTime = stay;
    r->isCancelBtn = cancel;
    return r;
}

}  // namespace

class HudPopUps : public HudWorld {
protected:
    UIPopUpManager* manager() { return gc()->uiPopUpManager.get(); }
    PopUpBaseUI* bar(const char* name) {
        // The path is followed without a check, here and in text(), so the bar or label must exist
        // in the scene, though it may be hidden.
        return find(std::string("PopUps/") + name)->getComponent<PopUpBaseUI>();
    }
    std::string text(const char* path) {
        auto* t = find(path)->getComponent<engine::Text>();
        // A disabled label gives a marker and not its stored string, so a test can tell a hidden
        // text from one that is shown but empty.
        return t->enabled() ? t->text() : "<hidden>";
    }
};

TEST_F(HudPopUps, ManagerIsTheScenesAndTheLastMadeWins) {
    EXPECT_EQ(manager(), find("PopUps")->getComponent<UIPopUpManager>());
    // Adding the component is enough to take over the slot in gc(): no frame runs before the next
    // check.
    auto* second = engine::GameObject::create("Menu PopUps")->addComponent<UIPopUpManager>();
    EXPECT_EQ(manager(), second);
}

TEST_F(HudPopUps, AStayOfZeroWaitsForItsButton) {
    auto r = record("Congratulations", "AK47 Unlocked", 0, true);
    manager()->ShowPopUp("LargePopUp", r);
    EXPECT_TRUE(shown("PopUps/LargePopUp"));
    EXPECT_EQ(text("PopUps/LargePopUp/Title"), "Congratulations");
    EXPECT_TRUE(shown("PopUps/LargePopUp/Cancel"));
    // Ten seconds would expose a stay of zero that was taken as "hide at once" or as a short
    // default.
    run(10);
    EXPECT_TRUE(shown("PopUps/LargePopUp"));
    std::string pressed;
    // ShowPopUp has put the manager's own callback into the record by now. The replacement notes
    // the button and passes it on, since the log line checked below comes from the manager's
    // callback.
    auto wrapped = r->callback;  // the manager's
    r->callback = [&](const std::string& b) {
        pressed = b;
        wrapped(b);
    };
    bar("LargePopUp")->ButtonAction("Ok");
    EXPECT_EQ(pressed, "Ok");
    EXPECT_TRUE(logged("UIPopUpManager :: ActionCallBack : Ok"));
    // A button press does not hide the bar at once: it gets about a second to slide out.
    run(1.05f);
    EXPECT_FALSE(shown("PopUps/LargePopUp"));
    // The component is read directly because text() would answer "<hidden>" for a disabled label,
    // and this check is about the string having been emptied.
    EXPECT_EQ(find("PopUps/LargePopUp/Title")->getComponent<engine::Text>()->text(), "");
}

TEST_F(HudPopUps, ATimedBarSlidesOutAndHidesASecondLater) {
    // The stage's "Location Cleared": the medium bar for 2 s.
    static_cast<StagePopUps*>(manager())->ShowPopUp("MediumPopUp", "Location Cleared", "", 2);
    EXPECT_EQ(text("PopUps/MediumPopUp/Title"), "Location Cleared");
    EXPECT_EQ(text("PopUps/MediumPopUp/Description"), "<hidden>");
    EXPECT_FALSE(shown("PopUps/MediumPopUp/Cancel"));
    // The bar stays 2 s and takes 1 s to leave, so it is due to hide at 3 s. Showing it again at 1
    // s must not move that to 4 s: it is still up at 2.9 s and gone at 3.1 s.
    run(1.0f);
    // Shown again while up: new texts, the same hide time.
    manager()->ShowPopUp("MediumPopUp", record("Again", "", 2));
    EXPECT_EQ(text("PopUps/MediumPopUp/Title"), "Again");
    run(1.9f);  // 2.9 s after the first showing
    EXPECT_TRUE(shown("PopUps/MediumPopUp"));
    run(0.2f);
    EXPECT_FALSE(shown("PopUps/MediumPopUp"));
}

TEST_F(HudPopUps, BarsThatDoNotExistOrHaveNothingToShowStayHidden) {
    manager()->ShowPopUp("HugePopUp", record("x", "y", 1));
    manager()->ShowPopUp("SmallPopUp", nullptr);
    EXPECT_FALSE(shown("PopUps/SmallPopUp"));
    // "Pause" is a name the manager acts on without a record: it stops the time scale, whereas the
    // null record above merely left its bar hidden.
    manager()->ShowPopUp("Pause", nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(HudPopUps, TimedMessageHidesAndResumesTheStage) {
    hud->ShowRunTimePopup("Armour Ended!!");
    EXPECT_TRUE(shown("MessageBar"));
    EXPECT_EQ(find("MessageBar/TopBar/Text")->getComponent<engine::Text>()->text(),
              "Armour Ended!!");
    Time::setTimeScale(0, "test");  // something paused meanwhile
    run(2.3f, 1.f / 60);
    EXPECT_TRUE(shown("MessageBar"));  // paused: the stage's clock stands
    Time::setTimeScale(1, "test");
    // The 2.3 s spent paused do not count towards the stay. The message needs stage time from here
    // on, and 3.25 s of it are enough for it to go.
    run(2.25f);
    EXPECT_EQ(Time::timeScale(), 1);
    run(1.0f);
    EXPECT_FALSE(shown("MessageBar"));
}

TEST_F(HudPopUps, AnEventZonePausesUntilItsMessageIsTapped) {
    engine::GameObject* zoneObject = engine::GameObject::create("Zone");
    zoneObject->addComponent<engine::BoxCollider>();
    auto* zone = zoneObject->addComponent<PopUpPoints>();
    zone->isEventBased = true;
    zone->msg = "Take the mounted gun";
    // The id selects the controller that takes over once the message is tapped, as the checks on
    // players->current and Controller2 show.
    zone->id = 2;
    engine::GameObject* stranger = engine::GameObject::create("Stranger");
    auto* strangerBox = stranger->addComponent<engine::BoxCollider>();
    // A collider with neither the Player tag nor a PlayerEventListener must not set off the zone,
    // nor use up its single crossing.
    zone->onTriggerEnter(strangerBox);
    EXPECT_FALSE(shown("MessageBar"));
    engine::GameObject* player = engine::GameObject::create("Player");
    player->setTag("Player");
    auto* playerBox = player->addComponent<engine::BoxCollider>();
    zone->onTriggerEnter(playerBox);
    EXPECT_TRUE(shown("MessageBar"));
    EXPECT_TRUE(shown("MessageBar/TopBar/Tap"));
    EXPECT_EQ(Time::timeScale(), 0);
    run(1);  // the bar still slides in, on the real clock
    EXPECT_TRUE(find("MessageBar/TopBar/Text")->getComponent<engine::Text>()->enabled());
    // The tap does two things at once: it restarts the stage's clock and switches the player to
    // the zone's controller. The bar itself leaves about a second later.
    find("MessageBar")->getComponent<RunTimePopHandler>()->OnClick();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(players->current, 2);
    EXPECT_TRUE(shown("Controls/Controller2"));
    run(1.1f);
    EXPECT_FALSE(shown("MessageBar"));
    zone->onTriggerEnter(playerBox);  // crossed once
    EXPECT_FALSE(shown("MessageBar"));
}

TEST_F(HudPopUps, APlainZoneShowsItsMessageOrTheDefault) {
    // The zone's msg is left unset, which is what brings up the default text. The walker carries
    // no Player tag, so its listener alone has to qualify it.
    auto* zone = engine::GameObject::create("Zone")->addComponent<PopUpPoints>();
    engine::GameObject* walker = engine::GameObject::create("Walker");
    walker->addComponent<PlayerEventListener>();  // scripted movement counts as the player
    zone->onTriggerEnter(walker->addComponent<engine::BoxCollider>());
    EXPECT_EQ(find("MessageBar/TopBar/Text")->getComponent<engine::Text>()->text(),
              "weldone larkay!!!");
    EXPECT_TRUE(zone->isCrossed);
    run(1.25f + 1.0f);
    EXPECT_FALSE(shown("MessageBar"));
}

TEST_F(HudPopUps, GiftsGrantWhatTheySay) {
    struct Case {
        int id;
        std::string text;
        int cash, medipacks;
    };
    // Id 5 is left out because its amount is random; it has its own loop below. The row for id 9
    // has to follow the one for id 7, since an id without a gift leaves the label as the previous
    // gift wrote it.
    std::vector<Case> table = {
        {1, "Congratulation, you have been awarded with an extra Medipack", 0, 1},
        {2, "Congratulation, you have been awarded with an extra Medipack", 0, 1},
        {3, "Congratulation, you have been awarded with 500 Cash", 500, 0},
        {4, "Congratulation, Sniper Unlocked!!", 0, 0},
        {6, "Congratulation, Sniper Unlocked!!", 0, 0},
        {7, "Congratulation, Rocket Launcher Unlocked!!", 0, 0},
        {9, "Congratulation, Rocket Launcher Unlocked!!", 0, 0},  // text unchanged
    };
    auto* label = find("Gift/Box/Text")->getComponent<engine::Text>();
    for (const Case& c : table) {
        SCOPED_TRACE(c.id);
        // Grants add up over the rows, so each one is measured as a difference from the counts
        // just before it.
        int cash = wallet->GetTotalCashCount(), packs = wallet->GetMediPackCount();
        hud->GiveGift(c.id);
        EXPECT_TRUE(shown("Gift"));
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(wallet->GetTotalCashCount() - cash, c.cash);
        EXPECT_EQ(wallet->GetMediPackCount() - packs, c.medipacks);
        find("Gift")->getComponent<GiftUIController>()->OkPressed();
        EXPECT_FALSE(shown("Gift"));
    }
    // Six draws sample the random amount. Only its range is fixed, but the label must name the
    // very number that reached the wallet.
    for (int i = 0; i < 6; ++i) {
        int before = wallet->GetGernadesCount();
        hud->GiveGift(5);
        // A count of 0 is raised to 1 before the grant is added. Going from 0 to 3 therefore means
        // 2 were granted, and so does going from 3 to 5.
        int granted = wallet->GetGernadesCount() - (before == 0 ? 1 : before);  // stored from 1
        EXPECT_GE(granted, 1);
        EXPECT_LE(granted, 3);
        EXPECT_EQ(label->text(), "Congratulation, you have been awarded with " +
                                     std::to_string(granted) + " extra Gernades");
        hud->GiftCB();
    }
}

// Each test starts with the panel just opened and still off its final place, so a test that needs
// its cross button has to let the slide finish first.
class HudCashPanel : public HudPopUps {
protected:
    void SetUp() override {
        HudPopUps::SetUp();
        panelObject = manager()->InitNotEnoughCashPopUp();
        ASSERT_NE(panelObject, nullptr);
        panel = panelObject->getComponent<NotEnoughCreditUI>();
        updates = EventManager::UIUpdate.subscribe([this] { ++uiUpdates; });
    }
    void TearDown() override {
        // UIUpdate is static and outlives the fixture, while the subscribed lambda holds this.
        // Leaving it subscribed would let a later test's event write into a destroyed object.
        EventManager::UIUpdate.unsubscribe(updates);
        HudPopUps::TearDown();
    }
    // Collects every match under the HUD, so a test can assert that exactly one copy exists, or
    // none. The visitor returns true to keep the walk going after a match.
    std::vector<engine::GameObject*> named(const std::string& name) {
        std::vector<engine::GameObject*> out;
        hudObject->visit(false, [&](const engine::GameObject* g) {
            if (g->name() == name) out.push_back(const_cast<engine::GameObject*>(g));
            return true;
        });
        return out;
    }
    engine::GameObject* panelObject = nullptr;
    NotEnoughCreditUI* panel = nullptr;
    int uiUpdates = 0;
    // The handle that subscribe returned, needed to unsubscribe; the number of events received is
    // in uiUpdates.
    int updates = 0;
};

TEST_F(HudCashPanel, SlidesInAndOffersItsCrossWhenItArrives) {
    EXPECT_FALSE(panel->crossBtn->gameObject()->activeSelf());
    Time::setTimeScale(0, "test");  // the in-stage store pauses the stage
    // With the time scale at zero, the slide can only finish if it runs on the real clock.
    run(1.05f);
    EXPECT_TRUE(panel->crossBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->leftBar->anchoredPosition().x, 394);
    EXPECT_FLOAT_EQ(panel->bottomBar->anchoredPosition().y, 34);
    panel->Cancel();
    // The closed panel is looked for after a frame has passed, here and in the tests below,
    // because objects are not removed within the call that closes them.
    frame();
    EXPECT_TRUE(named("NotEnoughCashUI(Clone)").empty());
}

TEST_F(HudCashPanel, TheSearchStopsAtTheFirstNetworkThatStarts) {
    // Only network 2 has a video: 1 is asked and refuses, 2 starts, and 3 must not be asked at
    // all.
    ads->ready = {2};
    panel->WatchVideo();
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:1", "show:2", "started:2"}));
    EXPECT_TRUE(named("NotEnoughAnimatedText(Clone)").empty());
    ads->complete();
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);
    // One reward must announce itself exactly once, so that listeners do not refresh twice.
    EXPECT_EQ(uiUpdates, 1);
    frame();
    EXPECT_TRUE(named("NotEnoughCashUI(Clone)").empty());
    auto windows = named("CongratsScreen(Clone)");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->getComponent<CongratsUIController>()->reward->text(), "500");
    windows[0]->getComponent<CongratsUIController>()->OK();
    frame();
    EXPECT_TRUE(named("CongratsScreen(Clone)").empty());
}

TEST_F(HudCashPanel, AVideoThatCompletesInsideTheShowCallStillPays) {
    ads->ready = {1};
    // The reward callback has to be in place before the show call. If it were assigned after the
    // call returned, this completion would find none and the 500 would be lost.
    ads->completeAtOnce = true;
    panel->WatchVideo();
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);
}

TEST_F(HudCashPanel, NoVideoFloatsARefusalAndTheCallbackIsCleared) {
    // No network is ready, so all three are tried in order before the refusal floats up.
    panel->WatchVideo();
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:1", "show:2", "show:3"}));
    EXPECT_FALSE(ads->rewardedVideoCB);
    auto texts = named("NotEnoughAnimatedText(Clone)");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getComponent<engine::Text>()->text(), "Video Not Available !!!!");
    EXPECT_TRUE(panelObject->activeInHierarchy());
}

TEST_F(HudCashPanel, AClosedPanelIsNotPaidForAVideoThatEndsLater) {
    ads->ready = {3};
    panel->WatchVideo();
    // The panel is closed while network 3's video is still running, so the completion below
    // arrives with nobody left to pay.
    panel->Cancel();
    frame();
    EXPECT_FALSE(ads->rewardedVideoCB);  // the closing panel took its callback back
    ads->complete();
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
}

TEST_F(HudPopUps, FloatingTextsRiseAndRemoveThemselvesEvenWhilePaused) {
    engine::GameObject* a = manager()->NotEnoughText("Not Enough Cash !!!");
    engine::GameObject* b = manager()->RewardCoinsText("57  $$$");
    ASSERT_TRUE(a && b);
    // The references turn false once their objects are destroyed, which the raw pointers cannot
    // show.
    engine::Ref<engine::GameObject> ra(a), rb(b);
    EXPECT_EQ(b->getComponent<engine::Text>()->text(), "57  $$$");
    EXPECT_EQ(b->getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vec2(0, 80));
    float y0 = b->transform()->localPosition().y;
    Time::setTimeScale(0, "test");
    run(0.6f);
    // The text has risen 90 units after 0.6 s with the stage stopped, and it is gone by 0.85 s.
    EXPECT_NEAR(b->transform()->localPosition().y - y0, 90, 0.01f);
    EXPECT_TRUE(ra && rb);
    run(0.25f);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}
