// Calls by name on scaled time (invoke / invokeRepeating) and the clock they run on.
#include <algorithm>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// Records what the scheduler does to it: note() lines show the order of calls across components,
// while pingTimes, pongs and ticks let a test count calls without reading the log.
struct SchTarget : Behaviour {
    // invoke() finds methods by the strings bound here, not by their C++ names. "GernadeFired" is
    // bound twice on purpose, once without an argument and once with an int, so that the overload
    // test has two candidates.
    static void bind(ClassInfo<SchTarget>& c) {
        c.method("Ping", &SchTarget::ping)
            .method("Pong", &SchTarget::pong)
            .method("Chain", &SchTarget::chain)
            .method("Boom", &SchTarget::boom)
            .method("GernadeFired", &SchTarget::fired)
            .method("GernadeFired", &SchTarget::firedWith);
    }
    std::vector<double> pingTimes;
    int pongs = 0;
    int ticks = 0;
    void ping() {
        note("Ping");
        // Stores the scaled clock at the moment of the call, which lets tests check when a call
        // ran as well as how often.
        pingTimes.push_back(Time::timeAsDouble());
    }
    void pong() {
        note("Pong");
        ++pongs;
    }
    // Schedules from inside a scheduled call; the zero delay makes "Pong" due at once, so only the
    // scheduler's own rule decides which frame runs it.
    void chain() {
        note("Chain");
        invoke("Pong", 0);
    }
    void boom() { throw std::runtime_error("boom"); }
    void fired() { note("fired()"); }
    void firedWith(int n) { note("fired(" + std::to_string(n) + ")"); }
    // Never returns by itself, so ticks stops growing only when the routine is stopped from
    // outside.
    Routine ticker() {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    }
};

// Invokes from inside an update, to see where the call lands in the frame.
struct SchCaller : Behaviour {
    static void bind(ClassInfo<SchCaller>& c) { c.method("Ping", &SchCaller::ping); }
    bool armed = false;
    void ping() { note("Ping"); }
    void update() override {
        note("update");
        // exchange clears the flag while reading it, so arming once schedules exactly one call
        // however many updates follow.
        if (std::exchange(armed, false)) invoke("Ping", 0);
    }
    void lateUpdate() override { note("lateUpdate"); }
};

using Schedule = coretest::CoreTest;

SchTarget* makeTarget() {
    return GameObject::create("T")->addComponent<SchTarget>();
}

TEST_F(Schedule, InvokeFiresOnceAfterItsDelay) {
    auto* t = makeTarget();
    t->invoke("Ping", 0.1f);
    EXPECT_TRUE(t->isInvoking("Ping"));
    // Four default frames of 0.02 s bring the clock to 0.08, still short of the 0.1 delay; the
    // fifth reaches it.
    frames(4);
    EXPECT_TRUE(t->pingTimes.empty());
    frame();  // t = 0.1
    ASSERT_EQ(t->pingTimes.size(), 1u);
    EXPECT_NEAR(t->pingTimes[0], 0.1, 1e-5);
    EXPECT_FALSE(t->isInvoking("Ping"));
    frames(20);
    EXPECT_EQ(t->pingTimes.size(), 1u);
}

TEST_F(Schedule, ZeroDelayFromUpdateRunsInTheSameFrame) {
    auto* c = GameObject::create("C")->addComponent<SchCaller>();
    frame();
    // Drops the lines noted by the first frame, so the next take() holds the armed frame alone.
    take();
    c->armed = true;
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"update", "Ping", "lateUpdate"}));
}

TEST_F(Schedule, CallScheduledByAScheduledCallWaitsForTheNextFrame) {
    auto* t = makeTarget();
    t->invoke("Chain", 0);
    frame();
    // "Pong" is already due here but must wait. If a pass also ran the calls added during it, a
    // method that reschedules itself with zero delay would never let the frame end.
    EXPECT_EQ(take(), std::vector<std::string>{"Chain"});
    frame();
    EXPECT_EQ(take(), std::vector<std::string>{"Pong"});
}

TEST_F(Schedule, InvokeRepeatingKeepsItsInterval) {
    auto* t = makeTarget();
    t->invokeRepeating("Ping", 0.1f, 0.2f);
    // The first delay and the interval are separate: calls fall at 0.1, 0.3 and 0.5, and the next
    // one, at 0.7, lies beyond the run.
    run(0.6f);
    ASSERT_EQ(t->pingTimes.size(), 3u);
    EXPECT_NEAR(t->pingTimes[0], 0.1, 1e-5);
    EXPECT_NEAR(t->pingTimes[1], 0.3, 1e-5);
    EXPECT_NEAR(t->pingTimes[2], 0.5, 1e-5);
    EXPECT_TRUE(t->isInvoking("Ping"));
}

TEST_F(Schedule, RepeatingCallCatchesUpInALongFrame) {
    auto* t = makeTarget();
    t->invokeRepeating("Ping", 0, 0.1f);
    frame(0.35f);
    EXPECT_EQ(t->pingTimes.size(), 4u);  // due at 0, 0.1, 0.2 and 0.3
    // Brings the clock to 0.4, where the fifth call is due. The long frame before it neither lost
    // nor shifted the rhythm.
    frame(0.05f);
    EXPECT_EQ(t->pingTimes.size(), 5u);
}

