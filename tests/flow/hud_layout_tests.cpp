// The HUD's layout check on the shipped gameplay scene, at a 16:9 desktop, a full-HD screen and
// a 20:9 phone: in every state a player meets (briefing, play on foot and at the mounted gun,
// the out-of-items offer, pause, the in-level store, the continue window, the failure and
// complete screens, each tutorial step) every control shown is wholly on the screen and a
// finger at its centre reaches it, and every label is keyed and fits its box in each language.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "StageFlowKit.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/hud/TutorialUIController.h"
#include "tests/support/LabelFit.h"

namespace {

using engine::UiDriver;

class HudLayout : public StageFlow, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        StageFlow::SetUp();
        engine::Prefs::setString("unlockedMissions", "1_4");
        engine::Screen::setSize(GetParam().first, GetParam().second);
    }
    std::string size() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }
    static void tap(const std::string& path) {
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kDt);
    }
    void brief(int stageNumber) {
        gc()->SelectedLevel = stageNumber;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        run(2.5f);  // its parts slide in
    }

    // Every control of the HUD a finger could use now.
    static std::vector<engine::GameObject*> controls() {
        std::vector<engine::GameObject*> out;
        auto add = [&](engine::Component* c) {
            auto* b = dynamic_cast<engine::Behaviour*>(c);
            if (!b || !b->isActiveAndEnabled()) return;
            engine::GameObject* go = c->gameObject();
            if (go->transform()->root()->gameObject()->name() != "GameplayHUD") return;
            for (auto* o : out)
                if (o == go) return;
            out.push_back(go);
        };
        for (auto* c : engine::findObjectsOfType<engine::Selectable>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::TouchButton>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::EventTrigger>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::TouchPad>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::VirtualJoystick>()) add(c);
        return out;
    }
    // The HUD's part an object belongs to (Controls, Status, Pause, Retry, ...).
    static engine::GameObject* partOf(engine::GameObject* go) {
        for (engine::GameObject* g = go; g; g = g->parentObject()) {
            engine::GameObject* up = g->parentObject();
            if (up && !up->parentObject()) return g;
        }
        return nullptr;
    }
    // A screen over the whole HUD that takes every tap (pause, briefing, an end screen): what
    // lies under it waits behind it.
    static bool modal(engine::GameObject* part) {
        auto* rt = part ? part->getComponent<engine::RectTransform>() : nullptr;
        if (!rt) return false;
        auto c = rt->worldCorners();
        return c[0].x <= 0.5f && c[0].y <= 0.5f &&
               c[2].x >= float(engine::Screen::width()) - 0.5f &&
               c[2].y >= float(engine::Screen::height()) - 0.5f;
    }
    // Off the screen (any corner), or out of a finger's reach at its centre. Controls behind
    // another part's full screen are not shown to the player; `under`: an object allowed to
    // lie over the controls (a tutorial hint over the control it points at).
    static std::string fault(engine::GameObject* go, engine::GameObject* under = nullptr) {
        const std::string path = go->path();
        auto* rt = go->getComponent<engine::RectTransform>();
        if (!rt) return path + " has no rectangle";
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        for (const engine::Vec3& c : rt->worldCorners()) {
            if (c.x < -0.5f || c.y < -0.5f || c.x > w + 0.5f || c.y > h + 0.5f)
                return path + " reaches off the screen at (" + std::to_string(int(c.x)) + ", " +
                       std::to_string(int(c.y)) + ")";
        }
        auto r = UiDriver::reach(path, go->getComponent<engine::TouchPad>() != nullptr ||
                                           go->getComponent<engine::VirtualJoystick>() != nullptr);
        if (r.ok) return {};
        auto p = UiDriver::screenPointOf(go);
        engine::GameObject* top = p ? UiDriver::topmostAt(*p) : nullptr;
        if (under && top && (top == under || top->transform()->isChildOf(under->transform())))
            return {};
        if (top && partOf(top) != partOf(go) && modal(partOf(top))) return "behind";
        return r.why;
    }
    void check(const std::string& state) {
        int reachable = 0;
        for (engine::GameObject* go : controls()) {
            const std::string f = fault(go);
            if (f == "behind") continue;
            EXPECT_EQ(f, "") << size() << " " << state;
            ++reachable;
        }
        EXPECT_GT(reachable, 0) << size() << " " << state << ": no control to tap";
        checkLabels(state);
        ++states;
    }
    // In every language, each shown label has a key every table holds and its text fits its
    // box; the language is put back to English after.
    void checkLabels(const std::string& state) {
        for (const char* language : {"English", "French", "German"}) {
            engine::Localization::setLanguage(language);
            for (const std::string& f : fit.faults({"GameplayHUD"}))
                ADD_FAILURE() << size() << " " << state << " in " << language << ": " << f;
            engine::Engine::get().forEachActive([&](engine::GameObject* go) {
                auto* t = go->getComponent<engine::Text>();
                if (!t || !t->isActiveAndEnabled() || go->path().rfind("GameplayHUD", 0) != 0)
                    return true;
                bool words = false;
                for (char c : t->text())
                    words = words || std::isalpha(static_cast<unsigned char>(c));
                if (words && t->localizationKey().empty())
                    ADD_FAILURE() << size() << " " << state << ": " << go->path() << " shows \""
                                  << t->text() << "\" without a key";
                else if (words && !engine::Localization::has(t->localizationKey()))
                    ADD_FAILURE() << size() << " " << state << " in " << language << ": "
                                  << go->path() << " key \"" << t->localizationKey()
                                  << "\" has no row";
                return true;
            });
        }
        engine::Localization::setLanguage("English");
    }
    LabelFit fit;
    int states = 0;
};

