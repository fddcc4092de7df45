/*
 * Drives AimControllerCanvas by calling its drag handlers directly, with no pointer device. One
 * PointerEventData is reused, and moving its position between calls plays the part of the pointer.
 * A panel under a Canvas gets the full begin, drag and end sequence, while an object without a
 * Canvas shows that a drag cannot begin.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/player/AimControllerCanvas.h"

// The angles follow the drag's distance from where it began; the label shows the pointer.
TEST(AimControllerCanvasTest, DragTurnsFromItsStartAndShowsThePointer) {
    engine::Engine::reset();
    engine::UiModule::install();
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::create("AimPanel");
    panel->transform()->setParent(canvas->transform(), false);
    panel->addComponent<engine::RectTransform>()->setSizeDelta({1280, 720});
    auto* aim = panel->addComponent<AimControllerCanvas>();
    aim->PointerPosInfo = engine::GameObject::create("Info")->addComponent<engine::Text>();
    aim->sensitivity = 10;
    // A frame of 0.02 s comes first, because the expected angles below are scaled by that frame
    // time.
    engine::Engine::get().frame(0.02f);

    engine::PointerEventData e;
    e.position = {600, 300};
    aim->onBeginDrag(e);
    EXPECT_EQ(aim->TouchPlane.get(), panel->getComponent<engine::RectTransform>());
    e.position = {610, 305};
    aim->onDrag(e);
    // The pointer moved (10, 5) from the start, so sensitivity 10 gives 10 * 10 * 0.02 = 2 and 10
    // * 5 * 0.02 = 1.
    EXPECT_FLOAT_EQ(aim->rotationX, 10 * 10 * 0.02f);
    EXPECT_FLOAT_EQ(aim->rotationY, 10 * 5 * 0.02f);
    e.position = {620, 305};
    aim->onDrag(e);  // the anchor stays at the start
    // Angles add up over calls: the offset is now 20 from the start, not 10 from the last call, so
    // 2 + 4 = 6.
    EXPECT_FLOAT_EQ(aim->rotationX, 2 + 20 * 10 * 0.02f);
    EXPECT_EQ(aim->PointerPosInfo->text(), "X: 620\nY: 305");
    EXPECT_EQ(aim->DragPosition, engine::Vec2(620, 305));
    aim->onEndDrag(e);
    EXPECT_EQ(aim->controllerPositionTemp, engine::Vec2(620, 305));
}

TEST(AimControllerCanvasTest, NoCanvasNoDrag) {
    engine::Engine::reset();
    auto* aim = engine::GameObject::create("Loose")->addComponent<AimControllerCanvas>();
    engine::PointerEventData e;
    e.position = {5, 5};
    aim->onBeginDrag(e);
    // Without a Canvas above it the plane stays unset, and the pointer position {5, 5} is not
    // stored either.
    EXPECT_FALSE(aim->TouchPlane);
    EXPECT_EQ(aim->controllerPositionTemp, engine::Vec2(0, 0));
}
