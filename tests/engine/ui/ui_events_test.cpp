/*
 * Sends fingers and a mouse through the event system and checks which object gets which pointer
 * event, in what order and where. Recorder components write what they receive to a shared list,
 * which the fixture empties in SetUp, and the tests compare that list whole or filtered by kind.
 * Later tests put real controls on a panel and check that the driver refuses taps a finger could
 * not make. Driver actions are queued and take effect as frames run, so expectations come after
 * running frames or waiting until idle.
 */
#include "UiTestKit.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Writes every pointer event it gets as "<object> <event> x,y".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Positions are cut to whole pixels to keep the expected strings exact and short.
    void note(const char* what, const PointerEventData& e) {
        events.push_back(name() + " " + what + " " + std::to_string(int(e.position.x)) + "," +
                         std::to_string(int(e.position.y)));
    }
    void onPointerDown(PointerEventData& e) override { note("down", e); }
    void onPointerUp(PointerEventData& e) override { note("up", e); }
    void onPointerClick(PointerEventData& e) override { note("click", e); }
    void onPointerEnter(PointerEventData& e) override { note("enter", e); }
    void onPointerExit(PointerEventData& e) override { note("exit", e); }
    void onBeginDrag(PointerEventData& e) override { note("begin", e); }
    void onDrag(PointerEventData& e) override { note("drag", e); }
    void onEndDrag(PointerEventData& e) override { note("end", e); }
};

class EventsTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        events.clear();
    }
    Recorder* recorder(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        return panel(name, pos, size, parent)->addComponent<Recorder>();
    }
    // Only the events of one kind, in order.
    static std::vector<std::string> only(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : events) {
            // The spaces on both sides tie the match to the event word, so "up" is not found
            // inside an object's name.
            if (e.find(" " + kind + " ") != std::string::npos) out.push_back(e);
        }
        return out;
    }
};

TEST_F(EventsTest, DragReportsBeginDragAndEndWithPositions) {
    recorder("Pad", {0, 0}, {400, 400});
    // Each step of the drag is about 22 pixels long, so the first one already passes the threshold
    // of 10. Begin and the first drag therefore come in the same frame and at the same position.
    EventSystem::setDragThreshold(10);
    UiDriver::dragAt({640, 360}, {700, 330}, 3);  // 20, -10 per frame
    UiDriver::runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "Pad enter 640,360", "Pad down 640,360", "Pad begin 660,350",
                          "Pad drag 660,350",  // past the threshold
                          "Pad drag 680,340", "Pad drag 700,330", "Pad up 700,330",
                          "Pad end 700,330", "Pad exit 700,330"}));  // a drag is no click
}

TEST_F(EventsTest, ShortMovesStayUnderTheThreshold) {
    recorder("Pad", {0, 0}, {400, 400});
    // Six pixels in all, two per frame: too short to begin a drag, so the release still counts as
    // a click.
    UiDriver::dragAt({640, 360}, {646, 360}, 3);
    UiDriver::runUntilIdle();
    EXPECT_TRUE(only("begin").empty());
    EXPECT_EQ(only("click").size(), 1u);
}

