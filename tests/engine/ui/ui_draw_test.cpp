/*
 * Checks what the canvas tree hands over for drawing: the order of graphics, their corners, and
 * their colours after group alpha, button tint and fades. It also tears the tree down while a list
 * is open and a finger is held. The draw list is a snapshot, so it is fetched again after frames
 * have changed something.
 */
#include "UiTestKit.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

using DrawTest = UiTest;

std::vector<std::string> names(const std::vector<UiTree::DrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.graphic->name());
    return out;
}

TEST_F(DrawTest, DrawListIsInHierarchyAndCanvasOrderWithGroupAlphaAndStateTint) {
    GameObject* back = panel("Back", {0, 0}, {400, 400});
    panel("Front", {0, 0}, {100, 100}, back);
    GameObject* hidden = panel("Hidden", {0, 0}, {100, 100});
    hidden->setActive(false);
    GameObject* overlay = GameObject::create("Overlay");
    // The higher sorting order puts Popup last in the list, although Late is created after it.
    overlay->addComponent<Canvas>()->setSortingOrder(2);
    panel("Popup", {0, 0}, {100, 100}, overlay);
    panel("Late", {0, 0}, {10, 10});
    back->addComponent<CanvasGroup>()->setAlpha(0.5f);
    Button* b = back->addComponent<Button>();
    auto items = UiTree::drawList();
    EXPECT_EQ(names(items), (std::vector<std::string>{"Back", "Front", "Late", "Popup"}));
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    // Front is 100 wide and high around (640, 360), so its first corner, the lower left, is (590,
    // 310).
    EXPECT_EQ(Vec2(items[1].corners[0]), Vec2(590, 310));
    // A press tints the button's own graphic.
    UiDriver::pressAt(fromCentre({150, 150}));
    // The point pressed just above is inside Back, which reaches 200 from the centre, but outside
    // Front, which reaches 50.
    frames(1);
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    items = UiTree::drawList();
    EXPECT_FLOAT_EQ(items[0].color.r, b->colors().pressedColor.r);
    // The tint stays on the button's graphic; the child keeps its full red.
    EXPECT_FLOAT_EQ(items[1].color.r, 1);
}

TEST_F(DrawTest, CrossFadeAlphaRunsOnScaledOrRealTime) {
    auto* flash = panel("Pain", {0, 0}, {1280, 720})->addComponent<RawImage>();
    flash->crossFadeAlpha(0, 0.5f, false);
    // Fifteen of the thirty frames the fade takes, so alpha is halfway from 1 to 0.
    frames(15);  // 0.25 s
    EXPECT_NEAR(flash->fadeAlpha(), 0.5f, 1e-3);
    Time::setTimeScale(0, "test");
    frames(30);
    EXPECT_NEAR(flash->fadeAlpha(), 0.5f, 1e-3);  // paused with the game
    flash->crossFadeAlpha(1, 0.5f, true);
    frames(30);
    EXPECT_FLOAT_EQ(flash->fadeAlpha(), 1);
    EXPECT_FLOAT_EQ(flash->drawColor().a, 1);
}

TEST_F(DrawTest, OpenDropdownAndHeldPointersSurviveTeardown) {
    GameObject* go = panel("Choice", {0, 0}, {200, 40});
    auto* d = go->addComponent<Dropdown>();
    d->addOptions({"A", "B"});
    d->show();
    // Never released, so the pointer still refers to these objects when they are destroyed.
    UiDriver::pressAt(*UiDriver::screenPointOf("Canvas/Choice"));  // on the open list's blocker
    frames(1);
    destroyImmediate(canvasObject);
    frames(2);
    Engine::reset();
    frames(2);
    // Reaching this line is the result: the frames after each teardown ran through.
    SUCCEED();
}

}  // namespace
