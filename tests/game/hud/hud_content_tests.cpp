// The HUD template and the popup templates as the game ships them: they load without a
// complaint, every reference of the HUD is filled, and every button reaches a method its
// target binds, with router actions the routers know.
#include <set>

#include "HudTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/hud/GiftUIController.h"
#include "game/hud/NewFPSWeaponsUIController.h"
#include "game/hud/RunTimePopHandler.h"
#include "game/hud/UIController.h"

using namespace hudtest;

namespace {

// Nothing is clicked in these tests: templates are spawned into the fixture's world and their
// wiring is read as data. The two sets hold the action words a button may pass to the two routers,
// ButtonClicks and UIClicks. checkBinding turns one binding into a complaint or an empty string,
// checkEvent applies it to a whole event while counting, and the button test walks the HUD's
// hierarchy feeding both.
const std::set<std::string> kHudActions{"FireDown",           "FireUp",        "RocketFired",
                                        "RocketFiredMachine", "GernadeFired",  "AirStrike",
                                        "MediPackTapped",     "ArmourPressed", "Pause",
                                        "GunChange",          "SkipIntro",     "Menu"};
const std::set<std::string> kScreenActions{"Replay", "Next", "Menu", "Resume", "Store"};

// What is wrong with one binding, or "".
std::string checkBinding(const engine::UiBinding& b) {
    if (!b.target) return "dead target for " + b.method;
    // The object itself is not in its own component list, so a binding to it is settled here,
    // before the loop, and SetActive is the one method accepted.
    if (b.component == "GameObject") return b.method == "SetActive" ? "" : "GameObject." + b.method;
    for (auto& c : b.target->components()) {
        // An empty component name lets any component answer, and isA also accepts a component
        // derived from the named class. The first one that has the method decides the result.
        if (!b.component.empty() && !c->classData().isA(b.component)) continue;
        if (!c->classData().findMethod(b.method)) continue;
        // An argument that is not a string becomes "", which is in neither set, so a router button
        // without its action word is reported too.
        const auto* text = std::get_if<std::string>(&b.arg.value);
        std::string arg = text ? *text : "";
        if (b.method == "ButtonClicks" && !kHudActions.count(arg)) return "unknown action " + arg;
        if (b.method == "UIClicks" && !kScreenActions.count(arg)) return "unknown action " + arg;
        return "";
    }
    return b.target->name() + " has no " + b.component + "." + b.method;
}

void checkEvent(const engine::UiEvent<>& e, engine::GameObject* go, int& bindings) {
    for (auto& b : e.bindings()) {
        ++bindings;
        EXPECT_EQ(checkBinding(b), "") << go->path();
    }
}

}  // namespace

TEST_F(HudTest, TemplatesLoadWithoutComplaint) {
    for (const char* t : {"HUD/GameplayHUD", "CongratsScreen", "NotEnoughCashUI",
                          "NotEnoughAnimatedText", "RewardPointsText"}) {
        // The fixture's warnings pile up, so they are cleared to judge each template by its own.
        warnings.clear();
        engine::GameObject* go = spawn(t);
        ASSERT_NE(go, nullptr) << t;
        // The message is only evaluated when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(warnings.empty()) << t << ": " << warnings.front();
        engine::destroyImmediate(go);
    }
}

TEST_F(HudTest, EveryHudButtonReachesABoundMethod) {
    engine::GameObject* hud = spawn("HUD/GameplayHUD");
    ASSERT_NE(hud, nullptr);
    int bindings = 0;
    hud->visit(true, [&](const engine::GameObject* c) {
        auto* go = const_cast<engine::GameObject*>(c);
        if (auto* b = go->getComponent<engine::Button>()) checkEvent(b->onClick(), go, bindings);
        if (auto* t = go->getComponent<engine::EventTrigger>()) {
            checkEvent(t->pointerDown(), go, bindings);
            checkEvent(t->pointerUp(), go, bindings);
        }
        return true;
    });
    // Without a floor, a walk that found no buttons would pass, since no binding would have been
    // checked.
    EXPECT_GT(bindings, 60);
}

TEST_F(HudTest, HudReferencesAreAllFilled) {
    auto* hud = spawn("HUD/GameplayHUD")->getComponent<UIController>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->allControllersUI.size(), 5u);
    for (auto& p : hud->allControllersUI) EXPECT_TRUE(p);
    // Addresses are listed so that the loop tests the HUD's own fields and copies no reference. A
    // braced list needs one element type, so a field added here must have the type of the others.
    for (auto* r :
         {&hud->loading, &hud->introPanel, &hud->withoutIntro, &hud->descriptionPanel,
          &hud->pauseUI, &hud->storeUI, &hud->storePopUpUI, &hud->retryUI, &hud->levelCompleteUI,
          &hud->levelFailedUI, &hud->fader, &hud->reloadingFiller, &hud->reloadingBtn,
          &hud->dangerAlert, &hud->AddBulletsBtn, &hud->playerArmourButton}) {
        EXPECT_TRUE(*r);
    }
    for (auto* l : {&hud->airStrikeCountText, &hud->mediPackCount, &hud->gernadesCount,
                    &hud->limitedMissilesCountText, &hud->levelProgressCount,
                    &hud->LevelProgressTotalCount, &hud->lvlNumb, &hud->gameTime}) {
        EXPECT_TRUE(*l);
    }
    EXPECT_TRUE(hud->playerHealthSlider && hud->playerArmourSlider && hud->missionStats);
    EXPECT_TRUE(hud->shotTextBadge && hud->enemyBadge && hud->runtimePopUp && hud->GiftUI &&
                hud->refNewWeapon);
}