TEST_F(EventsTest, TopmostElementGetsTheClick) {
    struct Case {
        const char* what;
        std::function<void(EventsTest&)> build;
        // Name of the object that should get the click; empty when none should.
        std::string clicked;
    };
    const std::vector<Case> cases = {
        {"later sibling over earlier",
         [](EventsTest& t) {
             t.recorder("Under", {0, 0}, {200, 200});
             t.recorder("Over", {50, 0}, {200, 200});
         },
         "Over"},
        {"child over parent",
         [](EventsTest& t) {
             auto* parent = t.recorder("Parent", {0, 0}, {300, 300});
             t.recorder("Child", {0, 0}, {50, 50}, parent->gameObject());
         },
         "Child"},
        {"moved to first sibling goes under",
         [](EventsTest& t) {
             t.recorder("A", {0, 0}, {200, 200});
             // As first sibling B is drawn before A, so A ends up on top although it was made
             // first.
             t.recorder("B", {0, 0}, {200, 200})->transform()->setAsFirstSibling();
         },
         "A"},
        {"higher sorting order wins over hierarchy",
         [](EventsTest& t) {
             GameObject* top = GameObject::create("Top");
             // OnCanvas is created later, but its canvas has the lower order and loses the hit.
             top->addComponent<Canvas>()->setSortingOrder(5);
             t.recorder("OnTop", {0, 0}, {100, 100}, top);
             t.recorder("OnCanvas", {0, 0}, {100, 100});
         },
         "OnTop"},
        {"a graphic that lets rays through is skipped",
         [](EventsTest& t) {
             t.recorder("Under", {0, 0}, {200, 200});
             t.panel("Label", {0, 0}, {200, 200})->getComponent<Image>()->setRaycastTarget(false);
         },
         "Under"},
        {"an image without a handler still blocks",
         [](EventsTest& t) {
             t.recorder("Under", {0, 0}, {200, 200});
             // The image takes the hit and has nobody to pass it to. Under is its sibling and not
             // its parent, so the click does not fall through to it.
             t.panel("Cover", {0, 0}, {200, 200});
         },
         ""},
    };
    for (const Case& c : cases) {
        // Gives each case an empty world and an empty event list; build then adds its objects to
        // the new canvas.
        SetUp();
        c.build(*this);
        UiDriver::clickAt(fromCentre({0, 0}));
        UiDriver::runUntilIdle();
        auto clicks = only("click");
        // A line reads like "Over click 640,360", so the text before the first space is the name.
        // This works as long as the names in the table have no spaces.
        std::string who = clicks.empty() ? "" : clicks[0].substr(0, clicks[0].find(' '));
        EXPECT_EQ(who, c.clicked) << c.what;
        // The click goes to one object: with a child over its parent, the parent must not get one
        // as well.
        EXPECT_LE(clicks.size(), 1u) << c.what;
    }
}

TEST_F(EventsTest, ReleaseElsewhereIsNoClick) {
    recorder("A", {-200, 0}, {100, 100});
    recorder("B", {200, 0}, {100, 100});
    UiDriver::pressAt(fromCentre({-200, 0}));
    UiDriver::moveTo(fromCentre({200, 0}));
    UiDriver::release();
    UiDriver::runUntilIdle();
    EXPECT_TRUE(only("click").empty());
    EXPECT_EQ(only("up"), std::vector<std::string>{"A up 840,360"});  // up goes to the pressed one
    // Hovering follows the finger even while A holds the press: one enter for A and one for B.
    EXPECT_EQ(only("enter").size(), 2u);
}

TEST_F(EventsTest, EnterAndExitFollowTheHierarchy) {
    auto* outer = recorder("Outer", {0, 0}, {400, 400});
    recorder("Inner", {0, 0}, {100, 100}, outer->gameObject());
    // At 150 the finger is on Outer, which reaches 200, but not on Inner, which reaches 50. The
    // moves then go into Inner, back out, and at 500 off both.
    UiDriver::pressAt(fromCentre({150, 0}));
    UiDriver::moveTo(fromCentre({0, 0}));
    UiDriver::moveTo(fromCentre({150, 0}));
    UiDriver::moveTo(fromCentre({500, 0}));
    UiDriver::release();
    UiDriver::runUntilIdle();
    std::vector<std::string> seen;
    for (auto& e : events) {
        if (e.find("enter") != std::string::npos || e.find("exit") != std::string::npos) {
            // Cuts off the position after the last space and leaves "Outer enter".
            seen.push_back(e.substr(0, e.rfind(' ')));
        }
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Outer enter", "Inner enter", "Inner exit", "Outer exit"}));
}

TEST_F(EventsTest, MouseHoversAndClicksWhenNoFingerIsDown) {
    recorder("Target", {0, 0}, {100, 100});
    Input::setMousePosition(fromCentre({10, 10}));
    frames();
    EXPECT_EQ(events, std::vector<std::string>{"Target enter 650,370"});
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());
    // Pressed and let go with no frame between, so a click shorter than a frame must not be lost.
    Input::setMouseButtonDown(0);
    Input::setMouseButtonUp(0);
    frames(2);
    EXPECT_EQ(only("click"), std::vector<std::string>{"Target click 650,370"});
    Input::setMousePosition(fromCentre({300, 0}));
    frames();
    EXPECT_EQ(events.back(), "Target exit 940,360");
    EXPECT_FALSE(EventSystem::isPointerOverGameObject());
}

