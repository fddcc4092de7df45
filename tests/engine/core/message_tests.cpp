// Messages by name: who receives them, in which order, and how one or no argument is matched.
#include <sstream>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// A stream writes 5.f as "5", where std::to_string would give "5.000000"; the expected lines rely
// on the short form.
std::string fmt(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// Receives "Hit" and lets each test add its own reaction. The line is noted before the handler
// runs, so it is in the journal even if the handler throws or destroys the component.
struct MsgA : Behaviour {
    static void bind(ClassInfo<MsgA>& c) { c.method("Hit", &MsgA::hit); }
    std::function<void()> onHit;
    void hit() {
        note(name() + ".A");
        if (auto f = onHit) f();  // a copy: the handler may destroy this component
    }
};
// Binds nothing, so it can stand on an object without ever being a receiver.
struct MsgSilent : Behaviour {};
struct MsgC : Behaviour {
    static void bind(ClassInfo<MsgC>& c) { c.method("Hit", &MsgC::hit); }
    void hit() { note(name() + ".C"); }
};

// Binds one name twice, without and with an argument, so a send has to choose between the two by
// whether it carries a value.
struct MsgBoth : Behaviour {
    static void bind(ClassInfo<MsgBoth>& c) {
        c.method("Damage", &MsgBoth::damage).method("Damage", &MsgBoth::damageBy);
    }
    void damage() { note("Damage()"); }
    void damageBy(float v) { note("Damage(" + fmt(v) + ")"); }
};
// Has only one-argument methods, one for each parameter type, so each conversion and each refusal
// can be seen on its own.
struct MsgArgOnly : Behaviour {
    static void bind(ClassInfo<MsgArgOnly>& c) {
        c.method("Damage", &MsgArgOnly::damageBy)
            .method("Count", &MsgArgOnly::count)
            .method("Flag", &MsgArgOnly::flag)
            .method("Say", &MsgArgOnly::say)
            .method("Push", &MsgArgOnly::push)
            .method("Target", &MsgArgOnly::target);
    }
    void damageBy(float v) { note("Damage(" + fmt(v) + ")"); }
    void count(int n) { note("Count(" + std::to_string(n) + ")"); }
    void flag(bool b) { note(std::string("Flag(") + (b ? "1" : "0") + ")"); }
    void say(const std::string& s) { note("Say(" + s + ")"); }
    void push(Vec3 v) { note("Push(" + fmt(v.x) + "," + fmt(v.y) + "," + fmt(v.z) + ")"); }
    // An empty reference is written as "none", so the name is read only from a live object.
    void target(Ref<GameObject> g) { note("Target(" + (g ? g->name() : "none") + ")"); }
};
struct MsgNoArgOnly : Behaviour {
    static void bind(ClassInfo<MsgNoArgOnly>& c) { c.method("Damage", &MsgNoArgOnly::damage); }
    void damage() { note("Damage()"); }
};

enum class Kind { Both, ArgOnly, NoArgOnly };

struct ArgRow {
    const char* name;
    Kind kind;
    const char* method;
    std::function<Value()> arg;  // made late: an object argument needs a live world
    const char* expected;        // "" when the call is dropped
    int warnings;
};

// Numbers and bools convert among themselves: 2.7 becomes the int 2 by cutting the fraction, and
// true becomes 1. Strings and numbers do not convert into each other, nor does a number become a
// vector; those calls are dropped with one warning.
const ArgRow kArgs[] = {
    {"NoArgumentPicksNoArgumentBinding", Kind::Both, "Damage", [] { return Value{}; }, "Damage()",
     0},
    {"ArgumentPicksOneArgumentBinding", Kind::Both, "Damage", [] { return Value{5.f}; },
     "Damage(5)", 0},
    {"MissingArgumentIsTheDefault", Kind::ArgOnly, "Damage", [] { return Value{}; }, "Damage(0)",
     0},
    {"ExtraArgumentIsIgnored", Kind::NoArgOnly, "Damage", [] { return Value{5.f}; }, "Damage()", 0},
    {"IntConvertsToFloat", Kind::ArgOnly, "Damage", [] { return Value{3}; }, "Damage(3)", 0},
    {"BoolConvertsToFloat", Kind::ArgOnly, "Damage", [] { return Value{true}; }, "Damage(1)", 0},
    {"FloatConvertsToInt", Kind::ArgOnly, "Count", [] { return Value{2.7f}; }, "Count(2)", 0},
    {"IntConvertsToBool", Kind::ArgOnly, "Flag", [] { return Value{0}; }, "Flag(0)", 0},
    {"StringArgument", Kind::ArgOnly, "Say", [] { return Value{std::string("hi")}; }, "Say(hi)", 0},
    {"VectorArgument", Kind::ArgOnly, "Push", [] { return Value{Vec3(1, 2, 3)}; }, "Push(1,2,3)",
     0},
    {"ObjectArgument", Kind::ArgOnly, "Target",
     [] { return Value{Ref<GameObject>(GameObject::create("Crate"))}; }, "Target(Crate)", 0},
    {"StringToFloatIsDroppedAndLogged", Kind::ArgOnly, "Damage",
     [] { return Value{std::string("x")}; }, "", 1},
    {"NumberToStringIsDroppedAndLogged", Kind::ArgOnly, "Say", [] { return Value{3}; }, "", 1},
    {"NumberToVectorIsDroppedAndLogged", Kind::ArgOnly, "Push", [] { return Value{1.f}; }, "", 1},
};

// Joins the clean world of CoreTest with one table row per test.
class MessageArguments : public coretest::CoreTest, public ::testing::WithParamInterface<ArgRow> {};

TEST_P(MessageArguments, Resolve) {
    const ArgRow& row = GetParam();
    GameObject* go = GameObject::create("Target");
    switch (row.kind) {
        case Kind::Both:
            go->addComponent<MsgBoth>();
            break;
        case Kind::ArgOnly:
            go->addComponent<MsgArgOnly>();
            break;
        case Kind::NoArgOnly:
            go->addComponent<MsgNoArgOnly>();
            break;
    }
    // Starts after the components are added, so only lines logged from here on can count as the
    // row's warnings.
    coretest::LogCapture log;
    go->sendMessage(row.method, row.arg());
    auto lines = take();
    // An empty expected text means that no method may run at all, not that an empty line is noted.
    if (*row.expected)
        EXPECT_EQ(lines, std::vector<std::string>{row.expected});
    else
        EXPECT_TRUE(lines.empty());
    EXPECT_EQ(log.count(LogType::Warning), row.warnings);
}

// Uses the row's name as the test's name, so names in the table must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, MessageArguments, ::testing::ValuesIn(kArgs),
                         [](const auto& info) { return std::string(info.param.name); });

