/*
 * Loads the scene "Hud" from the test assets and checks that what its file says reaches the live
 * controls: rectangles, values and event bindings. The fixture readies engine, UI, asset folders
 * and screen size before it loads the scene afresh for each test. Clicks made through UiDriver
 * reach HudReceiver by way of the bindings, and the calls it notes in a shared list are compared
 * in order.
 */
#include "UiTestKit.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Global because the tests hold no pointer to the receiver; SetUp empties it, or calls from an
// earlier test would be compared too.
std::vector<std::string> got;

class HudReceiver : public Behaviour {
public:
    void ButtonClicks(std::string action) { got.push_back(action); }
    void Count(int n) { got.push_back("Count " + std::to_string(n)); }
    void Sensitivity(float v) { got.push_back("Sensitivity " + std::to_string(v)); }
    static void bind(ClassInfo<HudReceiver>& c) {
        c.method("ButtonClicks", &HudReceiver::ButtonClicks)
            .method("Count", &HudReceiver::Count)
            .method("Sensitivity", &HudReceiver::Sensitivity);
    }
};

class SceneUiTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::reset();
        UiModule::install();
        registerClass<HudReceiver>();
        Resources::setAssetsRoot(UI_TEST_ASSETS);
        Localization::setTablesDirectory(std::string(GAME_ASSETS_DIR) + "/l10n");
        Screen::setSize(1280, 720);
        got.clear();
        // Listening starts before the load so that whatever the load reports is caught; an entry
        // of any type but Log counts as an error.
        logId = Log::addListener([this](const LogEntry& e) {
            if (e.type != LogType::Log) errors.push_back(e.message);
        });
        // A failed load is fatal here, and gtest then skips the test body, which would look up
        // objects that do not exist.
        ASSERT_NE(SceneManager::loadNow("Hud"), nullptr);
    }
    // The listener holds this fixture's address, and gtest destroys the fixture after each test.
    void TearDown() override { Log::removeListener(logId); }
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(SceneUiTest, FieldsAndBindingsComeFromTheSceneFile) {
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Scale 2 (1280 / 640); the controls area is 10 canvas units in from each edge.
    auto* controls = GameObject::find("Canvas/Controls")->getComponent<RectTransform>();
    EXPECT_EQ(RectUtility::screenRect(controls), Rect::fromMinMax({20, 20}, {1260, 700}));
    auto* menu = GameObject::find("Canvas/Controls/Menu")->getComponent<RectTransform>();
    // 80 by 40 canvas units, flush with the controls' corner at (1260, 700).
    EXPECT_EQ(RectUtility::screenRect(menu), Rect::fromMinMax({1100, 620}, {1260, 700}));
    auto* image = menu->getComponent<Image>();
    EXPECT_EQ(image->sprite(), "ui/menu");
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.5f);  // the group's alpha
    auto* title = GameObject::find("Canvas/Controls/Title")->getComponent<Text>();
    EXPECT_EQ(title->text(), "Play");
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    auto* slider = GameObject::find("Canvas/Controls/Sensitivity")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_NE(slider->fillRect(), nullptr);  // the fill got a rectangle for the reference
    auto* dd = GameObject::find("Canvas/Controls/Languages")->getComponent<Dropdown>();
    ASSERT_EQ(dd->options().size(), 2u);
    EXPECT_EQ(dd->options()[1].image, "flags/fr");
    EXPECT_EQ(dd->value(), 1);
}

TEST_F(SceneUiTest, DriverWorksTheLoadedHud) {
    UiDriver::press("Canvas/Controls/Fire");
    UiDriver::release();
    // This takes the value from the file's 0.25 to 0.5, which std::to_string writes with six
    // decimals.
    UiDriver::click("Canvas/Controls/Sensitivity");  // the middle of the track
    UiDriver::click("Canvas/Controls/Menu");
    UiDriver::runUntilIdle();
    // The one click on Menu makes two calls, "Menu" and then "Count 3".
    EXPECT_EQ(got, (std::vector<std::string>{"FireDown", "FireUp", "Sensitivity 0.500000", "Menu",
                                             "Count 3"}));
    EXPECT_EQ(GameObject::find("Canvas/Controls/Fire"), nullptr);  // hidden by the binding
    EXPECT_THROW(UiDriver::click("Canvas/Controls/Fire"), UiDriver::Refused);
    EXPECT_FALSE(UiDriver::isClickable("Canvas/Controls/Fire"));
    EXPECT_TRUE(UiDriver::isClickable("Canvas/Controls/Menu"));
}

}  // namespace
