/*
 * Checks rectangle geometry against numbers worked out by hand: canvas scaling, anchors and
 * offsets, re-parenting, point conversion and a canvas placed in the world. None of the tests
 * calls frames(), so a layout value has to be right as soon as the setter before it returns.
 * Screen positions follow from the kit's 1280 x 720 screen, whose centre is 640,360.
 */
#include "UiTestKit.h"

#include "engine/ui/RectUtility.h"
#include "engine/ui/UiCamera.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, CanvasScalesWithItsReferenceResolution) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    canvas->setScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas->setReferenceResolution({1280, 720});
    GameObject* b = box("Badge", {100, 50}, {200, 100});
    // With a width ratio of 2 and a height ratio of 1, a match of 0 gives 2 and a match of 1 gives
    // 1. Halfway is the geometric mean, sqrt(2 * 1), about 1.414, not the plain average of 1.5.
    for (const Case& c : std::vector<Case>{{{1280, 720}, 0, 1},
                                           {{2560, 1440}, 0, 2},
                                           {{640, 360}, 1, 0.5f},
                                           {{2560, 720}, 0, 2},  // width decides
                                           {{2560, 720}, 1, 1},  // height decides
                                           {{2560, 720}, 0.5f, std::sqrt(2.f)}}) {
        Screen::setSize(int(c.screen.x), int(c.screen.y));
        canvas->setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
        // The canvas fills the screen in its own units, and a child keeps its canvas size.
        EXPECT_NEAR(canvas->rectTransform()->rect().width * c.scale, c.screen.x, 1e-3);
        Rect r = RectUtility::screenRect(b->getComponent<RectTransform>());
        EXPECT_NEAR(r.width, 200 * c.scale, 1e-3);
        // At scale 2 on a 2560 wide screen the centre is at 1280 + 100 * 2 = 1480: the offset
        // scales along with the size.
        EXPECT_NEAR(r.center().x, c.screen.x / 2 + 100 * c.scale, 1e-3);
        EXPECT_NEAR(r.center().y, c.screen.y / 2 + 50 * c.scale, 1e-3);
    }
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    GameObject* frame = box("Frame", {0, 0}, {400, 200});
    // Stretched over the frame, 10 in from every edge.
    GameObject* fill = box("Fill", {0, 0}, {0, 0}, frame);
    auto* rt = fill->getComponent<RectTransform>();
    // Comes before the offsets, which are measured from the anchors.
    rt->setAnchors(Vec2(0), Vec2(1));
    rt->setOffsetMin({10, 10});
    rt->setOffsetMax({-10, -10});
    EXPECT_EQ(rt->rect().size(), Vec2(380, 180));
    // The frame covers 440 to 840 by 260 to 460; 10 in from each edge gives 450 to 830 by 270 to
    // 450.
    EXPECT_EQ(RectUtility::screenRect(rt), Rect::fromMinMax({450, 270}, {830, 450}));
    // Top-right corner anchor, pivot at the top right: anchoredPosition is the corner's offset.
    GameObject* pin = box("Pin", {-5, -5}, {20, 20}, frame);
    auto* prt = pin->getComponent<RectTransform>();
    prt->setAnchors(Vec2(1), Vec2(1));
    prt->setPivot(Vec2(1));
    // Given again because it now runs from the new anchor to the new pivot. The frame's corner is
    // 840,460, so the box's corner lands on 835,455 and its opposite one on 815,435.
    prt->setAnchoredPosition({-5, -5});
    EXPECT_EQ(RectUtility::screenRect(prt), Rect::fromMinMax({815, 435}, {835, 455}));
    auto corners = prt->worldCorners();
    EXPECT_EQ(Vec2(corners[1]), Vec2(815, 455));  // upper-left
    // The frame grows: the stretched child follows, the pinned one stays at its corner.
    frame->getComponent<RectTransform>()->setSizeDelta({600, 200});
    // 600 less 10 on each side. The frame's right edge moves to 940, which puts the pinned corner
    // at 935.
    EXPECT_EQ(rt->rect().width, 580);
    EXPECT_EQ(RectUtility::screenRect(prt).max(), Vec2(935, 455));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* b = box("Icon", {10, 20}, {50, 50});
    auto* rt = b->getComponent<RectTransform>();
    EXPECT_EQ(Vec2(b->transform()->localPosition()), Vec2(10, 20));
    b->transform()->setPosition({700, 400, 0});  // screen pixels, scale 1
    // The offset from the screen centre: 700 - 640 and 400 - 360.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(60, 40));
    // Re-parenting keeps the place on screen.
    GameObject* other = box("Other", {-100, 0}, {300, 300});
    b->transform()->setParent(other->transform(), true);
    EXPECT_EQ(RectUtility::screenRect(rt).center(), Vec2(700, 400));
    // Other is centred on 540,360, so the same place on screen is now 160,40 from its parent.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(160, 40));
}

