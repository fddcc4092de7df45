#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// A timeline of input feeds for tests and the autoplay bot. Times are real seconds since the
// engine started (Time::realtimeSinceStartup), so time scale 0 does not stop a script. Steps run
// at the start of the first frame that reaches their time, before the input module applies the
// frame's feeds, in time order and, at equal times, in the order they were added.
class ScriptedInput {
public:
    using Step = std::function<void()>;

    static void at(float time, Step step);
    static void atFrame(int64_t frame, Step step);
    // step(t) every frame from `start` until `start + duration`, t rising from 0 to exactly 1.
    static void during(float start, float duration, std::function<void(float)> step);

    static void holdButton(std::string name, float start, float duration);
    static void tapButton(std::string name, float time);
    static void holdKey(KeyCode key, float start, float duration);
    static void tapKey(KeyCode key, float time);
    // The axis holds `value` for the duration, then goes back to 0.
    static void holdAxis(std::string name, float value, float start, float duration);
    static void touchTap(int fingerId, Vec2 position, float time);
    static void touchDrag(int fingerId, Vec2 from, Vec2 to, float start, float duration);

    static bool idle();
    static void clear();
    static void install();
};

}  // namespace engine
