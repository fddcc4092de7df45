/*
 * Drives the players once per frame from two global lists that components join through `add`. The
 * first `add` or clip load installs the hooks; each pass then drops dead references and advances
 * the remaining active components, animators before clip players.
 */
#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Lists {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
};

Lists& lists() {
    static Lists l;
    return l;
}

template <class T, class Fn>
void stepAll(std::vector<Ref<T>>& list, Fn&& fn) {
    // Dead references are cleared here, so components need not remove themselves.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    auto snapshot = list;  // components made during the pass start next frame
    for (auto& r : snapshot) {
        T* c = r.get();
        // Checked again for each entry, because a component advanced earlier in the pass may have
        // destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        Engine::guarded("animation", c, [&] { fn(*c); });
    }
}

void reset() {
    lists() = Lists{};
    AnimationClip::clearCache();
    AnimatorController::clearCache();
}

}  // namespace

void AnimationSystem::install() {
    // Makes repeated calls harmless: without the flag every added component would register the
    // step hook again and animations would advance several times a frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    registerClass<Animation>();  // creatable from scene files
    registerClass<Animator>();
    Engine::get().addHook(Phase::AfterUpdate, &AnimationSystem::step, 0);
    Engine::get().addHook(Phase::Reset, &reset, 0);
}

void AnimationSystem::add(Animator* animator) {
    install();
    lists().animators.emplace_back(animator);
}

void AnimationSystem::add(Animation* animation) {
    install();
    lists().animations.emplace_back(animation);
}

void AnimationSystem::step() {
    stepAll(lists().animators, [](Animator& a) {
        a.advance(a.unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
    stepAll(lists().animations, [](Animation& a) { a.advance(Time::deltaTime()); });
}

}  // namespace engine