TEST_F(EventsTest, TwoFingersAreTwoPointers) {
    recorder("Left", {-300, 0}, {100, 100});
    recorder("Right", {300, 0}, {100, 100});
    UiDriver::pressAt(fromCentre({-300, 0}), 0);
    UiDriver::pressAt(fromCentre({300, 0}), 1);
    frames();
    EXPECT_EQ(only("down").size(), 2u);
    // The second finger is lifted while the first still holds, so the click must go to Right
    // alone. Left gets its own click when finger 0 is released.
    UiDriver::release(1);
    UiDriver::runUntilIdle();
    EXPECT_EQ(only("click"), std::vector<std::string>{"Right click 940,360"});
    UiDriver::release(0);
    UiDriver::runUntilIdle();
    EXPECT_EQ(only("click").size(), 2u);
}

TEST_F(EventsTest, HandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    class Bad : public Behaviour, public IPointerDownHandler {
    public:
        void onPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    GameObject* go = panel("Bad", {0, 0}, {100, 100});
    // Added before the recorder on the same object. The recorder's click then shows that the
    // exception ended neither the event's handling nor the frame.
    go->addComponent<Bad>();
    go->addComponent<Recorder>();
    UiDriver::clickAt(fromCentre({0, 0}));
    UiDriver::runUntilIdle();
    EXPECT_EQ(only("click").size(), 1u);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("boom"), std::string::npos);
}

}  // namespace

