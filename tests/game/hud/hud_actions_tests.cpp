// The HUD's commands on the manual clock: the router's actions, the missile, grenade and
// ammunition rules, the drag-look gate, controller switching and the pauses the HUD makes.
#include <functional>
#include <limits>

#include "HudWorld.h"
#include "engine/core/Time.h"

using namespace hudtest;
using engine::Time;

namespace {

// One row of the router table. The test runs `before` to set up the world, sends `action` through
// `ButtonClicks`, then lets `check` step the clock and compare. An ASSERT that fails inside
// `check` leaves just that lambda, so the loop still goes on to the next row.
struct ActionCase {
    const char* action;
    std::function<void()> before;  // may be empty
    std::function<void()> check;
};

}  // namespace

TEST_F(HudWorld, EachRouterActionDoesWhatItSays) {
    // Repeated for each row, because a rebuilt world has a new HUD and empty manager slots. The
    // message list is cleared last, so whatever was sent while setting up is not counted against
    // the action.
    auto clean = [this] {
        hud->playerAnimator = receiver("Animator")->gameObject();
        gc()->airStrikeController = receiver<AirStrikeController>("AirStrikes");
        heard().clear();
    };
    // The lambdas capture `this` rather than the pointers. SetUp replaces `hud`, `wallet`,
    // `players` and `stage` between rows, and reading them through the fixture reaches the new
    // objects.
    std::vector<ActionCase> table = {
        {"FireDown", nullptr,
         [this] {
             // 0.1 s is about six frames of 1/60 s, so a launcher firing each frame gives at least
             // 5 shots even if rounding drops one.
             run(0.1f);
             EXPECT_TRUE(hud->isFire);
             EXPECT_GE(players->count(1), 5);  // every frame while held
         }},
        {"FireUp", [this] { hud->ButtonClicks("FireDown"); },
         [this] {
             // The count is taken after the release, so shots fired while the button was held do
             // not matter; what counts is that none are added in the next 0.1 s.
             size_t before = players->fired.size();
             run(0.1f);
             EXPECT_FALSE(hud->isFire);
             EXPECT_EQ(players->fired.size(), before);
         }},
        {"RocketFired", [this] { wallet->GiveMissile(2); },
         [this] {
             // Two missiles in the wallet less one fired leaves 1. The label shows wallet plus
             // free allowance, here 1 + 0.
             EXPECT_EQ(players->count(0), 1);
             EXPECT_EQ(wallet->GetMissileCount(), 1);
             EXPECT_EQ(label("Status/Missiles"), "1");  // no free missile on controller 0
         }},
        {"RocketFiredMachine", nullptr,
         [this] {
             // The wallet is empty here and the missile still leaves: this action needs no stock
             // and never falls back to the store popup.
             EXPECT_EQ(players->count(0), 1);
             EXPECT_FALSE(shown("StorePopUp"));
         }},
        {"GernadeFired", [this] { run(2.1f); },
         [this] {
             // The 2.1 s run beforehand gets past the wait that also applies right after the HUD
             // starts. One of the five grenades is spent at the press, before the throw itself.
             EXPECT_EQ(hud->gernadesVal, 4);
             EXPECT_EQ(label("Status/Grenades"), "4");
             EXPECT_EQ(heardCount("PlayGernadeAnimation"), 1);
             EXPECT_EQ(heardCount("ThroughIt"), 0);
             run(0.55f);
             EXPECT_EQ(heardCount("ThroughIt"), 1);  // the throw, 0.5 s after the press
         }},
        {"AirStrike", [this] { wallet->GiveAirStrike(1); },
         [this] {
             EXPECT_EQ(heardCount("ShowAirstrike"), 1);
             EXPECT_FALSE(shown("StorePopUp"));
         }},
        {"MediPackTapped",
         [this] {
             wallet->GiveMediPack(1);
             stage->PlayerHealth = 40;
         },
         [this] {
             EXPECT_FLOAT_EQ(stage->PlayerHealth, 100);
             EXPECT_EQ(wallet->GetMediPackCount(), 0);
             EXPECT_EQ(label("Status/MediPack/Count"), "0");
         }},
        {"ArmourPressed",
         [this] {
             wallet->setArmourPurchased(2);
             wallet->SetSelectedArmour(2);
         },
         [this] {
             EXPECT_TRUE(stage->isArmourSelected);
             // Using the armour consumes it: the selection drops to -1 and the purchase of armour
             // 2 is gone, so it would have to be bought again.
             EXPECT_EQ(wallet->GetSelectedArmour(), -1);
             EXPECT_FALSE(wallet->isArmourPurchased(2));
             EXPECT_TRUE(shown("Status/ArmourFrame/Fill"));
             EXPECT_FALSE(shown("Status/Armour"));
         }},
        {"Pause", [this] { startPlay(); },
         [this] {
             EXPECT_EQ(Time::timeScale(), 0);
             EXPECT_TRUE(shown("Pause"));
         }},
        {"GunChange", nullptr,
         [this] {
             EXPECT_EQ(hud->gunId, 1);
             // This must stop the check on failure, since `back()` on an empty list is undefined.
             ASSERT_EQ(heardCount("enableGun"), 1);
             EXPECT_EQ(heard().back().arg, "1");
         }},
        {"SkipIntro", [this] { hud->ShowIntroPanel(); },
         [this] {
             EXPECT_FALSE(shown("IntroPanel"));
             EXPECT_TRUE(shown("Status"));
         }},
        {"Menu", nullptr,
         [this] {
             frame();
             EXPECT_EQ(loaded, std::vector<std::string>{"MainMenuNew"});
         }},
        {"NoSuchAction", nullptr,
         [this] {
             EXPECT_TRUE(players->fired.empty());
             EXPECT_EQ(Time::timeScale(), 1);
             EXPECT_FALSE(shown("StorePopUp"));
         }},
    };
    bool first = true;
    for (const ActionCase& c : table) {
        SCOPED_TRACE(c.action);
        // gtest has already called SetUp for the first row. Later rows tear down and rebuild the
        // world by hand, so a paused clock, a loaded scene or spent stock cannot leak onward; the
        // last world is left for gtest to tear down.
        if (!first) TearDown(), SetUp();
        first = false;
        clean();
        if (c.before) c.before();
        hud->ButtonClicks(c.action);
        c.check();
    }
}

