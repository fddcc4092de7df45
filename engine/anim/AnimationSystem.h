#pragma once

namespace engine {

class Animation;
class Animator;

// The animation pass: after update (AfterUpdate hook, order 0), every active and enabled
// Animator and Animation advances by the frame's scaled delta time (an animator set to unscaled
// time by the real one). Components join when they wake; Engine::reset empties the lists and
// the clip and controller caches.
class AnimationSystem {
public:
    static void install();
    static void add(Animator* animator);
    static void add(Animation* animation);
    // One pass; the hook calls it.
    static void step();
};

}  // namespace engine
