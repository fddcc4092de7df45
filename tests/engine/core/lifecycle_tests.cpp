// Lifecycle order: which callbacks run, in which order, across creation, activation, enabling
// and destruction. Each row is a script and the journal it must produce ("|" marks a frame).
#include <functional>
#include <sstream>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// Passes a label to a component while it is being constructed. addComponent may run awake before
// it returns, so setting the label afterwards would be too late for the first journal lines.
std::string& nextLabel() {
    static std::string l = "?";
    return l;
}

// Records the callbacks that are not frame entry points (so it is never in an update list).
struct LcLife : Behaviour {
    // Read once at construction, so later changes to the shared label do not affect existing
    // recorders.
    std::string label = nextLabel();
    void awake() override { note(label + ".awake"); }
    void onEnable() override { note(label + ".onEnable"); }
    void start() override { note(label + ".start"); }
    void onDisable() override { note(label + ".onDisable"); }
    void onDestroy() override { note(label + ".onDestroy"); }
};

// Records the frame entry points as well; `duringUpdate` runs once inside the next update.
struct LcProbe : LcLife {
    std::function<void()> duringUpdate;
    void update() override {
        note(label + ".update");
        // The callable is moved out and cleared before it runs, so it fires once. The update line
        // is noted first, so whatever the callable causes appears after it in the journal.
        if (auto f = std::exchange(duringUpdate, nullptr)) f();
    }
    void lateUpdate() override { note(label + ".lateUpdate"); }
    void fixedUpdate() override { note(label + ".fixedUpdate"); }
};

// Sets the shared label and then constructs the component, which copies it. Use this instead of
// addComponent for recorders, or they take over the label of the previous one.
template <class T>
T* add(GameObject* go, const std::string& label) {
    nextLabel() = label;
    return go->addComponent<T>();
}

// Adds a second recorder to its object from awake.
struct LcAdder : LcLife {
    void awake() override {
        // The base call comes first so that a.awake is noted before anything the new component
        // does.
        LcLife::awake();
        add<LcLife>(gameObject(), "b");
    }
};

// The child is created as an active root and only then attached. Under an inactive parent it
// becomes inactive in the hierarchy while its own flag stays on.
GameObject* childOf(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent->transform());
    return go;
}

// The mark is written before the frame runs. Lines after a mark therefore include whatever the
// script does between that frame and the next step.
void step(float dt = 0.02f) {
    note("|");
    Engine::get().frame(dt);
}

// Splits on whitespace, so a journal line that contained a space could never match. A literal
// continued on a new row needs a space at the join, or two words would merge into one.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

struct LifecycleRow {
    const char* name;
    std::function<void()> script;
    const char* expected;  // journal lines separated by spaces
};