// What the consumables do when there are none: the store popup pauses, the medipack floats a
// refusal, and nothing is spent or fired.
TEST_F(HudWorld, EmptyConsumablesRefuse) {
    // With a receiver in the slot, the zero count of `ShowAirstrike` below means the HUD refused,
    // not that nobody was listening.
    gc()->airStrikeController = receiver<AirStrikeController>("AirStrikes");
    for (const char* action : {"RocketFired", "AirStrike"}) {
        SCOPED_TRACE(action);
        hud->ButtonClicks(action);
        EXPECT_TRUE(shown("StorePopUp"));
        EXPECT_EQ(Time::timeScale(), 0);
        // Cancelling also sets the time scale back to 1, which the second action needs in order to
        // start from a running clock.
        hud->storePopUpCancel(0);
        EXPECT_FALSE(shown("StorePopUp"));
        EXPECT_EQ(Time::timeScale(), 1);
    }
    EXPECT_TRUE(players->fired.empty());
    EXPECT_EQ(heardCount("ShowAirstrike"), 0);
    hud->ButtonClicks("MediPackTapped");
    EXPECT_TRUE(shown("PopUps/NotEnoughAnimatedText(Clone)"));
    EXPECT_EQ(wallet->GetMediPackCount(), 0);
}

TEST_F(HudWorld, FreeMissilesGoFirstThenTheWalletThenTheStore) {
    players->current = 2;
    players->missiles[2] = 2;
    std::vector<std::string> labels;
    for (int press = 0; press < 3; ++press) {
        hud->RocketFiredFormLimited();
        labels.push_back(label("Status/Missiles"));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_EQ(players->count(0), 2);
    EXPECT_TRUE(shown("StorePopUp"));  // the third press
    hud->storePopUpCancel(0);
    // A counted missile ignores the allowance: with none in the wallet it opens the store.
    players->missiles[2] = 5;
    // The wallet is at zero here, so the launch count stays at 2 although controller 2 has five
    // free missiles.
    hud->RocketFired(1);
    EXPECT_EQ(players->count(0), 2);
    EXPECT_TRUE(shown("StorePopUp"));
    hud->storePopUpCancel(0);
    wallet->GiveMissile(1);
    hud->RocketFiredFormLimited();  // allowance first: the wallet keeps its missile
    EXPECT_EQ(wallet->GetMissileCount(), 1);
    EXPECT_EQ(players->missiles[2], 4);
    // Four left of the allowance plus one in the wallet make 5.
    EXPECT_EQ(label("Status/Missiles"), "5");
}

// A store holding the largest count (bought up, or edited) must not wrap the label or the spend.
TEST_F(HudWorld, MissileCountsAtTheTopOfTheRangeNeitherWrapNorFail) {
    players->current = 2;
    players->missiles[2] = 3;
    wallet->GiveMissile(std::numeric_limits<int>::max());
    // After this press the allowance is 2 and the wallet still holds 2147483647. Their plain int
    // sum would overflow, so the label has to stop at the largest int.
    hud->RocketFiredFormLimited();  // the stage allowance goes first
    EXPECT_EQ(players->missiles[2], 2);
    EXPECT_EQ(label("Status/Missiles"), "2147483647");
    EXPECT_EQ(players->count(0), 1);
}

TEST_F(HudWorld, GrenadesWaitTwoSecondsAndRunOut) {
    hud->playerAnimator = receiver("Animator")->gameObject();
    hud->ButtonClicks("GernadeFired");  // within 2 s of the HUD starting
    EXPECT_EQ(hud->gernadesVal, 5);
    run(2.1f);
    hud->ButtonClicks("GernadeFired");
    run(1.5f);
    hud->ButtonClicks("GernadeFired");  // 1.5 s later: ignored
    EXPECT_EQ(hud->gernadesVal, 4);
    // Four grenades are left and five presses follow, each after a full wait. The first four go 4,
    // 3, 2, 1, 0; the fifth finds none and must not take the count to -1.
    for (int i = 0; i < 5; ++i) {
        run(2.1f);
        hud->ButtonClicks("GernadeFired");
    }
    EXPECT_EQ(hud->gernadesVal, 0);
    EXPECT_EQ(label("Status/Grenades"), "0");
    // Longer than the 0.5 s throw delay, so a throw wrongly started by the last, empty press would
    // show up as a sixth message.
    run(1);
    EXPECT_EQ(heardCount("ThroughIt"), 5);
}

TEST_F(HudWorld, AmmunitionIsBoughtAboveFiveHundredAndOnlyWhenItArrives) {
    hud->WeaponSwitcher(1);  // the soldier, whose panel buys the rounds
    // No weapon selector in the scene: nothing is charged.
    wallet->addCash(501);
    hud->AlertBullets(true);
    hud->AddAmmos();
    EXPECT_EQ(wallet->GetTotalCashCount(), 501);
    EXPECT_TRUE(shown("Status/AddBullets"));
    // The rounds go to a component of this type. Once it exists the same call charges 500, taking
    // 501 to 1, and hides the alert.
    receiver<weaponselector>("Soldier");
    hud->AddAmmos();
    EXPECT_EQ(wallet->GetTotalCashCount(), 1);
    ASSERT_EQ(heardCount("AddWeaponAmmos"), 1);
    EXPECT_EQ(heard().back().arg, "10");
    EXPECT_FALSE(shown("Status/AddBullets"));
    // 1 + 499 is exactly 500, the price itself; the purchase needs more than that, so the wallet
    // stays untouched.
    wallet->addCash(499);  // exactly 500: refused
    hud->AddAmmos();
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);
    EXPECT_TRUE(shown("PopUps/NotEnoughAnimatedText(Clone)"));
}