using Messages = coretest::CoreTest;

TEST_F(Messages, EveryBindingComponentInComponentOrder) {
    GameObject* go = GameObject::create("G");
    go->addComponent<MsgA>();
    auto* silent = go->addComponent<MsgSilent>();
    go->addComponent<MsgC>();
    go->addComponent<MsgA>();
    // Sending through a component addresses its whole object. The call succeeds although this
    // component binds nothing, and both MsgA components answer, each in its own place.
    EXPECT_TRUE(silent->sendMessage("Hit"));
    EXPECT_EQ(take(), (std::vector<std::string>{"G.A", "G.C", "G.A"}));
}

// Binds the names below elsewhere, as the game's classes do, so that sending them to an object
// without a receiver is the drop this is about and not a name nobody binds.
struct MsgPicker : Behaviour {
    // The method does nothing; only the three names it makes known matter.
    static void bind(ClassInfo<MsgPicker>& c) {
        c.method("pickAmmo", &MsgPicker::any)
            .method("melee", &MsgPicker::any)
            .method("throwstuff", &MsgPicker::any);
    }
    void any() {}
};

TEST_F(Messages, NoReceiverIsDroppedSilentlyUnlessOneIsRequired) {
    // No MsgPicker is ever added to an object, so the class has to be registered by hand for its
    // names to be bound.
    registerClass<MsgPicker>();
    coretest::LogCapture log;
    GameObject* go = GameObject::create("Knife");
    go->addComponent<MsgSilent>();
    // The result is false either way; the mode only decides whether the drop is logged.
    EXPECT_FALSE(go->sendMessage("pickAmmo", 5));
    EXPECT_TRUE(log.lines.empty());
    // Each of the three ways of sending logs one warning of its own, and the text names the
    // message and the object.
    EXPECT_FALSE(go->sendMessage("pickAmmo", 5, SendMode::RequireReceiver));
    EXPECT_FALSE(go->broadcastMessage("melee", {}, SendMode::RequireReceiver));
    EXPECT_FALSE(go->sendMessageUpwards("throwstuff", {}, SendMode::RequireReceiver));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.contains("pickAmmo"));
    EXPECT_TRUE(log.contains("Knife"));
    EXPECT_EQ(log.count(LogType::Warning), 3);
}

// MsgA binds only "Hit", so a lifecycle callback cannot be reached by its name in either spelling.
TEST_F(Messages, LifecycleNamesAreNotCallableUnlessBound) {
    GameObject* go = GameObject::create("G");
    go->addComponent<MsgA>();
    EXPECT_FALSE(go->sendMessage("awake"));
    EXPECT_FALSE(go->sendMessage("Awake"));
}

