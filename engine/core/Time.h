#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Scaled time stops at time scale 0; unscaled and real time do not. Inside a
// fixed step, time() and deltaTime() give the fixed clock, as physics code expects.
class Time {
public:
    static float time() { return float(s().inFixed ? s().fixedTime : s().time); }
    static double timeAsDouble() { return s().inFixed ? s().fixedTime : s().time; }
    static float deltaTime() { return s().inFixed ? s().fixedDeltaTime : s().deltaTime; }
    static float unscaledDeltaTime() { return s().unscaledDeltaTime; }
    static float unscaledTime() { return float(s().unscaledTime); }
    static float realtimeSinceStartup() { return float(s().unscaledTime); }
    static float fixedDeltaTime() { return s().fixedDeltaTime; }
    static float fixedTime() { return float(s().fixedTime); }
    static float timeScale() { return s().timeScale; }
    // Every write is logged with its writer, since several screens pause and resume the game.
    static void setTimeScale(float scale, const char* writer = nullptr);
    static float timeSinceLevelLoad() { return float(s().time - s().levelLoadTime); }
    static int64_t frameCount() { return s().frame; }
    static bool inFixedStep() { return s().inFixed; }
    // Clock values this close are the same instant: steps and delays are floats, so five
    // frames of 0.02f fall a hair short of a 0.1f delay and must still count as due.
    static constexpr double kSlack = 1e-5;

    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        double fixedAccumulator = 0;
        int64_t frame = 0;
        bool inFixed = false;
    };
    // The engine's loop drives this; tests read it through the accessors above. Inline, since
    // behaviours read the clock once per object per frame.
    static State& s() { return state_; }

private:
    static State state_;
};

inline Time::State Time::state_{};

}  // namespace engine
