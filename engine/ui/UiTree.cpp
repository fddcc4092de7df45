/*
 * Flattens the active root canvases into one ordered list by walking each object tree depth first.
 * graphics() gives the bare entries used for hit-testing; drawList() runs the same walk and adds
 * corners and tinted colours. Sharing the walk keeps drawing and hit-testing in the same order
 * with the same clips.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    // The upper corner is never below the lower one, so windows that do not overlap give an empty
    // rectangle, not an inverted one: x ranges 0..100 and 150..200 give 150..150.
    const Vec2 lo = glm::max(a->min(), b.min()), hi = glm::max(lo, glm::min(a->max(), b.max()));
    return Rect::fromMinMax(lo, hi);
}

// The clip is passed by value, so narrowing it for a scroll view reaches that object's descendants
// but not its siblings.
void collect(GameObject* go, Canvas* root, std::vector<UiTree::Entry>& out,
             std::vector<Selectable*>* selectables, std::optional<Rect> clip = std::nullopt) {
    if (!go->activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree. The root itself was already checked by
    // rootCanvases().
    if (Canvas* c = go->getComponent<Canvas>(); c && c != root && !c->enabled()) return;
    for (Graphic* g : go->getComponents<Graphic>()) {
        if (g->enabled()) out.push_back({g, root, clip});
    }
    // A scroll view's own graphic (what takes the drag) is its window, not clipped by it.
    for (ScrollView* v : go->getComponents<ScrollView>()) {
        if (!v->enabled()) continue;
        if (auto w = v->screenWindow()) clip = intersect(clip, *w);
    }
    if (selectables) {
        for (Selectable* s : go->getComponents<Selectable>()) selectables->push_back(s);
    }
    for (Transform* t : go->transform()->children()) {
        collect(t->gameObject(), root, out, selectables, clip);
    }
}

}  // namespace

std::vector<Canvas*> UiTree::rootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::enabledCanvases()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        const bool aWorld = a->renderMode() == RenderMode::WorldSpace;
        const bool bWorld = b->renderMode() == RenderMode::WorldSpace;
        // Kind outweighs sorting order: a world-space canvas of order 5 still comes before, and so
        // under, a screen canvas of order 0.
        if (aWorld != bWorld) return aWorld;
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

std::vector<UiTree::Entry> UiTree::graphics() {
    std::vector<Entry> out;
    for (Canvas* c : rootCanvases()) collect(c->gameObject(), c, out, nullptr);
    return out;
}

std::vector<UiTree::DrawItem> UiTree::drawList() {
    std::vector<Entry> entries;
    std::vector<Selectable*> selectables;
    for (Canvas* c : rootCanvases()) collect(c->gameObject(), c, entries, &selectables);
    // Selectables show their state by tinting their target graphic.
    std::unordered_map<const Graphic*, Color> tints;
    // Keyed by graphic, so when two selectables share a target, the one later in the walk decides
    // the tint.
    for (Selectable* s : selectables) {
        if (Graphic* g = s->targetGraphic()) tints[g] = s->stateColor();
    }
    std::vector<DrawItem> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) {
        RectTransform* rt = e.graphic->rectTransform();
        if (!rt) continue;
        Color c = e.graphic->drawColor();
        if (auto it = tints.find(e.graphic); it != tints.end()) {
            // The tint multiplies channel by channel: a drawn red of 0.5 under a tint of 0.5 comes
            // out as 0.25.
            c = {c.r * it->second.r, c.g * it->second.g, c.b * it->second.b, c.a * it->second.a};
        }
        out.push_back(
            {Ref<Graphic>(e.graphic), Ref<Canvas>(e.root), rt->worldCorners(), c, e.clip});
    }
    return out;
}

}  // namespace engine