TEST_F(LayoutTest, ScreenAndLocalPointConversions) {
    GameObject* b = box("Pad", {100, 0}, {200, 100});
    b->transform()->setLocalScale({2, 2, 1});
    b->transform()->setLocalEulerAngles({0, 0, 90});
    auto* rt = b->getComponent<RectTransform>();
    Vec2 local;
    ASSERT_TRUE(
        RectUtility::screenPointToLocalPointInRectangle(rt, fromCentre({100, 20}), nullptr, local));
    EXPECT_NEAR(local.x, 10,
                1e-4);  // 20 up on screen is +x once turned 90 degrees, halved by scale
    EXPECT_NEAR(local.y, 0, 1e-4);
    // Turned by 90 degrees and doubled, the box stands 200 wide and 400 high on screen. 190 up is
    // within its half height of 200, while 310 is 210 right of its centre, past the half width of
    // 100.
    EXPECT_TRUE(RectUtility::rectangleContainsScreenPoint(rt, fromCentre({100, 190}), nullptr));
    EXPECT_FALSE(RectUtility::rectangleContainsScreenPoint(rt, fromCentre({310, 0}), nullptr));
    // Without a camera, world x and y are taken as screen pixels and z is dropped.
    EXPECT_EQ(RectUtility::worldToScreenPoint(nullptr, {3, 4, 5}), Vec2(3, 4));
}

// A camera looking down +z from z = -10, one pixel per unit at z = 0, centred on the screen.
class FlatCamera : public UiCamera {
public:
    Vec3 worldToScreenPoint(const Vec3& w) const override {
        // The z returned is the distance in front of the camera.
        return {w.x + 640, w.y + 360, w.z + 10};
    }
    void screenPointToRay(Vec2 s, Vec3& origin, Vec3& dir) const override {
        origin = {s.x - 640, s.y - 360, -10};
        // The rays are parallel, so depth does not shift x or y, and this undoes
        // worldToScreenPoint.
        dir = {0, 0, 1};
    }
};

TEST_F(LayoutTest, WorldSpaceCanvasIsPlacedByItsTransformAndSeenThroughItsCamera) {
    GameObject* enemy = GameObject::create("Enemy");
    enemy->transform()->setPosition({50, 0, 0});
    GameObject* barObject = GameObject::create("HealthBar");
    barObject->transform()->setParent(enemy->transform(), false);
    barObject->transform()->setLocalPosition({0, 2, 0});
    // Turns canvas units into world units: 200 x 20 becomes 2 x 0.2.
    barObject->transform()->setLocalScale(Vec3(0.01f));
    auto* bar = barObject->addComponent<Canvas>();
    bar->setRenderMode(RenderMode::WorldSpace);
    auto* brt = barObject->getComponent<RectTransform>();
    brt->setSizeDelta({200, 20});
    GameObject* fill = panel("Fill", {0, 0}, {0, 0}, barObject);
    auto* frt = fill->getComponent<RectTransform>();
    frt->setAnchors(Vec2(0), Vec2(1));
    auto corners = frt->worldCorners();
    // The bar is centred on 50,2 in the world, so it runs from 49 to 51 and its top is at 2.1.
    EXPECT_NEAR(corners[0].x, 49, 1e-4);
    EXPECT_NEAR(corners[2].x, 51, 1e-4);
    EXPECT_NEAR(corners[2].y, 2.1f, 1e-4);
    // No camera: not hit-testable. With one: found where it is seen.
    EXPECT_EQ(UiDriver::topmostAt({690, 362}), nullptr);
    bar->setWorldCamera(std::make_shared<FlatCamera>());
    EXPECT_EQ(UiDriver::topmostAt({690, 362}), fill);
    // The bar is seen from about 361.9 to 362.1 in height, so three pixels higher misses it.
    EXPECT_EQ(UiDriver::topmostAt({690, 365}), nullptr);
    EXPECT_EQ(UiDriver::screenPointOf(fill), Vec2(690, 362));
}

}  // namespace
