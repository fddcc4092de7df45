/*
 * Works out the combined effect of the groups over an object by one shared walk up its ancestors.
 * Alpha is multiplied over the whole walk, while the two yes-or-no questions end at the first
 * group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls fn(group) for every enabled group over go, nearest first, until one ignores its
// parents or fn returns false.
template <class Fn>
void forGroups(const GameObject* go, Fn&& fn) {
    for (const GameObject* g = go; g; g = g->parentObject()) {
        // Stopping waits until the object's remaining groups are visited, since ignoring parents
        // doesn't exclude groups beside it.
        bool stop = false;
        for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!fn(cg)) return;
            stop = stop || cg->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::bind(ClassInfo<CanvasGroup>& c) {
    c.field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::awake() {
    // The bound field is alpha_ itself, so its value passes through the setter's clamp here.
    setAlpha(alpha_);
}

void CanvasGroup::setAlpha(float a) {
    alpha_ = a > 1 ? 1 : (a >= 0 ? a : 0);
}  // NaN -> 0

float CanvasGroup::groupAlpha(const GameObject* go) {
    float a = 1;
    forGroups(go, [&](CanvasGroup* g) {
        a *= g->alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::allowsInteraction(const GameObject* go) {
    bool ok = true;
    // The assignment is also the return value, so a false ends the walk and stays in ok.
    forGroups(go, [&](CanvasGroup* g) { return ok = g->interactable_; });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject* go) {
    bool ok = true;
    forGroups(go, [&](CanvasGroup* g) { return ok = g->blocksRaycasts_; });
    return ok;
}

}  // namespace engine
