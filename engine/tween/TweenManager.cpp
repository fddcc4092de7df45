/*
 * Keeps one list of live tweens, shared by the functions here, and advances it once a frame. The
 * first add() installs the frame and reset hooks; step() then drives the tweens that have no
 * parent, and inactive ones are pruned. Loops that run tween code walk a copy of the list, which
 * keeps the tweens alive and lets callbacks add or remove entries meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/WaypointPath.h"

namespace engine {
namespace {

std::vector<TweenPtr>& live() {
    static std::vector<TweenPtr> l;
    return l;
}

// A null target matches nothing, so tweens without a target are out of reach of kill(target) but
// not of killAll().
bool boundTo(const Tween& t, const Object* target) {
    return target && t.hasTarget() && t.target() == target;
}

void prune() {
    std::erase_if(live(), [](const TweenPtr& t) { return !t->isActive(); });
}

}  // namespace

// The flag lets add() call this every time without hooking step() twice.
void TweenManager::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    registerClass<PathFollower>();  // creatable from scene files
    registerClass<WaypointPath>();
    registerClass<TweenPosition>();
    registerClass<TweenScale>();
    Engine::get().addHook(Phase::AfterUpdate, &TweenManager::step, 20);
    Engine::get().addHook(
        Phase::Reset,
        [] {
            killAll(false);
            live().clear();
        },
        0);
}

void TweenManager::add(TweenPtr tween) {
    install();
    if (tween) live().push_back(std::move(tween));
}

// Drops only the list's reference, so the caller must hold its own or the tween is destroyed here.
void TweenManager::adopt(Tween* tween) {
    std::erase_if(live(), [&](const TweenPtr& t) { return t.get() == tween; });
}

int TweenManager::kill(const Object* target, bool complete) {
    int n = 0;
    for (auto& t : std::vector<TweenPtr>(live())) {
        if (t->isActive() && boundTo(*t, target)) {
            t->kill(complete);
            ++n;
        }
    }
    prune();
    return n;
}

int TweenManager::killAll(bool complete) {
    int n = 0;
    for (auto& t : std::vector<TweenPtr>(live())) {
        if (t->isActive()) {
            t->kill(complete);
            ++n;
        }
    }
    prune();
    return n;
}

bool TweenManager::isTweening(const Object* target) {
    return std::any_of(live().begin(), live().end(),
                       [&](const TweenPtr& t) { return t->isActive() && boundTo(*t, target); });
}

int TweenManager::count() {
    return int(std::count_if(live().begin(), live().end(),
                             [](const TweenPtr& t) { return t->isActive(); }));
}

void TweenManager::step() {
    prune();
    const auto snapshot = live();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    for (const auto& t : snapshot) {
        // A tween adopted by a sequence earlier in this pass is still in the snapshot; without
        // this test it would also be stepped on its own.
        if (t->parent_) continue;
        t->step(t->ignoresTimeScale() ? real : scaled);
    }
    prune();
}

}  // namespace engine
