/*
 * Drives buttons, sliders, toggles, dropdowns and event triggers with simulated fingers and direct
 * setters, and checks which bound calls come out. The receivers' methods each write a line to one
 * shared list, so comparing that list shows a missing, extra or misordered call. The fixture
 * empties the list and makes a new target object in SetUp, and its helper builds bindings that
 * name a method on that target. Taps given to the driver are queued, so a test runs the driver
 * until it is idle before looking at the result; setters called directly report at once.
 */
#include "UiTestKit.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// One list for all receivers and listeners, so the order of calls across different objects can be
// compared too. SetUp empties it.
std::vector<std::string> calls;

// Methods bound by name, each writing what it got.
class Receiver : public Behaviour {
public:
    void Ping() { calls.push_back(name() + ".Ping"); }
    void Take(std::string s) { calls.push_back("Take " + s); }
    void TakeInt(int v) { calls.push_back("TakeInt " + std::to_string(v)); }
    // std::to_string writes a float with six decimals, so 1.5 is expected as "TakeFloat 1.500000".
    void TakeFloat(float v) { calls.push_back("TakeFloat " + std::to_string(v)); }
    void TakeBool(bool v) { calls.push_back(std::string("TakeBool ") + (v ? "true" : "false")); }
    // An empty reference is written as "none" instead of being followed.
    void TakeObject(Ref<GameObject> g) {
        calls.push_back("TakeObject " + (g ? g->name() : "none"));
    }
    // A binding finds its method by the strings registered here, so a new method must be added to
    // this chain before a test can bind it.
    static void bind(ClassInfo<Receiver>& c) {
        c.method("Ping", &Receiver::Ping)
            .method("Take", &Receiver::Take)
            .method("TakeInt", &Receiver::TakeInt)
            .method("TakeFloat", &Receiver::TakeFloat)
            .method("TakeBool", &Receiver::TakeBool)
            .method("TakeObject", &Receiver::TakeObject);
    }
};
// Has a Ping like Receiver's, so that a target carrying both makes the binding's component name
// matter. It writes a fixed prefix because name() would give the same object name for both.
class OtherReceiver : public Behaviour {
public:
    void Ping() { calls.push_back("Other.Ping"); }
    static void bind(ClassInfo<OtherReceiver>& c) { c.method("Ping", &OtherReceiver::Ping); }
};

class ControlsTest : public UiTest {
public:
    // The base runs first because it resets the engine; a target made before that would belong to
    // the old world. Table tests call this again for each case, which also replaces the target
    // pointer.
    void SetUp() override {
        UiTest::SetUp();
        calls.clear();
        target = GameObject::create("Manager");
        target->addComponent<Receiver>();
    }
    // With no arg, the event's own value is passed on, as the slider test relies on. With no
    // component, the method is looked up on the target without saying whose it is; "OtherReceiver"
    // picks that component's Ping.
    UiBinding binding(std::string method, Value arg = {}, std::string component = {}) {
        UiBinding b;
        b.target = Ref<GameObject>(target);
        b.method = std::move(method);
        b.arg.value = std::move(arg);
        b.component = std::move(component);
        return b;
    }
    GameObject* target = nullptr;
};

TEST_F(ControlsTest, ButtonBindingCallsTheBoundMethodWithItsArgument) {
    // Added after Receiver, so the binding that names no component has two Pings to choose from.
    // The expected "Manager.Ping" is the one of the component added first.
    target->addComponent<OtherReceiver>();
    GameObject* marker = GameObject::create("Marker");
    Button* b = button("Fire", {0, 0}, {100, 100});
    b->onClick().addBinding(binding("Take", std::string("FireDown")));
    b->onClick().addBinding(binding("TakeInt", 2));
    b->onClick().addBinding(binding("TakeFloat", 1.5f));
    b->onClick().addBinding(binding("TakeBool", true));
    b->onClick().addBinding(binding("TakeObject", Ref<GameObject>(marker)));
    b->onClick().addBinding(binding("Ping"));
    b->onClick().addBinding(binding("Ping", {}, "OtherReceiver"));
    // This binding and the next cannot be resolved. They stand before the listener, whose line at
    // the end of the list shows that a failed call does not stop the ones after it.
    b->onClick().addBinding(binding("NoSuchMethod"));
    b->onClick().addBinding(binding("Ping", {}, "Missing"));
    b->onClick().addListener([] { calls.push_back("listener"); });
    ASSERT_TRUE(UiDriver::click("Canvas/Fire"));
    UiDriver::runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"Take FireDown", "TakeInt 2", "TakeFloat 1.500000",
                                               "TakeBool true", "TakeObject Marker", "Manager.Ping",
                                               "Other.Ping", "listener"}));
    ASSERT_EQ(warnings.size(), 2u);  // the unknown method and the missing component
    EXPECT_NE(warnings[0].find("NoSuchMethod"), std::string::npos);
    EXPECT_NE(warnings[1].find("Missing"), std::string::npos);
}