namespace {

// A slider laid on a tappable panel (a briefing that starts play when tapped): the finger's
// press, drag and release on the slider stay with the slider.
TEST_F(EventsTest, AControlOnATappablePanelKeepsItsPressAndRelease) {
    struct Case {
        const char* what;
        std::function<void()> work;
        bool panelClicked;
        // The track spans -100 to 100, so a finger at x gives (x + 100) / 200: -50 gives 0.25 and
        // 60 gives 0.8. Cases that leave the slider alone expect the starting 0.5.
        float sliderValue;
    };
    const std::vector<Case> cases = {
        {"tap on the slider",
         [] {
             UiDriver::clickAt(fromCentre({-50, -100}));
         },
         false, 0.25f},
        {"drag along the slider",
         [] {
             UiDriver::dragAt(fromCentre({-80, -100}), fromCentre({60, -100}), 6);
         },
         false, 0.8f},
        {"press on the slider, release on the panel",
         [] {
             UiDriver::pressAt(fromCentre({0, -100}));
             // The finger leaves the slider straight upward, so x and the value stay the same. The
             // press belongs to the slider, so letting go over the panel is no click for the
             // panel.
             UiDriver::moveTo(fromCentre({0, 100}));
             UiDriver::release();
         },
         false, 0.5f},
        {"tap on the panel",
         [] {
             UiDriver::clickAt(fromCentre({0, 100}));
         },
         true, 0.5f},
        {"a wobbly tap on the panel",
         [] {
             // The finger travels about 36 pixels, yet this is still a click, because the panel
             // has a button and nothing that takes a drag.
             UiDriver::dragAt(fromCentre({0, 100}), fromCentre({30, 120}), 3);
         },
         true, 0.5f},
    };
    for (const Case& c : cases) {
        SetUp();
        int clicks = 0;
        Button* whole = button("Panel", {0, 0}, {800, 500});
        whole->onClick().addListener([&] { ++clicks; });
        GameObject* track = panel("Slider", {0, -100}, {200, 20}, whole->gameObject());
        Slider* slider = track->addComponent<Slider>();
        // A middle value set silently, so a case that moves the slider to either side shows up in
        // the final check.
        slider->setValueWithoutNotify(0.5f);
        c.work();
        UiDriver::runUntilIdle();
        EXPECT_EQ(clicks > 0, c.panelClicked) << c.what;
        // Together with the line above: a tap on the panel clicks it exactly once, not once per
        // object under the finger.
        EXPECT_LE(clicks, 1) << c.what;
        EXPECT_NEAR(slider->value(), c.sliderValue, 0.01f) << c.what;
    }
}

// What a finger cannot reach is refused with the reason, so the test asking for it fails there.
TEST_F(EventsTest, DriverTapsOnlyWhatAFingerCanReach) {
    struct Case {
        const char* what;
        std::function<void(EventsTest&)> build;
        std::string path;
        std::string why;  // empty: reachable
    };
    const std::vector<Case> cases = {
        {"a button",
         [](EventsTest& t) {
             t.button("Ok", {0, 0}, {100, 50});
         },
         "Canvas/Ok", ""},
        {"a button through its own label",
         [](EventsTest& t) {
             // The label lies on top and takes the hit, but the tap passes up to its button, so
             // the button counts as reachable.
             t.panel("Label", {0, 0}, {80, 30}, t.button("Ok", {0, 0}, {100, 50})->gameObject());
         },
         "Canvas/Ok", ""},
        {"the label of a button",
         [](EventsTest& t) {
             // The other way round: asking for the label is fine too, since a tap on it ends at
             // the button.
             t.panel("Label", {0, 0}, {80, 30}, t.button("Ok", {0, 0}, {100, 50})->gameObject());
         },
         "Canvas/Ok/Label", ""},
        {"no such object", [](EventsTest&) {}, "Canvas/Nope", "is no object"},
        {"under an inactive panel",
         [](EventsTest& t) {
             GameObject* p = t.box("Dialog", {0, 0}, {300, 300});
             t.button("Ok", {0, 0}, {100, 50}, p);
             // The button itself is active; the reason must name the ancestor that hides it.
             p->setActive(false);
         },
         "Canvas/Dialog/Ok", "is hidden: \"Canvas/Dialog\" is inactive"},
        {"off the screen",
         [](EventsTest& t) {
             // The centre is at 640 + 900 = 1540, past the screen's width of 1280.
             t.button("Ok", {900, 0}, {100, 50});
         },
         "Canvas/Ok", "is off screen: its centre (1540, 360)"},
        {"under a later panel",
         [](EventsTest& t) {
             t.button("Ok", {0, 0}, {100, 50});
             t.panel("Cover", {0, 0}, {400, 400});
         },
         "Canvas/Ok", "is covered by \"Canvas/Cover\" at (640, 360)"},
        {"under another button's label",
         [](EventsTest& t) {
             t.button("Ok", {0, 0}, {100, 50});
             // The topmost image is the label, but the tap ends at its button, so the reason also
             // names Other as the one that would get it.
             t.panel("Label", {0, 0}, {80, 30}, t.button("Other", {0, 0}, {100, 50})->gameObject());
         },
         "Canvas/Ok", "(the tap goes to \"Canvas/Other\")"},
        {"a panel whose middle is a slider",
         [](EventsTest& t) {
             Button* b = t.button("Briefing", {0, 0}, {800, 500});
             // The tap aims at the panel's centre, where the slider sits. Unlike a label, a slider
             // keeps the press for itself, so being the panel's child does not help.
             t.panel("Slider", {0, 0}, {200, 20}, b->gameObject())->addComponent<Slider>();
         },
         "Canvas/Briefing", "is covered by \"Canvas/Briefing/Slider\""},
        {"faded out",
         [](EventsTest& t) {
             t.button("Ok", {0, 0}, {100, 50})
                 ->gameObject()
                 ->addComponent<CanvasGroup>()
                 ->setAlpha(0);
         },
         "Canvas/Ok", "faded out"},
        {"a picture that answers no finger",
         [](EventsTest& t) {
             // Nothing covers the picture, but neither it nor a parent handles a tap, so a tap
             // there would do nothing.
             t.panel("Picture", {0, 0}, {100, 50});
         },
         "Canvas/Picture", "takes no tap"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.build(*this);
        const UiDriver::Reach r = UiDriver::reach(c.path);
        EXPECT_EQ(r.ok, c.why.empty()) << c.what << ": " << r.why;
        EXPECT_EQ(UiDriver::isClickable(c.path), c.why.empty()) << c.what;
        if (c.why.empty()) {
            EXPECT_TRUE(UiDriver::click(c.path)) << c.what;
            // The rest of the loop is for refused paths.
            continue;
        }
        EXPECT_NE(r.why.find(c.why), std::string::npos) << c.what << ": " << r.why;
        // The click must throw and give the same reason as reach(). If it returns instead, the
        // next line records the failure.
        try {
            UiDriver::click(c.path);
            ADD_FAILURE() << c.what << ": the tap was taken";
        } catch (const UiDriver::Refused& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        // The refusal must come before anything is queued, or half a tap would run in later
        // frames.
        EXPECT_TRUE(UiDriver::idle()) << c.what << ": a refused tap queues nothing";
    }
    // Bare points are checked against the 1280 x 720 screen as well: x = -5 is off the left edge,
    // and the drag below starts on the screen but ends at y = 800.
    EXPECT_THROW(UiDriver::clickAt({-5, 100}), UiDriver::Refused);
    EXPECT_THROW(UiDriver::dragAt({640, 360}, {640, 800}), UiDriver::Refused);
}

}  // namespace
