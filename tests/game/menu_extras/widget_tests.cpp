/*
 * Checks the smaller menu parts: the list layout, language choice and scene routing, slider, glow,
 * back key, achievement line and desk settings. Most tests add one component to a fresh object,
 * call its handler or step a few frames, and read the result from the object, the preferences or
 * the captured log. Preferences and object wiring are set before the component is created or
 * shown, because several components read them at that moment.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/BackClickedResponse.h"
#include "game/frontend/GlowMoveSelf.h"
#include "game/frontend/LanguageSetter.h"
#include "game/frontend/LeaderBoardController.h"
#include "game/frontend/MainMenuLocalization.h"
#include "game/frontend/ScrollableUi.h"
#include "game/frontend/Settings.h"
#include "game/frontend/SliderControl.h"
#include "tests/game/menu_extras/MenuExtrasKit.h"

namespace extras {
namespace {

class MenuExtrasList : public ExtrasTest {
protected:
    // A list container anchored at one point in the middle of a 500 x 400 parent.
    ScrollableUi* list(int count, engine::Vec2 itemSize, int gap) {
        engine::GameObject* parent = uiChild(canvas(), "Panel", {500, 400});
        // The container starts with no size of its own, so the length the tests read afterwards
        // comes from the layout.
        engine::GameObject* container = uiChild(parent, "Rows", {0, 0});
        auto* ui = container->addComponent<ScrollableUi>();
        ui->itemCount = count;
        ui->Gap = gap;
        // The items are built from this template when ScrollView is called, so it has to be set
        // along with the count and gap before that.
        ui->UiPrefab = itemTemplate(itemSize);
        return ui;
    }
    static engine::Vec2 pos(engine::GameObject* go) {
        return go->getComponent<engine::RectTransform>()->anchoredPosition();
    }
};

TEST_F(MenuExtrasList, HorizontalRowIsCentredOnItsItemsAndMovedToTheParentsEdge) {
    ScrollableUi* ui = list(3, {100, 40}, 10);
    ui->ScrollView("horizontal");
    auto* rect = ui->gameObject()->getComponent<engine::RectTransform>();
    // Each item takes its width plus a gap, the last one too: 3 x (100 + 10) = 330. The row then
    // moves by (500 - 330) / 2 = 85.
    EXPECT_FLOAT_EQ(rect->rect().width, 330);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vec2(85, 0));
    auto items = ui->items();
    ASSERT_EQ(items.size(), 3u);
    // Counted from the row's middle, the first centre is -330 / 2 + 100 / 2 = -115 and each next
    // one is 110 further. The gap after the last item is why the middle item sits at -5 and not at
    // 0.
    const float xs[] = {-115, -5, 105};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pos(items[i]), engine::Vec2(xs[i], 0)) << i;
        EXPECT_EQ(items[i]->name(), "Rows item at (" + std::to_string(i) + ")");
        EXPECT_EQ(items[i]->transform()->parent(), ui->transform());
        EXPECT_EQ(items[i]->transform()->localScale(), engine::Vec3(1));
    }
}

TEST_F(MenuExtrasList, VerticalColumnRunsTopToBottom) {
    ScrollableUi* ui = list(3, {80, 100}, 10);
    ui->ScrollView("vertical");
    auto* rect = ui->gameObject()->getComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().height, 330);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vec2(0, 35));  // (400 - 330) / 2
    auto items = ui->items();
    ASSERT_EQ(items.size(), 3u);
    // The same sums as for the row with the sign turned: the first centre is 330 / 2 - 100 / 2 =
    // 115, and each next one is 110 lower.
    const float ys[] = {115, 5, -105};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pos(items[i]), engine::Vec2(0, ys[i])) << i;
}

TEST_F(MenuExtrasList, SecondLayoutReplacesTheFirstAndUnknownActionsDoNothing) {
    ScrollableUi* ui = list(3, {100, 40}, 10);
    ui->ScrollView("horizontal");
    // No frame runs between the calls, so the old items must leave the container at once;
    // otherwise it would hold six children.
    ui->ScrollView("horizontal");
    EXPECT_EQ(ui->items().size(), 3u);
    EXPECT_EQ(ui->transform()->children().size(), 3u);
    ui->ScrollView("diagonal");
    EXPECT_EQ(ui->transform()->children().size(), 3u);
}

class MenuExtrasRouter : public ExtrasTest {};

TEST_F(MenuExtrasRouter, LanguageDropDownStoresIndexAndNamesOnlyTheFirstTen) {
    engine::GameObject* go = engine::GameObject::create("Menu");
    auto* router = go->addComponent<MainMenuLocalization>();
    // Nothing is stored yet, so the component starts with an empty language and index 0.
    EXPECT_EQ(router->Language, "");
    EXPECT_EQ(router->change, 0);

    router->FuctionDropdown(9);
    EXPECT_EQ(engine::Prefs::getInt("DDValue", -1), 9);
    EXPECT_EQ(engine::Prefs::getString("Language"), "Italian");
    EXPECT_EQ(engine::Localization::language(), "Italian");
    EXPECT_EQ(router->Language, "Italian");

    // Index 10 is past the last named language: the index is still stored and kept in change,
    // while the language stays as the previous choice left it.
    router->FuctionDropdown(10);
    EXPECT_EQ(engine::Prefs::getInt("DDValue", -1), 10);
    EXPECT_EQ(engine::Prefs::getString("Language"), "Italian");
    EXPECT_EQ(router->Language, "Italian");
    EXPECT_EQ(router->change, 10);
}

TEST_F(MenuExtrasRouter, StoredLanguageAndIndexAreReadWhenMade) {
    // Stored before the component is added, because it reads both values at that moment, with no
    // frame in between.
    engine::Prefs::setString("Language", "French");
    engine::Prefs::setInt("DDValue", 2);
    engine::GameObject* go = engine::GameObject::create("Menu");
    auto* router = go->addComponent<MainMenuLocalization>();
    EXPECT_EQ(router->Language, "French");
    EXPECT_EQ(router->change, 2);
    EXPECT_EQ(engine::Localization::language(), "French");
}

TEST_F(MenuExtrasRouter, LanguageSetterWritesEnglishWhenNothingIsStored) {
    // The default is written to the preferences as soon as the component is added, so later
    // readers find a language there.
    engine::GameObject::create("Splash")->addComponent<LanguageSetter>();
    EXPECT_EQ(engine::Prefs::getString("Language"), "English");
    engine::Prefs::setString("Language", "German");
    engine::GameObject* go = engine::GameObject::create("Other");
    go->setActive(false);
    go->addComponent<LanguageSetter>();
    // A stored language is applied on showing the object, without a frame, and is not replaced by
    // the English default.
    go->setActive(true);
    EXPECT_EQ(engine::Localization::language(), "German");
}

TEST_F(MenuExtrasRouter, OldSceneRoutersLoadOnlyTheirScenes) {
    engine::test::LogCapture log;
    auto* router = engine::GameObject::create("Menu")->addComponent<MainMenuLocalization>();
    // The refused name goes first: the captured log keeps its lines, so after a successful load
    // this check could no longer pass.
    router->MainMenuFunction("Store");
    EXPECT_FALSE(log.contains("loading scene"));
    router->MainMenuFunction("MissionSelection");
    EXPECT_TRUE(log.contains("MainMenuLocalization :: loading scene : MissionSelection"));
}

class MenuExtrasWidget : public ExtrasTest {};

TEST_F(MenuExtrasWidget, SliderTiltsTheObject) {
    engine::GameObject* model = engine::GameObject::create("Model");
    model->transform()->setLocalEulerAngles({0, 30, 0});
    auto* slider = engine::GameObject::create("Slider")->addComponent<SliderControl>();
    slider->obj = engine::Ref<engine::GameObject>(model);
    // A value of 2.5 tilts the model to 45 degrees about x. The 30 degrees about y must survive,
    // so the handler may replace only the one angle.
    slider->OnValueChanged(2.5f);
    EXPECT_FLOAT_EQ(slider->sliderValue, 2.5f);
    const engine::Vec3 e = model->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 45, 1e-3f);
    EXPECT_NEAR(e.y, 30, 1e-3f);
}

TEST_F(MenuExtrasWidget, GlowRepeatsWithAPauseAndStopsWhenHidden) {
    engine::GameObject* canvasGo = canvas();
    engine::GameObject* glow = uiChild(canvasGo, "Glow");
    // Kept hidden until the tween and the reference to it are set, because showing the object
    // starts the first pass straight away.
    glow->setActive(false);
    auto* tween = glow->addComponent<engine::TweenPosition>();
    tween->from = {-200, 0, 0};
    tween->to = {200, 0, 0};
    tween->duration = 0.5f;
    // The end of a pass is reported through this message, and GlowMoveSelf answers by scheduling
    // PlayTween after the pause.
    tween->finishedMessage = "OnFinished";
    auto* self = glow->addComponent<GlowMoveSelf>();
    self->_tweenPos = engine::Ref<engine::TweenPosition>(tween);
    glow->setActive(true);
    EXPECT_TRUE(tween->isPlaying());
    frames(33);  // 0.55 s: the pass is over, the pause runs
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_TRUE(self->isInvoking("PlayTween"));
    frames(60);  // 1 s later the glow starts over
    EXPECT_TRUE(tween->isPlaying());
    // A low factor shows a new pass near its beginning: three frames of a 0.5 s tween come to only
    // 0.1.
    EXPECT_LT(tween->factor(), 0.2f);
    frames(33);
    EXPECT_TRUE(self->isInvoking("PlayTween"));
    glow->setActive(false);
    // The pending call has to be cancelled on hiding, or it would remain scheduled for a glow that
    // is no longer shown.
    EXPECT_FALSE(self->isInvoking("PlayTween"));
}

TEST_F(MenuExtrasWidget, BackKeyClosesThePanel) {
    engine::GameObject* panel = engine::GameObject::create("Panel");
    panel->addComponent<BackClickedResponse>();
    // Frames without the key must leave the panel open, so that the closing below can be put down
    // to Escape.
    frames(2);
    EXPECT_TRUE(panel->activeSelf());
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MenuExtrasWidget, AchievementLineOnlyForAMarkedAchievement) {
    engine::test::LogCapture log;
    auto* services = engine::GameObject::create("Services")->addComponent<LeaderBoardController>();
    services->unlockAchievement(3);
    EXPECT_FALSE(log.contains("Play Services :: Achievement Unlocked"));
    // The mark is stored under a key that ends in the achievement's number, so it holds for number
    // 3 alone.
    engine::Prefs::setInt("achUnlocked_3", 2);
    // Sent by name this time, which also shows that the method is bound for messages and takes the
    // number as its argument.
    EXPECT_TRUE(services->sendMessage("unlockAchievement", 3));
    EXPECT_TRUE(log.hasLine("Play Services :: Achievement Unlocked"));
}

TEST_F(MenuExtrasWidget, DeskSettingsApplyResolutionAndVolumeAtStart) {
    auto* settings = engine::GameObject::create("Settings")->addComponent<Settings>();
    settings->resolutions = {{1024, 576}, {1920, 1080}};
    settings->startIndex = 1;
    // Above the top of the range on purpose: the start clamps it to 1, both in the field and in
    // the audio system.
    settings->volume = 1.7f;
    frames(1);
    EXPECT_EQ(settings->currentResolution.width, 1920);
    // A default-made ScreenResolution is 1024 x 576, which is also why the second Settings object
    // below reports a width of 1024.
    EXPECT_EQ(settings->GetResolutionInString(ScreenResolution{}), "1024x576");
    EXPECT_FLOAT_EQ(settings->volume, 1);
    EXPECT_FLOAT_EQ(engine::AudioSystem::listenerVolume(), 1);

    auto* defaults = engine::GameObject::create("Defaults")->addComponent<Settings>();
    frames(1);  // no resolutions: refused with a line, the volume still applies
    // The listener stood at 1 from the first object, so 0.3 shows that the default volume is
    // applied even when there is no resolution to choose.
    EXPECT_FLOAT_EQ(engine::AudioSystem::listenerVolume(), 0.3f);
    EXPECT_EQ(defaults->currentResolution.width, 1024);
}

}  // namespace
}  // namespace extras