TEST_F(ControlsTest, BindingToADestroyedTargetIsDropped) {
    Button* b = button("Fire", {0, 0}, {100, 100});
    b->onClick().addBinding(binding("Ping"));
    // Destroyed at once and not at the end of a frame, so the binding's reference is already dead
    // when press() runs on the next line.
    destroyImmediate(target);
    EXPECT_TRUE(b->press());  // the click happens; the call has nobody to go to
    EXPECT_TRUE(calls.empty());
    // The lost call is not silent: it leaves exactly one warning.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ControlsTest, NonInteractableButtonDoesNotClick) {
    struct Case {
        const char* what;
        std::function<void(Button*, GameObject*)> block;
    };
    const std::vector<Case> cases = {
        {"button not interactable", [](Button* b, GameObject*) { b->setInteractable(false); }},
        {"group not interactable",
         [](Button*, GameObject* p) { p->addComponent<CanvasGroup>()->setInteractable(false); }},
        {"group above a group that does not ignore it",
         [](Button*, GameObject* p) {
             p->addComponent<CanvasGroup>()->setInteractable(false);
             // The button is the panel's only child and block runs after it was made, so child(0)
             // finds it. Its own group keeps the default settings, so the lock on the panel above
             // still reaches the button.
             p->transform()->child(0)->gameObject()->addComponent<CanvasGroup>();
         }},
        {"button disabled", [](Button* b, GameObject*) { b->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Each case needs a new world: without it the blocks of earlier cases would stay, and
        // several objects would share the path "Canvas/Panel/Button".
        SetUp();
        GameObject* panelObject = box("Panel", {0, 0}, {400, 400});
        Button* b = button("Button", {0, 0}, {100, 100}, panelObject);
        b->onClick().addBinding(binding("Ping"));
        c.block(b, panelObject);
        UiDriver::clickAt(*UiDriver::screenPointOf("Canvas/Panel/Button"));  // where it is drawn
        UiDriver::runUntilIdle();
        EXPECT_TRUE(calls.empty()) << c.what;
        // All four ways of blocking must end in the same state, whether the block sits on the
        // button, on a group above it or on the component's enabled flag.
        EXPECT_EQ(b->currentState(), Selectable::State::Disabled) << c.what;
    }
    // A group that ignores its parents lets its children work again.
    SetUp();
    GameObject* panelObject = box("Panel", {0, 0}, {400, 400});
    panelObject->addComponent<CanvasGroup>()->setInteractable(false);
    Button* b = button("Button", {0, 0}, {100, 100}, panelObject);
    // The panel's group stays locked. The button's own group cuts the chain to it, and being
    // interactable by default it lets the click through.
    b->gameObject()->addComponent<CanvasGroup>()->setIgnoreParentGroups(true);
    b->onClick().addBinding(binding("Ping"));
    UiDriver::click("Canvas/Panel/Button");
    UiDriver::runUntilIdle();
    EXPECT_EQ(calls, std::vector<std::string>{"Manager.Ping"});
}

TEST_F(ControlsTest, GroupThatLetsRaysThroughPassesTheClickBelow) {
    Button* below = button("Below", {0, 0}, {300, 300});
    below->onClick().addBinding(binding("Take", std::string("below")));
    // A plain box without an image: it carries the group and cannot be hit itself, so the test
    // sees the group's effect on the child Above.
    GameObject* cover = box("Cover", {0, 0}, {300, 300});
    Button* above = button("Above", {0, 0}, {100, 100}, cover);
    above->onClick().addBinding(binding("Take", std::string("above")));
    auto* group = cover->addComponent<CanvasGroup>();
    group->setBlocksRaycasts(false);
    group->setAlpha(0.5f);
    // The centre lies inside both buttons and Above is drawn later, so without the group's setting
    // the click would go to Above.
    UiDriver::clickAt(fromCentre({0, 0}));
    UiDriver::runUntilIdle();
    EXPECT_EQ(calls, std::vector<std::string>{"Take below"});
    // The group's alpha reaches the child's graphic: 1 times 0.5.
    EXPECT_FLOAT_EQ(above->targetGraphic()->drawColor().a, 0.5f);
}

TEST_F(ControlsTest, SliderSetWithoutNotificationDoesNotFire) {
    GameObject* go = panel("Sensitivity", {0, 0}, {200, 20});
    Slider* s = go->addComponent<Slider>();
    s->setMinValue(0);
    s->setMaxValue(1);
    int fired = 0;
    // Starts outside the slider's range, so it cannot be mistaken for a value the event delivered.
    float last = -1;
    s->onValueChanged().addListener([&](float v) { ++fired, last = v; });
    s->onValueChanged().addBinding(binding("TakeFloat"));  // no argument: gets the value
    s->setValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    EXPECT_EQ(fired, 0);
    s->setValue(0.75f);  // no change, no event
    EXPECT_EQ(fired, 0);
    s->setValue(3);  // clamped
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(last, 1);
    // Of the three sets so far, one changed the value with notification. The binding gets the
    // clamped 1, not the 3 that was asked for.
    EXPECT_EQ(calls, std::vector<std::string>{"TakeFloat 1.000000"});
    // A press on the track sets the value at the finger.
    UiDriver::clickAt(fromCentre({-50, 0}));
    UiDriver::runUntilIdle();
    // The track is 200 wide around the centre, from -100 to 100, so a press at -50 gives (-50 +
    // 100) / 200 = 0.25.
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_EQ(fired, 2);
    s->setWholeNumbers(true);
    s->setMaxValue(10);
    // With whole numbers on and the range now 0 to 10, 3.4 is rounded to 3. The rounding applies
    // to the silent setter as well.
    s->setValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(s->value(), 3);
}

TEST_F(ControlsTest, SliderFillFollowsTheValue) {
    GameObject* go = box("Bar", {0, 0}, {200, 20});
    GameObject* area = box("Fill Area", {0, 0}, {200, 20}, go);
    // Made with size zero, so the width measured at the end can come only from the slider.
    GameObject* fill = panel("Fill", {0, 0}, {0, 0}, area);
    Slider* s = go->addComponent<Slider>();
    s->setFillRect(fill->getComponent<RectTransform>());
    s->setValueWithoutNotify(0.3f);
    // A value of 0.3 on an area 200 wide gives a fill of 60.
    EXPECT_NEAR(fill->getComponent<RectTransform>()->rect().width, 60, 1e-4);
}

TEST_F(ControlsTest, TogglesInAGroupTakeTurns) {
    auto* group = box("Tabs", {0, 0}, {600, 100})->addComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = panel("Tab" + std::to_string(i), {-200.f + 200 * i, 0}, {100, 100},
                               group->gameObject());
        Toggle* tog = go->addComponent<Toggle>();
        // Set before the toggle joins the group and before its binding exists, so the group starts
        // with exactly one toggle on and the list of calls starts empty.
        tog->setIsOnWithoutNotify(i == 0);
        tog->setGroup(group);
        tog->onValueChanged().addBinding(binding("TakeBool"));
        t.push_back(tog);
    }
    UiDriver::click("Canvas/Tabs/Tab2");
    UiDriver::runUntilIdle();
    // One tap gives two events in a fixed order: the toggle that was on reports false first, then
    // the tapped one reports true.
    EXPECT_EQ(calls, (std::vector<std::string>{"TakeBool false", "TakeBool true"}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    UiDriver::click("Canvas/Tabs/Tab2");  // the last one on stays on
    UiDriver::runUntilIdle();
    EXPECT_TRUE(t[2]->isOn());
    // With this set, the same tap that just left the toggle on now turns it off, and the group may
    // end with none on.
    group->setAllowSwitchOff(true);
    UiDriver::click("Canvas/Tabs/Tab2");
    UiDriver::runUntilIdle();
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ControlsTest, DropdownOpensAndPicksAnOption) {
    GameObject* go = panel("Language", {0, 100}, {200, 40});
    Text* caption = panel("Label", {0, 0}, {200, 40}, go)->addComponent<Text>();
    caption->setRaycastTarget(false);
    Dropdown* d = go->addComponent<Dropdown>();
    d->setCaptionText(caption);
    d->addOptions({"English", "Chinese", "French"});
    d->onValueChanged().addBinding(binding("TakeInt"));
    // This binding brings its own argument, which is passed in place of the chosen index. That is
    // why the list later holds "TakeObject Language" beside "TakeInt 2".
    d->onValueChanged().addBinding(binding("TakeObject", Ref<GameObject>(go)));
    EXPECT_EQ(caption->text(), "English");
    UiDriver::click("Canvas/Language");
    UiDriver::runUntilIdle();
    ASSERT_TRUE(d->isExpanded());
    // Items hang below the control, one item height each.
    auto at = UiDriver::screenPointOf("Canvas/Dropdown List/Item 2");
    ASSERT_TRUE(at);
    // The control's centre is at 360 + 100 = 460 and its lower edge at 440. Items are 30 high, so
    // the middle of item 2 lies two and a half items further down, at 365.
    EXPECT_NEAR(at->y, 360 + 100 - 20 - 30 * 2.5f, 1e-3);
    UiDriver::click("Canvas/Dropdown List/Item 2");
    UiDriver::runUntilIdle();
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text(), "French");
    EXPECT_EQ(calls, (std::vector<std::string>{"TakeInt 2", "TakeObject Language"}));
    EXPECT_EQ(GameObject::find("Canvas/Dropdown List"), nullptr);
    // A click beside an open list closes it and picks nothing.
    UiDriver::click("Canvas/Language");
    // Queued right behind the opening tap without waiting; the two run in order. The point is near
    // the lower left corner, away from both the control and its list.
    UiDriver::clickAt({50, 50});
    UiDriver::runUntilIdle();
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(calls.size(), 2u);
    // The last index is 2, so 7 becomes 2. No event follows, as with the other silent setters.
    d->setValueWithoutNotify(7);  // kept within the options
    EXPECT_EQ(d->value(), 2);
}

// Twelve options from a control high, low and in the middle of a 720-unit canvas: the list
// opens below when there is room, else above, never past the canvas, so a finger reaches
// its first and last option.
TEST_F(ControlsTest, ADropdownsListStaysOnTheCanvasWhereverTheControlIs) {
    // Twelve items of 30 need 360 units. At 250 the control's lower edge is at 590, so the list
    // fits below. At -250 only 90 are left below, but 590 above. At 0 each side has 340, so
    // neither holds the full list and it still has to stay on the canvas.
    const struct {
        float y;     // the control's centre above the canvas's centre
        bool below;  // the list opens under the control
    } cases[] = {{250, true}, {-250, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        GameObject* go = panel("Language", {0, c.y}, {200, 40});
        Dropdown* d = go->addComponent<Dropdown>();
        for (int i = 0; i < 12; ++i) d->addOptions({"Option " + std::to_string(i)});
        ASSERT_TRUE(UiDriver::click("Canvas/Language"));
        UiDriver::runUntilIdle();
        ASSERT_TRUE(d->isExpanded());
        // The first and last items are the two ends of the list, so if both are on the canvas,
        // those between them are too.
        for (int i : {0, 11}) {
            const std::string item = "Canvas/Dropdown List/Item " + std::to_string(i);
            auto r = UiDriver::reach(item);
            EXPECT_TRUE(r.ok) << r.why;
            for (const Vec3& corner :
                 GameObject::find(item)->getComponent<RectTransform>()->worldCorners()) {
                // Half a unit of slack allows for rounding at the canvas edge.
                EXPECT_GE(corner.y, -0.5f) << item;
                EXPECT_LE(corner.y, 720.5f) << item;
            }
        }
        auto first = UiDriver::screenPointOf("Canvas/Dropdown List/Item 0");
        auto control = UiDriver::screenPointOf("Canvas/Language");
        ASSERT_TRUE(first && control);
        // Screen y grows upward, so a smaller y means the first item is below the control.
        EXPECT_EQ(first->y < control->y, c.below);
        auto* label = GameObject::find("Canvas/Dropdown List/Item 3/Label")->getComponent<Text>();
        EXPECT_EQ(label->text(), "Option 3");
        EXPECT_GT(label->color().r, 0.9f) << "a light word on the dark list";
        ASSERT_TRUE(UiDriver::click("Canvas/Dropdown List/Item 11"));
        UiDriver::runUntilIdle();
        EXPECT_EQ(d->value(), 11);
        // The cases share one world here, so the control must be gone before the next one is made
        // at the same path. Hiding it acts at once, and the frames that follow let the destroy
        // finish.
        go->setActive(false);
        destroy(go);
        UiDriver::runUntilIdle();
    }
}

TEST_F(ControlsTest, EventTriggerActsOnPressAndReleaseSeparately) {
    GameObject* go = panel("FireButton", {0, 0}, {100, 100});
    auto* trigger = go->addComponent<EventTrigger>();
    trigger->pointerDown().addBinding(binding("Take", std::string("FireDown")));
    trigger->pointerUp().addBinding(binding("Take", std::string("FireUp")));
    UiDriver::press("Canvas/FireButton");
    // The finger stays down for three frames, which shows that the press is reported once and not
    // per frame.
    frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"Take FireDown"});
    // Controls locked while the finger is down: the release still reaches the game.
    canvasObject->addComponent<CanvasGroup>()->setInteractable(false);
    UiDriver::release();
    UiDriver::runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"Take FireDown", "Take FireUp"}));
    UiDriver::click("Canvas/FireButton");
    UiDriver::runUntilIdle();
    // Under the lock a fresh tap brings neither call. The release above got through because its
    // press had been accepted before the lock.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