// The scripts are only stored here and run later from the test body, after SetUp has reset the
// engine and cleared the journal.
const LifecycleRow kRows[] = {
    {"AddComponentOnActiveObject",
     [] {
         // awake and onEnable run inside the add call, while start waits for the first frame and
         // comes before its fixedUpdate. The second frame has no start.
         add<LcProbe>(GameObject::create("A"), "a");
         step();
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"
     " | a.fixedUpdate a.update a.lateUpdate"},
    {"AddComponentOnInactiveObjectWaitsForActivation",
     [] {
         GameObject* go = GameObject::create("A");
         go->setActive(false);
         // Nothing is journalled here or in the following frame: on an inactive object even awake
         // is held back.
         add<LcProbe>(go, "a");
         step();
         go->setActive(true);
         step();
     },
     "| a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"},
    {"LoadedObjectsWakeAtFinishLoadParentFirst",
     [] {
         Engine& e = Engine::get();
         // Objects created for loading hold back their callbacks although they are active, so
         // "loaded" comes first in the journal.
         GameObject* root = e.createForLoad("Root", nullptr);
         GameObject* child = e.createForLoad("Child", nullptr);
         GameObject* hidden = e.createForLoad("Hidden", nullptr);
         child->transform()->setParent(root->transform(), false);
         hidden->transform()->setParent(root->transform(), false);
         hidden->setActive(false);
         add<LcLife>(root, "r1");
         add<LcProbe>(root, "r2");
         add<LcLife>(child, "c");
         add<LcLife>(hidden, "h");
         note("loaded");
         // Only the root is passed; the child is reached through the hierarchy. Hidden is skipped
         // and wakes when it is activated after the first frame.
         e.finishLoad({root});
         step();
         hidden->setActive(true);
         step();
     },
     "loaded r1.awake r1.onEnable r2.awake r2.onEnable c.awake c.onEnable"
     " | r1.start r2.start c.start r2.fixedUpdate r2.update r2.lateUpdate"
     " h.awake h.onEnable | h.start r2.fixedUpdate r2.update r2.lateUpdate"},
    {"SetActiveCascadesToChildren",
     [] {
         GameObject* root = GameObject::create("Root");
         add<LcLife>(root, "r");
         add<LcProbe>(childOf(root, "Child"), "c");
         step();
         // Both objects get onDisable, parent first, and the next frame is empty. When they
         // return, onEnable runs again but awake and start do not.
         root->setActive(false);
         step();
         root->setActive(true);
         step();
     },
     "r.awake r.onEnable c.awake c.onEnable | r.start c.start c.fixedUpdate c.update"
     " c.lateUpdate r.onDisable c.onDisable | r.onEnable c.onEnable"
     " | c.fixedUpdate c.update c.lateUpdate"},
    {"HiddenChildStaysHiddenWhenParentReturns",
     [] {
         GameObject* root = GameObject::create("Root");
         add<LcLife>(root, "r");
         GameObject* child = childOf(root, "Child");
         add<LcProbe>(child, "c");
         child->setActive(false);
         // The child was hidden by its own flag and has already had onDisable, so hiding the root
         // adds nothing for it. Showing the root leaves that flag off, so the child stays hidden
         // and never starts.
         root->setActive(false);
         root->setActive(true);
         step();
         note(child->activeInHierarchy() ? "shown" : "hidden");
     },
     "r.awake r.onEnable c.awake c.onEnable c.onDisable r.onDisable r.onEnable | r.start hidden"},
    {"InactiveChildWakesAtItsFirstActivation",
     [] {
         GameObject* root = GameObject::create("Root");
         root->setActive(false);
         GameObject* child = childOf(root, "Child");
         add<LcLife>(child, "c");
         // Two things now keep the child inactive: its parent and its own flag. Showing the root
         // lifts only the first, so awake waits for the child's own activation.
         child->setActive(false);
         root->setActive(true);
         note("shown-root");
         child->setActive(true);
     },
     "shown-root c.awake c.onEnable"},
    {"ComponentAddedByAwakeDuringActivationWakesOnce",
     [] {
         GameObject* go = GameObject::create("A");
         go->setActive(false);
         add<LcAdder>(go, "a");
         // The new component is added in the middle of the activation walk and wakes at once, so
         // the walk must not wake it again. It is also enabled before its creator, and the two
         // starts follow that same order.
         go->setActive(true);
         step();
     },
     "a.awake b.awake b.onEnable a.onEnable | b.start a.start"},
    {"EnableAndDisableBehaviour",
     [] {
         auto* a = add<LcProbe>(GameObject::create("A"), "a");
         step();
         a->setEnabled(false);
         step();
         a->setEnabled(true);
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate a.onDisable | a.onEnable"
     " | a.fixedUpdate a.update a.lateUpdate"},
    {"DisabledBeforeStartStartsWhenEnabled",
     [] {
         auto* a = add<LcProbe>(GameObject::create("A"), "a");
         // Disabling before the first frame postpones start instead of cancelling it. It runs in
         // the first frame after the behaviour is enabled again.
         a->setEnabled(false);
         step();
         a->setEnabled(true);
         step();
     },
     "a.awake a.onEnable a.onDisable | a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"},
    {"DisabledBehaviourIsWokenWithoutOnEnable",
     [] {
         GameObject* go = GameObject::create("A");
         go->setActive(false);
         auto* a = add<LcLife>(go, "a");
         a->setEnabled(false);
         // awake needs only an active object, while onEnable and start also need the behaviour to
         // be enabled.
         go->setActive(true);
         step();
         a->setEnabled(true);
         step();
     },
     "a.awake | a.onEnable | a.start"},
    {"DeactivatedBeforeStartStartsWhenShown",
     [] {
         GameObject* go = GameObject::create("A");
         add<LcProbe>(go, "a");
         // Hiding the object postpones a pending start just as disabling the behaviour does.
         go->setActive(false);
         step();
         go->setActive(true);
         step();
     },
     "a.awake a.onEnable a.onDisable | a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"},
    {"DestroyTakesEffectAtEndOfFrame",
     [] {
         GameObject* go = GameObject::create("A");
         add<LcProbe>(go, "a");
         step();
         // This call falls between two frames, so the object still gets the whole next frame and
         // goes at its end. The third frame is empty.
         destroy(go);
         note("queued");
         step();
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate queued"
     " | a.fixedUpdate a.update a.lateUpdate a.onDisable a.onDestroy |"},
    {"DestroyFromUpdateSkipsNothingElseThatFrame",
     [] {
         GameObject* go = GameObject::create("A");
         auto* a = add<LcProbe>(go, "a");
         step();
         // The object is only queued, so its own lateUpdate still runs in this frame before
         // onDisable and onDestroy.
         a->duringUpdate = [go] { destroy(go); };
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"
     " | a.fixedUpdate a.update a.lateUpdate a.onDisable a.onDestroy"},
    {"DestroyParentAndChildInOneFrameAndTwice",
     [] {
         GameObject* root = GameObject::create("Root");
         add<LcLife>(root, "r");
         GameObject* child = childOf(root, "Child");
         add<LcLife>(child, "c");
         // Requests are carried out in the order they were made: the child is disabled and
         // destroyed completely before the root. The repeated request for the root must not
         // produce a second onDestroy.
         destroy(child);
         destroy(root);
         destroy(root);
         step();
         step();
     },
     "r.awake r.onEnable c.awake c.onEnable | r.start c.start c.onDisable c.onDestroy"
     " r.onDisable r.onDestroy |"},
    {"ObjectCreatedDuringUpdateStartsNextFrame",
     [] {
         auto* a = add<LcProbe>(GameObject::create("A"), "a");
         step();
         // B wakes in the middle of the update pass but gets no lateUpdate in that frame. Its
         // start and its first frame callbacks all come in the next one.
         a->duringUpdate = [] { add<LcProbe>(GameObject::create("B"), "b"); };
         step();
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update a.lateUpdate"
     " | a.fixedUpdate a.update b.awake b.onEnable a.lateUpdate"
     " | b.start a.fixedUpdate b.fixedUpdate a.update b.update a.lateUpdate b.lateUpdate"},
    {"DestroyWithDelay",
     [] {
         GameObject* go = GameObject::create("A");
         add<LcLife>(go, "a");
         destroy(go, 0.1f);
         // At 0.02 s a frame the 0.1 s delay is used up in the fifth frame. The sixth shows that
         // nothing further happens.
         for (int i = 0; i < 6; ++i) step();
     },
     "a.awake a.onEnable | a.start | | | | a.onDisable a.onDestroy |"},
    {"DestroyWithDelayRunsOnScaledTime",
     [] {
         GameObject* go = GameObject::create("A");
         add<LcLife>(go, "a");
         Time::setTimeScale(0.5f);
         destroy(go, 0.25f);  // 0.0625 s of scaled time a frame: due in the fourth
         // These step sizes are exact in binary floating point, so four frames add up to exactly
         // 0.25 without a rounding error that could shift the due frame.
         for (int i = 0; i < 5; ++i) step(0.125f);
     },
     "a.awake a.onEnable | a.start | | | a.onDisable a.onDestroy |"},
    {"DestroyedDisabledBehaviourGetsOnlyOnDestroy",
     [] {
         GameObject* go = GameObject::create("A");
         auto* a = add<LcLife>(go, "a");
         // onDisable runs here, so the destruction below must not send it a second time.
         a->setEnabled(false);
         destroyImmediate(go);
     },
     "a.awake a.onEnable a.onDisable a.onDestroy"},
    {"DestroyImmediateTreeNotifiesChildrenFirst",
     [] {
         GameObject* root = GameObject::create("Root");
         add<LcLife>(root, "r");
         add<LcLife>(childOf(root, "Child"), "c");
         Ref<GameObject> ref(root);
         // Deactivation goes from parent to child and onDestroy from child to parent. The handle
         // is dead as soon as the call returns, without waiting for a frame.
         destroyImmediate(root);
         note(ref ? "alive" : "dead");
         step();
     },
     "r.awake r.onEnable c.awake c.onEnable r.onDisable c.onDisable c.onDestroy r.onDestroy"
     " dead |"},
    {"DestroyComponentLeavesObject",
     [] {
         GameObject* go = GameObject::create("A");
         auto* a = add<LcLife>(go, "a");
         add<LcProbe>(go, "b");
         step();
         destroy(a);
         step();
         // LcProbe derives from LcLife, so both lookups can match b. They agree only once a, which
         // was added first, is gone.
         note(go->getComponent<LcLife>() == go->getComponent<LcProbe>() ? "b-left" : "a-left");
         step();
     },
     "a.awake a.onEnable b.awake b.onEnable | a.start b.start b.fixedUpdate b.update"
     " b.lateUpdate | b.fixedUpdate b.update b.lateUpdate a.onDisable a.onDestroy b-left"
     " | b.fixedUpdate b.update b.lateUpdate"},
    {"ComponentAddedDuringUpdateStartsNextFrame",
     [] {
         GameObject* go = GameObject::create("A");
         auto* a = add<LcProbe>(go, "a");
         // A component added to an object that is already running waits for the next frame just
         // like one on a new object.
         a->duringUpdate = [go] { add<LcProbe>(go, "b"); };
         step();
         step();
     },
     "a.awake a.onEnable | a.start a.fixedUpdate a.update b.awake b.onEnable a.lateUpdate"
     " | b.start a.fixedUpdate b.fixedUpdate a.update b.update a.lateUpdate b.lateUpdate"},
    {"ObjectHiddenEarlierInFrameGetsNoMoreUpdates",
     [] {
         auto* a = add<LcProbe>(GameObject::create("A"), "a");
         GameObject* bObj = GameObject::create("B");
         add<LcProbe>(bObj, "b");
         step();
         // A is updated before B, so B is hidden before its turn. It loses both update and
         // lateUpdate in this frame, although its fixedUpdate has already run.
         a->duringUpdate = [bObj] { bObj->setActive(false); };
         step();
     },
     "a.awake a.onEnable b.awake b.onEnable | a.start b.start a.fixedUpdate b.fixedUpdate"
     " a.update b.update a.lateUpdate b.lateUpdate"
     " | a.fixedUpdate b.fixedUpdate a.update b.onDisable a.lateUpdate"},
    {"HideThenShowInOneFrameRunsBothAgain",
     [] {
         auto* a = add<LcProbe>(GameObject::create("A"), "a");
         GameObject* bObj = GameObject::create("B");
         add<LcLife>(bObj, "b");
         step();
         // Both changes take effect at once and are not merged into nothing, so b is notified
         // twice. It has already started, so there is no second start.
         a->duringUpdate = [bObj] {
             bObj->setActive(false);
             bObj->setActive(true);
         };
         step();
     },
     "a.awake a.onEnable b.awake b.onEnable | a.start b.start a.fixedUpdate a.update"
     " a.lateUpdate | a.fixedUpdate a.update b.onDisable b.onEnable a.lateUpdate"},
};

class LifecycleOrder : public coretest::CoreTest,
                       public ::testing::WithParamInterface<LifecycleRow> {};

// A script may leave objects behind; TearDown resets the engine before the next row runs.
TEST_P(LifecycleOrder, JournalMatches) {
    GetParam().script();
    EXPECT_EQ(take(), words(GetParam().expected));
}

// The row name becomes part of the test name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, LifecycleOrder, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// start runs after whoever created the component has set it up; awake saw the defaults.
struct LcSpeed : Behaviour {
    float speed = 1;
    // The value -1 marks a callback that has not run yet.
    float atAwake = -1, atStart = -1;
    int starts = 0;
    void awake() override { atAwake = speed; }
    void start() override {
        atStart = speed;
        ++starts;
    }
};

using Lifecycle = coretest::CoreTest;

TEST_F(Lifecycle, StartRunsOnceAfterTheCreatorSetFields) {
    GameObject* go = GameObject::create("A");
    auto* s = go->addComponent<LcSpeed>();
    // Set after addComponent has returned, so awake has already seen the default 1 while start
    // will see 7.
    s->speed = 7;
    EXPECT_EQ(s->atAwake, 1);
    EXPECT_EQ(s->starts, 0);
    frame();
    EXPECT_EQ(s->atStart, 7);
    // Goes through every way of turning the behaviour off and on again after it has started. None
    // of them may bring start back.
    s->setEnabled(false);
    go->setActive(false);
    go->setActive(true);
    s->setEnabled(true);
    frames(3);
    EXPECT_EQ(s->starts, 1);
}

// The frame's phases in order, each marked by the hook or callback that runs in it.
struct LcPhases : Behaviour {
    // Registers the method under a string, which invoke uses to find it.
    static void bind(ClassInfo<LcPhases>& c) { c.method("Scheduled", &LcPhases::scheduled); }
    bool armed = false;
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        note("update");
        // Clears the flag while testing it, so the requests below are made in one chosen frame
        // only.
        if (!std::exchange(armed, false)) return;
        invoke("Scheduled", 0);
        startCoroutine(atEnd());
        // Destruction is queued, so the component lives long enough for the delayed call and both
        // coroutines to finish in this frame.
        destroy(this);
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onDestroy() override { note("destroy"); }
    void scheduled() { note("scheduled-call"); }
    Routine later() {
        // Started between frames, this resumes in the following one, after the update pass and the
        // scheduled call but before lateUpdate.
        co_await nextFrame();
        note("routine");
    }
    Routine atEnd() {
        // Resumes after Render but before queued objects are destroyed, so the line is still
        // written although the component has asked to be removed.
        co_await endOfFrame();
        note("end-of-frame-wait");
    }
};

TEST_F(Lifecycle, FramePhasesRunInOrder) {
    coretest::Hooks h;
    const std::pair<Phase, const char*> hooks[] = {
        {Phase::FrameStart, "FrameStart"},   {Phase::FixedStep, "FixedStep"},
        {Phase::AfterUpdate, "AfterUpdate"}, {Phase::AfterLateUpdate, "AfterLateUpdate"},
        {Phase::Render, "Render"},           {Phase::EndOfFrame, "EndOfFrame"}};
    // Each hook keeps its own copy of the name pointer, so it does not depend on the loop
    // variables once the loop has ended.
    for (auto& [phase, name] : hooks) h.add(phase, [n = name] { note(n); });
    auto* p = GameObject::create("A")->addComponent<LcPhases>();
    // A first frame gets the component past its start. The take call below then drops these lines,
    // so that only the armed frame is compared.
    frame();
    p->armed = true;
    p->startCoroutine(p->later());
    take();
    frame();
    EXPECT_EQ(take(),
              words("FrameStart fixedUpdate FixedStep update AfterUpdate scheduled-call routine"
                    " lateUpdate AfterLateUpdate Render end-of-frame-wait destroy"
                    " EndOfFrame"));
    // The component is gone, so only the hooks still write, and the frame goes through the same
    // phases without it.
    frame();
    EXPECT_EQ(take(), words("FrameStart FixedStep AfterUpdate AfterLateUpdate Render EndOfFrame"));
}

TEST_F(Lifecycle, HooksRunByOrderAndCanBeRemoved) {
    coretest::Hooks h;
    h.add(
        Phase::AfterUpdate, [] { note("late"); }, 10);
    int early = h.add(
        Phase::AfterUpdate, [] { note("early"); }, -10);
    // Uses the default order 0, which places it between -10 and 10 although it was added last.
    h.add(Phase::AfterUpdate, [] { note("middle"); });
    frame();
    Engine::get().removeHook(early);
    frame();
    EXPECT_EQ(take(), words("early middle late middle late"));
}

}  // namespace
