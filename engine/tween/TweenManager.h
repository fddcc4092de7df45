#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Runs every live tween in the tween pass (AfterUpdate hook, order 20): each advances by the
// frame's scaled delta time, or by the real one when it ignores the time scale. Tweens started
// during the pass (from a callback) wait for the next frame. Engine::reset kills them all.
class TweenManager {
public:
    static void install();
    static void add(TweenPtr tween);
    // The tween now belongs to a sequence, which drives it.
    static void adopt(Tween* tween);
    // Kills the tweens bound to `target` (not those nested in sequences); returns how many.
    static int kill(const Object* target, bool complete = false);
    static int killAll(bool complete = false);
    static bool isTweening(const Object* target);
    static int count();
    static void step();
};

}  // namespace engine