TEST_F(HudWorld, LowAmmunitionVoiceIsSaidOncePerAlert) {
    // All nine voice slots get the same clip, so the count works whichever slot the alert plays.
    makeSounds()->voices.assign(9, engine::AudioClip::create("voice", 0.5f));
    for (int f = 0; f < 30; ++f) {
        hud->AlertBullets(true);  // the weapons call this every frame while empty
        frame();
    }
    EXPECT_EQ(started("voice"), 1);
    // Ending the alert arms the voice again; without this call the next `true` would be one more
    // repeat of the same alert.
    hud->AlertBullets(false);
    hud->AlertBullets(true);
    frame();
    EXPECT_EQ(started("voice"), 2);
}

TEST_F(HudWorld, DragLookGateFollowsTheFingers) {
    // Two fingers go down and one lifts: the gate stays open until the count is back at 0. A plain
    // on/off flag would already close at the first lift.
    hud->DragDown();
    hud->DragDown();
    hud->DragUp();
    EXPECT_TRUE(gc()->canTouch);
    hud->DragUp();
    EXPECT_FALSE(gc()->canTouch);
    EXPECT_EQ(hud->count, 0);
}

TEST_F(HudWorld, ControllersSwitchWithTheirPanels) {
    startPlay();  // the organiser-less stage starts with controller 0
    EXPECT_EQ(players->deactivations, 1);
    EXPECT_TRUE(shown("Controls/Controller0"));
    hud->WeaponSwitcher(2);
    EXPECT_FALSE(shown("Controls/Controller0"));
    EXPECT_TRUE(shown("Controls/Controller2"));
    // Asking for the controller already in use toggles back to 0, so the same button both enters
    // and leaves controller 2.
    hud->WeaponSwitcher(2);  // the current id goes back to 0
    EXPECT_EQ(players->current, 0);
    EXPECT_TRUE(shown("Controls/Controller0"));
    hud->changeController();
    EXPECT_EQ(players->current, 1);
    EXPECT_TRUE(shown("Controls/Controller1"));
}

