// The clock: time scale 0 freezes scaled time (fixed steps, calls by name, scaled waits) but not
// updates or real-time waits; a small scale slows all of them alike.
#include <limits>

#include "CoreTestSupport.h"

using namespace engine;

namespace {

// Notes when things happen in unscaled time, so that waits on the scaled and the real clock can be
// compared on one axis. The value -1 means "has not happened yet".
struct TimeWatch : Behaviour {
    static void bind(ClassInfo<TimeWatch>& c) { c.method("Fire", &TimeWatch::fire); }
    int updates = 0, fixedSteps = 0;
    float deltaSum = 0, unscaledSum = 0;
    double firedAtReal = -1, scaledWaitRealEnd = -1, realWaitEnd = -1;
    bool fixedClockSeen = true;
    void update() override {
        ++updates;
        deltaSum += Time::deltaTime();
        unscaledSum += Time::unscaledDeltaTime();
    }
    void fixedUpdate() override {
        ++fixedSteps;
        // Once false it stays false, so a single bad step out of a whole run is enough to fail the
        // test. With no fixed step at all it would stay true.
        fixedClockSeen = fixedClockSeen && Time::inFixedStep() &&
                         Time::deltaTime() == Time::fixedDeltaTime() &&
                         Time::time() == Time::fixedTime();
    }
    void fire() { firedAtReal = Time::unscaledTime(); }
    Routine scaledWait(float s) {
        co_await seconds(s);
        scaledWaitRealEnd = Time::unscaledTime();
    }
    Routine realWait(float s) {
        co_await realSeconds(s);
        realWaitEnd = Time::unscaledTime();
    }
};

using Clock = coretest::CoreTest;

// Starts the three kinds of wait with the same delay at the same moment; any difference in their
// end times then comes from the clock each one follows.
TimeWatch* arm(float delay) {
    auto* w = GameObject::create("W")->addComponent<TimeWatch>();
    w->invoke("Fire", delay);
    w->startCoroutine(w->scaledWait(delay));
    w->startCoroutine(w->realWait(delay));
    return w;
}

TEST_F(Clock, ScaleZeroFreezesScaledTimeButNotUpdates) {
    Time::setTimeScale(0);
    auto* w = arm(0.1f);
    // 50 frames of 0.02 s, all with a scaled delta of zero.
    run(1.0f);
    EXPECT_EQ(w->updates, 50);
    EXPECT_EQ(w->deltaSum, 0.f);
    EXPECT_NEAR(w->unscaledSum, 1.0f, 1e-4);
    EXPECT_EQ(w->fixedSteps, 0);
    EXPECT_EQ(w->firedAtReal, -1);
    EXPECT_EQ(w->scaledWaitRealEnd, -1);
    EXPECT_NEAR(w->realWaitEnd, 0.1, 1e-4);
    EXPECT_EQ(Time::time(), 0.f);

    Time::setTimeScale(1);
    run(0.1f);
    // The 0.1 s delay did not count down during the frozen second, so it ends at 1.0 + 0.1 in real
    // time.
    EXPECT_NEAR(w->firedAtReal, 1.1, 1e-4);
    EXPECT_NEAR(w->scaledWaitRealEnd, 1.1, 1e-4);
    EXPECT_EQ(w->fixedSteps, 5);
}

TEST_F(Clock, ScaleOneFifthSlowsEverythingScaledByFive) {
    Time::setTimeScale(0.2f);
    auto* w = arm(0.6f);  // 0.6 s of game time is 3 s of real time
    run(1.0f);
    // One real second is 0.2 s of game time, which holds 10 fixed steps of 0.02 s.
    EXPECT_EQ(w->fixedSteps, 10);
    EXPECT_NEAR(w->deltaSum, 0.2f, 1e-4);
    EXPECT_NEAR(w->realWaitEnd, 0.6, 1e-4);
    run(2.0f);
    EXPECT_NEAR(w->firedAtReal, 3.0, 1e-4);
    EXPECT_NEAR(w->scaledWaitRealEnd, 3.0, 1e-4);
    EXPECT_EQ(w->fixedSteps, 30);
}

TEST_F(Clock, FixedStepsKeepPaceAtAnyFrameRate) {
    for (float fps : {30.f, 50.f, 60.f, 120.f, 144.f}) {
        // Each rate needs a fresh clock; time left over from the previous rate would change the
        // step count.
        Engine::reset();
        auto* w = GameObject::create("W")->addComponent<TimeWatch>();
        run(2.0f, 1.f / fps);
        // 2 s hold 100 steps of 0.02 s. One step of slack covers frame sums that end just short of
        // or past a step.
        EXPECT_NEAR(w->fixedSteps, 100, 1) << fps << " fps";
        EXPECT_TRUE(w->fixedClockSeen);
    }
}

TEST_F(Clock, HugeOrBrokenFrameStepsAreBounded) {
    auto* w = GameObject::create("W")->addComponent<TimeWatch>();
    // Ten seconds would be 500 fixed steps of 0.02 s, enough to stall a frame.
    frame(10.f);
    EXPECT_LE(w->fixedSteps, 100);  // the backlog is dropped, not run
    frame(-1.f);
    frame(std::numeric_limits<float>::quiet_NaN());
    // The long frame still moves the clock by its full 10 s, while the negative and NaN frames add
    // nothing.
    EXPECT_NEAR(Time::time(), 10.f, 1e-4);
    EXPECT_EQ(Time::deltaTime(), 0.f);
}

TEST_F(Clock, EveryScaleChangeIsLoggedWithItsWriter) {
    coretest::LogCapture log;
    Time::setTimeScale(0, "PauseMenu");
    Time::setTimeScale(0, "PauseMenu");
    Time::setTimeScale(1, "PauseMenu");
    // Three writes but two changes: the second sets the value that is already there and leaves no
    // line.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.contains("by PauseMenu"));
    Time::setTimeScale(-3);
    // A negative scale is clamped to zero, so time cannot run backwards.
    EXPECT_EQ(Time::timeScale(), 0.f);
}

}  // namespace
