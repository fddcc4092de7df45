// Step sequences: where each kind of wait resumes, how routines stop, and what ends them.
#include <sstream>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// Splits at whitespace, so an expected sequence can be written as one string: "before | F U"
// becomes four entries to compare with the recorded notes.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Marks the frame's phases (F fixedUpdate, U update, L lateUpdate) around the routines.
struct RtHost : Behaviour {
    // Raised before "U" is noted. The Until row polls it, and its predicate becomes true in the
    // second frame's update.
    int updates = 0;
    int ticks = 0;
    void fixedUpdate() override { note("F"); }
    void update() override {
        ++updates;
        note("U");
    }
    void lateUpdate() override { note("L"); }

    // The wait is taken by value, so it is kept in the coroutine's frame and outlives the call
    // that passed it in.
    Routine waitThen(WaitAwaiter w) {
        note("before");
        co_await w;
        note("after");
    }
    Routine inner() {
        note("inner-start");
        co_await nextFrame();
        note("inner-mid");
        co_await nextFrame();
        note("inner-end");
    }
    // Awaiting another routine runs its first step at once. When inner ends, this one goes on in
    // the same frame, so "inner-end" and "after" are recorded together.
    Routine outer() {
        note("before");
        co_await inner();
        note("after");
    }
    Routine shortOne(float s) {
        co_await seconds(s);
        note("other-done");
    }
    // Never ends by itself. It waits before it counts, so ticks is the number of frames in which
    // it was resumed, not counting the start.
    Routine ticker() {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    }
    // Keeps a nested routine running without end, for tests that must end the outer and inner one
    // together.
    Routine deep() { co_await ticker(); }
    // With true it throws in its first step, while startCoroutine is still running; with false it
    // throws in the step after the wait.
    Routine failing(bool atOnce) {
        if (atOnce) throw std::runtime_error("first step broke");
        co_await nextFrame();
        throw std::runtime_error("second step broke");
    }
    Routine hideSelf() {
        note("a");
        gameObject()->setActive(false);
        // Still recorded: deactivating the object does not interrupt the step in progress. The
        // routine stops at the wait that follows.
        note("b");
        co_await nextFrame();
        note("c");
    }
    Routine destroySelf() {
        note("a");
        destroyImmediate(gameObject());
        // From the destruction up to this wait the routine must not touch its members, because the
        // behaviour is gone by then.
        co_await nextFrame();
        note("never");
    }
};

struct WaitRow {
    const char* name;
    std::function<void(RtHost*)> start;
    float timeScale;
    int frames;
    const char* expected;
};

// Each "|" begins a frame. Frame time can be read off the rows: 0.05 s has passed after three
// frames but not after two, and 0.03 s after two. At time scale 0 the fixed phase is absent while
// U and L still run, and only the real-time wait ends.
const WaitRow kWaits[] = {
    {"Seconds", [](RtHost* h) { h->startCoroutine(h->waitThen(seconds(0.05f))); }, 1, 3,
     "before | F U L | F U L | F U after L"},
    {"SecondsAtScaleZeroNeverEnd",
     [](RtHost* h) { h->startCoroutine(h->waitThen(seconds(0.01f))); }, 0, 2, "before | U L | U L"},
    {"RealSecondsAtScaleZero",
     [](RtHost* h) { h->startCoroutine(h->waitThen(realSeconds(0.05f))); }, 0, 3,
     "before | U L | U L | U after L"},
    {"NextFrame", [](RtHost* h) { h->startCoroutine(h->waitThen(nextFrame())); }, 1, 2,
     "before | F U after L | F U L"},
    {"EndOfFrame", [](RtHost* h) { h->startCoroutine(h->waitThen(endOfFrame())); }, 1, 2,
     "before | F U L after | F U L"},
    {"FixedStep", [](RtHost* h) { h->startCoroutine(h->waitThen(fixedStep())); }, 1, 2,
     "before | F after U L | F U L"},
    {"Until",
     [](RtHost* h) { h->startCoroutine(h->waitThen(until([h] { return h->updates >= 2; }))); }, 1,
     3, "before | F U L | F U after L | F U L"},
    {"WaitForAnotherRoutine",
     [](RtHost* h) {
         // Started first because the waiting routine needs its id. Both finish in the second
         // frame, with "other-done" directly before "after".
         RoutineId other = h->startCoroutine(h->shortOne(0.03f));
         h->startCoroutine(h->waitThen(waitFor(other)));
     },
     1, 3, "before | F U L | F U other-done after L | F U L"},
    {"NestedRoutine", [](RtHost* h) { h->startCoroutine(h->outer()); }, 1, 3,
     "before inner-start | F U inner-mid L | F U inner-end after L | F U L"},
};