TEST_F(Schedule, SameNameSchedulesCoexist) {
    auto* t = makeTarget();
    t->invoke("Ping", 0.1f);
    t->invoke("Ping", 0.2f);
    t->invokeRepeating("Pong", 0.1f, 0.1f);
    t->invokeRepeating("Pong", 0.1f, 0.1f);
    // Each schedule keeps its own entry even when the name is the same: two single calls give 2
    // pings, and two repeating ones firing at 0.1, 0.2 and 0.3 give 3 pongs each, 6 together.
    run(0.3f);
    EXPECT_EQ(t->pingTimes.size(), 2u);
    EXPECT_EQ(t->pongs, 6);
}

TEST_F(Schedule, CancelByNameRemovesEveryScheduleOfThatName) {
    auto* t = makeTarget();
    t->invoke("Ping", 0.1f);
    t->invokeRepeating("Ping", 0.1f, 0.1f);
    t->invokeRepeating("Pong", 0.1f, 0.1f);
    EXPECT_TRUE(t->isInvoking());
    t->cancelInvoke("Ping");
    EXPECT_FALSE(t->isInvoking("Ping"));
    EXPECT_TRUE(t->isInvoking("Pong"));
    // Only "Pong" is left, due at 0.1 and 0.2, hence 2 calls.
    run(0.2f);
    EXPECT_TRUE(t->pingTimes.empty());
    EXPECT_EQ(t->pongs, 2);
    t->cancelInvoke();
    EXPECT_FALSE(t->isInvoking());
    run(0.2f);
    EXPECT_EQ(t->pongs, 2);
}

TEST_F(Schedule, CancelFromInsideTheCallStopsTheRepetition) {
    struct SelfCancel : Behaviour {
        static void bind(ClassInfo<SelfCancel>& c) { c.method("Tick", &SelfCancel::tick); }
        int n = 0;
        void tick() {
            // Cancels the very entry that is being run, so the scheduler must not put it back for
            // its next interval once the method returns. The run lasts 25 frames, far more than
            // the 3 calls allowed.
            if (++n == 3) cancelInvoke("Tick");
        }
    };
    auto* s = GameObject::create("S")->addComponent<SelfCancel>();
    s->invokeRepeating("Tick", 0, 0.02f);
    run(0.5f);
    EXPECT_EQ(s->n, 3);
}

TEST_F(Schedule, ContinuesOnInactiveObjectWhileRoutinesStop) {
    auto* t = makeTarget();
    GameObject* go = t->gameObject();
    t->startCoroutine(t->ticker());
    t->invokeRepeating("Ping", 0.1f, 0.1f);
    // Three frames put the clock at 0.06, before the first ping, so all pings counted below happen
    // after the object went inactive.
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    go->setActive(false);
    run(0.5f);
    EXPECT_EQ(t->pingTimes.size(), 5u);  // 0.1 .. 0.5 of 0.56 s
    EXPECT_EQ(t->ticks, 3);
    go->setActive(true);
    // Goes from 0.56 to 0.76, which adds the pings due at 0.6 and 0.7.
    run(0.2f);
    EXPECT_EQ(t->ticks, 3);  // a stopped routine is never resumed
    EXPECT_EQ(t->pingTimes.size(), 7u);
}

TEST_F(Schedule, ContinuesOnDisabledBehaviourAndSoDoRoutines) {
    auto* t = makeTarget();
    t->startCoroutine(t->ticker());
    t->invokeRepeating("Ping", 0.1f, 0.1f);
    t->setEnabled(false);
    run(0.5f);
    EXPECT_EQ(t->pingTimes.size(), 5u);
    // The run has 25 frames of 0.02 s; the bound leaves one frame of slack for when the routine
    // first resumes.
    EXPECT_GE(t->ticks, 24);
}

TEST_F(Schedule, SchedulesDieWithTheComponent) {
    auto* t = makeTarget();
    GameObject* go = t->gameObject();
    t->invoke("Ping", 0.1f);
    t->invokeRepeating("Pong", 0.1f, 0.1f);
    // A second component on the same object with the same method name shows that schedules belong
    // to the component, not to the object or the name.
    auto* other = go->addComponent<SchCaller>();
    other->invoke("Ping", 0.1f);
    destroy(t);
    run(0.3f);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ping"), 1);  // the other component's
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pong"), 0);
    // The other component's single call has been used up and the destroyed one's entries are gone,
    // so nothing may linger in the scheduler.
    EXPECT_EQ(Engine::get().scheduler().size(), 0u);
    auto* u = makeTarget();
    u->invokeRepeating("Pong", 0.1f, 0.1f);
    // The same rule when the whole object goes at once instead of one component.
    destroyImmediate(u->gameObject());
    run(0.3f);
    lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pong"), 0);
    EXPECT_EQ(Engine::get().scheduler().size(), 0u);
}

TEST_F(Schedule, NameBoundWithAndWithoutArgumentTakesTheNoArgumentMethod) {
    auto* t = makeTarget();
    t->invoke("GernadeFired", 0);
    frame();
    EXPECT_EQ(take(), std::vector<std::string>{"fired()"});
}

TEST_F(Schedule, UnknownNameIsLoggedAndThrowingCallDoesNotStopTheOthers) {
    coretest::LogCapture log;
    auto* t = makeTarget();
    t->invoke("Missing", 0);
    // Queued before "Ping" with the same delay, so the exception is thrown while "Ping" is still
    // waiting in the same frame.
    t->invoke("Boom", 0);
    t->invoke("Ping", 0);
    frame();
    EXPECT_TRUE(log.contains("Missing"));
    EXPECT_TRUE(log.contains("boom"));
    // Only the throwing method counts as an exception; the unknown name is logged as another type.
    EXPECT_EQ(log.count(LogType::Exception), 1);
    EXPECT_EQ(t->pingTimes.size(), 1u);
}

}  // namespace