TEST_F(HudWorld, PauseOnlyDuringPlayAndTheHudsOtherPauses) {
    hud->ButtonClicks("Pause");  // before the briefing tap
    EXPECT_FALSE(shown("Pause"));
    EXPECT_EQ(Time::timeScale(), 1);
    struct Pair {
        const char* name;
        std::function<void()> open, close;
    };
    std::vector<Pair> pairs = {
        {"store popup", [this] { hud->ShowStorePopUp(0); }, [this] { hud->storePopUpCancel(0); }},
        {"gift", [this] { hud->GiveGift(3); }, [this] { hud->GiftUI->OkPressed(); }},
        {"gift after video", [this] { hud->GiveGiftVideo(3); }, [this] { hud->GiftCB(); }},
        {"in-app store", [this] { hud->OpenInApp(); }, [this] { hud->hideStore(); }},
    };
    for (auto& p : pairs) {
        SCOPED_TRACE(p.name);
        p.open();
        EXPECT_EQ(Time::timeScale(), 0);
        // Frames keep running at time scale 0, so each window is closed after it has been up for a
        // while, not in the frame that opened it.
        run(0.5f);
        p.close();
        EXPECT_EQ(Time::timeScale(), 1);
    }
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);  // gift 3, once
}

TEST_F(HudWorld, PauseSetsTimeScaleZeroAndResumeOne) {
    startPlay();
    float clock = Time::time();
    hud->ButtonClicks("Pause");
    EXPECT_EQ(Time::timeScale(), 0);
    // A second of frames goes by, yet the scaled clock must read exactly what it did at the pause.
    run(1);
    EXPECT_FLOAT_EQ(Time::time(), clock);
    find("Pause")->getComponent<PauseUI>()->Resume();
    EXPECT_FALSE(shown("Pause"));
    EXPECT_EQ(Time::timeScale(), 1);
}