class RoutineWaits : public coretest::CoreTest, public ::testing::WithParamInterface<WaitRow> {};

TEST_P(RoutineWaits, ResumeWhereExpected) {
    auto* h = GameObject::create("H")->addComponent<RtHost>();
    // Set before the routine starts, so the scale applies to the wait from its beginning.
    Time::setTimeScale(GetParam().timeScale);
    GetParam().start(h);
    for (int i = 0; i < GetParam().frames; ++i) {
        // The marker goes in before the frame runs. Anything recorded ahead of the first "|"
        // therefore came from the start itself.
        note("|");
        frame();
    }
    EXPECT_EQ(take(), words(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoutineWaits, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

using Routines = coretest::CoreTest;

RtHost* makeHost(const char* name = "H") {
    return GameObject::create(name)->addComponent<RtHost>();
}

// A wait of zero seconds begun during update could look finished when routines resume later in
// that frame. It must still end in the next one, so the two frame numbers differ by exactly one.
TEST_F(Routines, WaitStartedInUpdateNeverEndsInThatFrame) {
    struct Starter : Behaviour {
        bool done = false;
        int frameStarted = 0, frameDone = 0;
        void update() override {
            // Zero means not started yet; once the frame number is stored, later updates do not
            // start a second routine.
            if (frameStarted == 0) {
                frameStarted = int(Time::frameCount());
                startCoroutine(run());
            }
        }
        Routine run() {
            co_await seconds(0);
            frameDone = int(Time::frameCount());
        }
    };
    auto* s = GameObject::create("S")->addComponent<Starter>();
    frames(3);
    EXPECT_EQ(s->frameDone, s->frameStarted + 1);
}

// The four routines of h share one counter, so its growth per frame shows how many are alive: 4,
// then 3 more after stopping A (7), then 1 more after stopping both B routines (8), then none. The
// other host also has a routine named "B", which must survive; it ticks in all five frames.
TEST_F(Routines, StopByIdByNameAndAll) {
    auto* h = makeHost();
    auto* other = makeHost("Other");
    RoutineId a = h->startCoroutine(h->ticker(), "A");
    RoutineId b1 = h->startCoroutine(h->ticker(), "B");
    RoutineId b2 = h->startCoroutine(h->ticker(), "B");
    RoutineId c = h->startCoroutine(h->ticker(), "C");
    RoutineId theirs = other->startCoroutine(other->ticker(), "B");
    frame();
    EXPECT_EQ(h->ticks, 4);
    h->stopCoroutine(a);
    h->stopCoroutine(theirs);  // not this behaviour's: no effect
    EXPECT_FALSE(h->isRunning(a));
    EXPECT_TRUE(h->isRunning(theirs));
    frame();
    EXPECT_EQ(h->ticks, 7);
    h->stopCoroutine("B");
    EXPECT_FALSE(h->isRunning(b1));
    EXPECT_FALSE(h->isRunning(b2));
    EXPECT_TRUE(h->isRunning(c));
    frame();
    EXPECT_EQ(h->ticks, 8);
    h->stopAllCoroutines();
    frames(2);
    EXPECT_EQ(h->ticks, 8);
    EXPECT_EQ(other->ticks, 5);
    EXPECT_EQ(Engine::get().routineCount(), 1u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    coretest::LogCapture log;
    auto* h = makeHost();
    h->gameObject()->setActive(false);
    RoutineId id = h->startCoroutine(h->waitThen(nextFrame()), "Blink");
    // A refused start gives an id that tests false, and the log line names the routine.
    EXPECT_FALSE(id);
    EXPECT_TRUE(take().empty());  // not even the first step ran
    EXPECT_TRUE(log.contains("Blink"));
    EXPECT_EQ(Engine::get().routineCount(), 0u);
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    coretest::LogCapture log;
    auto* h = makeHost();
    // Fails inside startCoroutine. The exception is logged and does not reach this caller, and the
    // routine is already over when isRunning is asked.
    RoutineId now = h->startCoroutine(h->failing(true), "Now");
    RoutineId later = h->startCoroutine(h->failing(false), "Later");
    h->startCoroutine(h->ticker());
    EXPECT_FALSE(h->isRunning(now));
    EXPECT_TRUE(h->isRunning(later));
    frames(3);
    EXPECT_FALSE(h->isRunning(later));
    EXPECT_EQ(log.count(LogType::Exception), 2);
    EXPECT_TRUE(log.contains("first step broke"));
    EXPECT_TRUE(log.contains("second step broke"));
    // The ticker runs in all three frames, so the failure of one routine leaves others on the same
    // behaviour alone.
    EXPECT_EQ(h->ticks, 3);
}

TEST_F(Routines, ThrowingPredicateEndsTheRoutine) {
    coretest::LogCapture log;
    auto* h = makeHost();
    RoutineId id = h->startCoroutine(
        h->waitThen(until([]() -> bool { throw std::runtime_error("bad predicate"); })));
    // Five frames but only one logged exception: after the first throw the predicate is not polled
    // again.
    frames(5);
    EXPECT_FALSE(h->isRunning(id));
    EXPECT_EQ(log.count(LogType::Exception), 1);
}

TEST_F(Routines, RoutineThatHidesItsOwnObjectStops) {
    auto* h = makeHost();
    h->startCoroutine(h->hideSelf());
    EXPECT_EQ(take(), words("a b"));  // the step runs to its wait
    frames(2);
    // Activating the object again must not revive the routine. It was ended, not paused.
    h->gameObject()->setActive(true);
    frames(2);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "c"), 0);
    EXPECT_EQ(Engine::get().routineCount(), 0u);
}

TEST_F(Routines, RoutineThatDestroysItsOwnObjectStops) {
    auto* h = makeHost();
    // Taken before the start, because h and its object are destroyed within startCoroutine and
    // cannot be asked afterwards.
    Ref<GameObject> go(h->gameObject());
    h->startCoroutine(h->destroySelf());
    EXPECT_FALSE(go);
    frames(2);
    EXPECT_EQ(take(), words("a"));
    EXPECT_EQ(Engine::get().routineCount(), 0u);
}

TEST_F(Routines, RoutinesEndWithTheirObjectAndComponent) {
    auto* h = makeHost();
    auto* h2 = h->gameObject()->addComponent<RtHost>();
    auto* elsewhere = makeHost("Elsewhere");
    h->startCoroutine(h->ticker());
    h2->startCoroutine(h2->deep());  // inside a nested routine when it dies
    elsewhere->startCoroutine(elsewhere->ticker());
    frame();
    // Destroys only one component. The second host on the same object keeps its routine, so two
    // are left.
    destroy(h);
    frame();
    // The nested pair in h2 counts as one routine: this is deep() and the one on Elsewhere.
    EXPECT_EQ(Engine::get().routineCount(), 2u);
    destroy(h2->gameObject());
    frames(2);
    EXPECT_EQ(Engine::get().routineCount(), 1u);
    // One tick for each of the 1 + 1 + 2 frames, untouched by the destruction of the others.
    EXPECT_EQ(elsewhere->ticks, 4);
}

TEST_F(Routines, StartedOnAnotherBehaviourRunsAndDiesWithIt) {
    auto* caller = makeHost("Caller");
    auto* target = makeHost("Target");
    RoutineId id = target->startCoroutine(target->ticker(), "Explode");
    (void)caller;
    frame();
    EXPECT_EQ(target->ticks, 1);
    target->gameObject()->setActive(false);
    // The routine has ended as soon as the object is deactivated; no frame has to pass first.
    EXPECT_FALSE(target->isRunning(id));
}

TEST_F(Routines, RoutineCanStopItselfMidStep) {
    struct SelfStop : Behaviour {
        int steps = 0;
        Routine run() {
            for (;;) {
                // The stop comes while the routine itself is running, so the step must be able to
                // go on to its wait. Step 1 runs at the start and step 2 in the first frame; the
                // remaining three frames add nothing.
                if (++steps == 2) stopCoroutine("Self");
                co_await nextFrame();
            }
        }
    };
    auto* s = GameObject::create("S")->addComponent<SelfStop>();
    s->startCoroutine(s->run(), "Self");
    frames(4);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(Engine::get().routineCount(), 0u);
}

}  // namespace