TEST_F(Messages, InactiveObjectsGetNothingDisabledBehavioursDo) {
    GameObject* parent = GameObject::create("P");
    GameObject* go = GameObject::create("G");
    go->transform()->setParent(parent->transform());
    auto* a = go->addComponent<MsgA>();
    go->addComponent<MsgC>();
    // Only the parent is turned off here, which is enough to cut off the child; below, the child
    // is turned off itself.
    parent->setActive(false);
    EXPECT_FALSE(go->sendMessage("Hit"));
    parent->setActive(true);
    go->setActive(false);
    EXPECT_FALSE(go->sendMessage("Hit"));
    EXPECT_TRUE(take().empty());
    go->setActive(true);
    // Disabling a behaviour does not take it out of message delivery, so both components still
    // answer in order.
    a->setEnabled(false);
    EXPECT_TRUE(go->sendMessage("Hit"));
    EXPECT_EQ(take(), (std::vector<std::string>{"G.A", "G.C"}));
}

// Root > [Child > Grand, Hidden (inactive)], and a sibling root.
struct MsgTree {
    GameObject* root = GameObject::create("Root");
    GameObject* child = GameObject::create("Child");
    GameObject* grand = GameObject::create("Grand");
    GameObject* hidden = GameObject::create("Hidden");
    GameObject* other = GameObject::create("Other");
    MsgTree() {
        child->transform()->setParent(root->transform());
        grand->transform()->setParent(child->transform());
        hidden->transform()->setParent(root->transform());
        // Hidden gets a receiver like the others, so when it stays silent the reason is its
        // inactive state and not a missing method.
        hidden->setActive(false);
        for (GameObject* g : {root, child, grand, hidden, other}) g->addComponent<MsgA>();
    }
};

TEST_F(Messages, BroadcastReachesTheActiveSubtreePreOrder) {
    MsgTree t;
    EXPECT_TRUE(t.root->broadcastMessage("Hit"));
    EXPECT_EQ(take(), (std::vector<std::string>{"Root.A", "Child.A", "Grand.A"}));
    // Starting further down leaves the ancestors out: Root gets nothing.
    EXPECT_TRUE(t.child->broadcastMessage("Hit"));
    EXPECT_EQ(take(), (std::vector<std::string>{"Child.A", "Grand.A"}));
}

TEST_F(Messages, UpwardsReachesTheObjectAndItsAncestors) {
    MsgTree t;
    EXPECT_TRUE(t.grand->sendMessageUpwards("Hit"));
    // The order runs from the object itself up to the root, the reverse of a broadcast along the
    // same branch.
    EXPECT_EQ(take(), (std::vector<std::string>{"Grand.A", "Child.A", "Root.A"}));
}

TEST_F(Messages, BroadcastToAllReachesEveryActiveObject) {
    MsgTree t;
    // Reaches both roots and all below them except Hidden: four of the five objects. The test
    // leaves the order open and checks only the number and that Hidden is not among them.
    Engine::get().broadcastToAll("Hit");
    auto lines = take();
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hidden.A"), 0);
}

TEST_F(Messages, ReceiverMayDestroyALaterReceiverOrThrow) {
    coretest::LogCapture log;
    GameObject* go = GameObject::create("G");
    auto* first = go->addComponent<MsgA>();
    auto* doomed = go->addComponent<MsgC>();
    auto* thrower = go->addComponent<MsgA>();
    go->addComponent<MsgC>();
    // The first receiver destroys the second while the message is under way, so the second must be
    // passed over and not called through a dead pointer.
    first->onHit = [doomed] { destroyImmediate(doomed); };
    // The throw is caught and logged as one exception, and delivery goes on to the last component.
    // The journal therefore reads A, A, C: the first, the thrower and the last.
    thrower->onHit = [] { throw std::runtime_error("bad hit"); };
    EXPECT_TRUE(go->sendMessage("Hit"));
    EXPECT_EQ(take(), (std::vector<std::string>{"G.A", "G.A", "G.C"}));
    EXPECT_EQ(log.count(LogType::Exception), 1);
    EXPECT_TRUE(log.contains("bad hit"));
}

TEST_F(Messages, ReceiverMayDestroyItsOwnObject) {
    GameObject* go = GameObject::create("G");
    auto* a = go->addComponent<MsgA>();
    go->addComponent<MsgC>();
    // The object goes away inside its own component's handler, so the MsgC after it must get
    // nothing.
    a->onHit = [go] { destroyImmediate(go); };
    // Taken before the send, because go itself dangles afterwards and only the reference can tell
    // that the object is gone.
    Ref<GameObject> ref(go);
    go->sendMessage("Hit");
    EXPECT_FALSE(ref);
    EXPECT_EQ(take(), std::vector<std::string>{"G.A"});
}

}  // namespace