TEST_P(HudLayout, EveryControlOfEveryStateIsOnScreenAndReachable) {
    brief(2);
    check("briefing");
    tap("GameplayHUD/Briefing");
    run(0.4f);
    ASSERT_TRUE(stage()->isGameStarted);
    check("play on foot");
    // Out of air strikes: the store offer, then its Cancel.
    tap("GameplayHUD/Status/AirStrike");
    ASSERT_TRUE(shown("GameplayHUD/StorePopUp"));
    run(0.5f);
    check("out of air strikes");
    tap("GameplayHUD/StorePopUp/Box/Cancel");
    run(0.3f);
    tap("GameplayHUD/Status/Pause");
    ASSERT_TRUE(shown("GameplayHUD/Pause"));
    check("pause");
    tap("GameplayHUD/Pause/Store");
    ASSERT_TRUE(shown("GameplayHUD/Store"));
    run(0.5f);
    check("in-level store");
    tap("GameplayHUD/Store/Back");
    run(0.2f);
    if (shown("GameplayHUD/Pause")) tap("GameplayHUD/Pause/Resume");
    run(0.3f);
    stage()->SetPlayersHealth(150);
    for (int i = 0; i < 120 && !shown("GameplayHUD/Retry"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/Retry"));
    run(0.5f);
    check("continue");
    for (int i = 0; i < 900 && !shown("GameplayHUD/LevelFailed"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/LevelFailed"));
    run(1.5f);
    check("failure");

    brief(4);
    tap("GameplayHUD/Briefing");
    run(0.4f);
    ASSERT_TRUE(stage()->isGameStarted);
    check("play at the mounted gun");
    stage()->GameComplete();
    for (int i = 0; i < 900 && !shown("GameplayHUD/LevelComplete"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/LevelComplete"));
    // The stars and the rewards count up, then the buttons come.
    for (int i = 0; i < 900 && !shown("GameplayHUD/LevelComplete/CompleteRoot"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/LevelComplete/CompleteRoot"));
    run(1.5f);
    check("complete");
    // The rewards' rows stand clear of the objectives panel beside them, labels and all.
    auto* panel = engine::GameObject::find("GameplayHUD/LevelComplete/Objectives");
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << "no objectives panel";
    const float panelRight = panel->getComponent<engine::RectTransform>()->worldCorners()[2].x;
    for (const char* row : {"Cash", "HeadShot", "Health", "Total"}) {
        for (const char* part : {"", "/Name", "/Value"}) {
            const std::string path = std::string("GameplayHUD/LevelComplete/Rewards/") + row + part;
            auto* go = engine::GameObject::find(path);
            ASSERT_NE(go, nullptr) << path;
            const float left = go->getComponent<engine::RectTransform>()->worldCorners()[0].x;
            EXPECT_GE(left - panelRight, 10 * float(engine::Screen::height()) / 720)
                << size() << " " << path << " starts at " << left
                << " against the objectives panel's edge at " << panelRight;
        }
    }
    // The screen says what happened above its stars.
    auto* title = engine::GameObject::find("GameplayHUD/LevelComplete/CompleteRoot/Title");
    ASSERT_NE(title, nullptr) << "the stage-complete screen has no title";
    EXPECT_EQ(title->getComponent<engine::Text>()->text(), "MISSION COMPLETE");
    EXPECT_EQ(fault(title).find("off the screen"), std::string::npos) << fault(title);
    EXPECT_EQ(states, 9);
}

// The tutorial over play on foot: each step's hint and the control it points at are on the
// screen; tapping through the eleven steps gives the controls back.
TEST_P(HudLayout, EveryTutorialStepShowsItsControlOnScreen) {
    brief(2);
    tap("GameplayHUD/Briefing");
    run(0.4f);
    auto* tutorial = engine::findObjectOfType<TutorialUIController>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->ShowTutorial();
    frame();
    for (int step = 1; step <= 11; ++step) {
        const std::string hint = "GameplayHUD/Tutorial/Step" + std::to_string(step);
        ASSERT_TRUE(shown(hint)) << "step " << step;
        engine::GameObject* target = tutorial->stepsTarget[size_t(step - 1)].get();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->activeInHierarchy())
            << "step " << step << " points at a hidden control";
        engine::GameObject* h = engine::GameObject::find(hint);
        const std::string f = fault(target, h);
        EXPECT_TRUE(f == "" || f == "behind") << size() << " tutorial step " << step << ": " << f;
        EXPECT_EQ(fault(h->transform()->find("Text")->gameObject(), h).find("off the screen"),
                  std::string::npos);
        checkLabels("tutorial step " + std::to_string(step));
        tap(hint);
        run(0.5f);
    }
    EXPECT_TRUE(shown("GameplayHUD/Controls/Controller1/Fire"));
}

// At the mounted gun the status strip's missile count, under its caption, drops with every
// missile fired by the HUD's Rocket button.
TEST_P(HudLayout, TheMissileCountHasItsCaptionAndFollowsEveryShot) {
    if (GetParam().first != 1280) GTEST_SKIP() << "one size is enough";
    brief(4);
    tap("GameplayHUD/Briefing");
    run(0.5f);
    auto text = [](const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    };
    EXPECT_EQ(text("GameplayHUD/Status/MissilesCaption"), "MISSILES");
    EXPECT_EQ(text("GameplayHUD/Status/GrenadesCaption"), "GRENADES");
    int count = std::stoi(text("GameplayHUD/Status/Missiles"));
    ASSERT_GE(count, 2);
    for (int shot = 1; shot <= 2; ++shot) {
        tap("GameplayHUD/Controls/Controller2/Rocket");
        EXPECT_EQ(text("GameplayHUD/Status/Missiles"), std::to_string(count - 1))
            << "shot " << shot;
        count = std::stoi(text("GameplayHUD/Status/Missiles"));
        run(3);  // the launcher reloads
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                         std::pair{2400, 1080}));

}  // namespace
