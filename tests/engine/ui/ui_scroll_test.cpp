// A list longer than its window: it moves with a drag and the wheel, never past its ends, a
// drag is no tap on the row under the finger, and rows outside the window are neither drawn
// nor hit.
#include <string>

#include "UiTestKit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

class ScrollTest : public UiTest {
public:
    // A 400 x 300 window at the screen centre over ten rows of 100 (a button each), top first.
    void SetUp() override {
        UiTest::SetUp();
        view = panel("View", {0, 0}, {400, 300});
        scroll = view->addComponent<ScrollView>();
        GameObject* rows = box("Rows", {0, 0}, {400, 300}, view);
        auto* rt = rows->getComponent<RectTransform>();
        rt->setAnchors({0.5f, 1}, {0.5f, 1});
        rt->setPivot({0.5f, 1});
        content = rt;
        for (int i = 0; i < 10; ++i) {
            Button* b =
                button("Row" + std::to_string(i), {0, -50.f - 100.f * float(i)}, {380, 90}, rows);
            auto* r = b->getComponent<RectTransform>();
            r->setAnchors({0.5f, 1}, {0.5f, 1});
            b->onClick().addListener([this, i] { clicked += std::to_string(i); });
        }
        frames();
    }
    float top() { return content->anchoredPosition().y; }
    std::string row(int i) { return "Canvas/View/Rows/Row" + std::to_string(i); }

    GameObject* view = nullptr;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::string clicked;
};

TEST_F(ScrollTest, DragAndWheelMoveTheListWithinItsEnds) {
    const struct {
        const char* what;
        float dragUp;  // screen pixels a drag, 0: none
        int drags;
        float notches;  // wheel, 0: none
        float expect;   // the content's top, canvas units
    } cases[] = {
        {"a drag up shows later rows", 250, 1, 0, 250},
        {"a drag down at the start stays", -200, 1, 0, 0},
        {"two drags add up", 300, 2, 0, 600},
        {"long drags stop where the last row shows whole", 340, 3, 0, 695},
        {"the wheel towards the player shows later rows", 0, 0, -2, 120},
        {"the wheel away at the start stays", 0, 0, 3, 0},
        {"many notches stop at the end", 0, 0, -40, 695},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int i = 0; i < c.drags; ++i) {
            ASSERT_TRUE(UiDriver::drag("Canvas/View", {0, c.dragUp}, 10));
            UiDriver::runUntilIdle();
        }
        if (c.notches != 0) {
            ASSERT_TRUE(UiDriver::scroll("Canvas/View", c.notches));
        }
        UiDriver::runUntilIdle();
        frames(2);
        EXPECT_NEAR(top(), c.expect, 0.5f);
        EXPECT_EQ(clicked, "") << "a drag or the wheel tapped a row";
    }
}

TEST_F(ScrollTest, ADragThatStartsOnARowMovesTheListAndIsNoTap) {
    UiDriver::dragAt(fromCentre({0, 100}), fromCentre({0, 250}), 6);
    UiDriver::runUntilIdle();
    EXPECT_NEAR(top(), 150, 0.5f);
    EXPECT_EQ(clicked, "");
    ASSERT_TRUE(UiDriver::click(row(2)));  // now at the window's top
    UiDriver::runUntilIdle();
    EXPECT_EQ(clicked, "2");
}

TEST_F(ScrollTest, RowsOutsideTheWindowAreNeitherDrawnNorHit) {
    // Row 3 lies below the window: its centre is on the screen but the list hides it.
    auto reach = UiDriver::reach(row(3));
    EXPECT_FALSE(reach.ok);
    EXPECT_NE(reach.why.find("scrolled out of \"Canvas/View\""), std::string::npos) << reach.why;
    EXPECT_THROW(UiDriver::click(row(3)), UiDriver::Refused);
    auto p = UiDriver::screenPointOf(row(3));
    ASSERT_TRUE(p);
    UiDriver::clickAt(*p);  // a finger there presses the page, not the hidden row
    UiDriver::runUntilIdle();
    EXPECT_EQ(clicked, "");
    for (const UiTree::DrawItem& item : UiTree::drawList()) {
        if (item.graphic->gameObject()->name() == "View") {
            EXPECT_FALSE(item.clip) << "the window itself is not cut";
        } else if (item.graphic->gameObject()->name().rfind("Row", 0) == 0) {
            ASSERT_TRUE(item.clip);
            EXPECT_EQ(*item.clip, Rect::fromMinMax({440, 210}, {840, 510}));
        }
    }
    // Scrolled into the window, it takes the tap.
    UiDriver::scroll("Canvas/View", -5);
    UiDriver::runUntilIdle();
    ASSERT_TRUE(UiDriver::click(row(3)));
    UiDriver::runUntilIdle();
    EXPECT_EQ(clicked, "3");
}

TEST_F(ScrollTest, AListThatFitsStaysAndAShortenedListClosesItsGap) {
    scroll->scrollBy({0, 700});
    EXPECT_NEAR(top(), 695, 0.5f);
    for (int i = 3; i < 10; ++i) destroyImmediate(GameObject::find(row(i)));
    frames();  // three rows fit: the list goes back to its start and stays there
    EXPECT_NEAR(top(), 0, 0.5f);
    EXPECT_EQ(scroll->overflow(), Vec2(0));
    UiDriver::scroll("Canvas/View", -3);
    UiDriver::runUntilIdle();
    EXPECT_NEAR(top(), 0, 0.5f);
}

TEST_F(ScrollTest, TheFingerMovesTheListByItsOwnDistanceOnAScaledCanvas) {
    canvas->setScaleMode(ScaleMode::ScaleWithScreenSize);  // 1920 x 1080: 1.5 pixels a unit
    Screen::setSize(1920, 1080);
    frames();
    UiDriver::dragAt({960, 540}, {960, 840}, 10);  // 300 pixels
    UiDriver::runUntilIdle();
    EXPECT_NEAR(top(), 200, 0.5f);
}

}  // namespace
