/*
 * Hit-tests a screen point against the list UiTree builds for drawing, so what is hit first is
 * what is drawn on top. Both public methods share one loop and differ only in whether it is
 * limited to one root canvas.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

std::vector<RaycastResult> hits(Canvas* only, Vec2 screen) {
    const auto entries = UiTree::graphics();
    std::vector<RaycastResult> out;
    // UiTree lists bottom to top, so walking it backwards gives topmost first without sorting: of
    // entries 0, 1 and 2, entry 2 is tested first.
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const UiTree::Entry& e = entries[size_t(i)];
        if (only && e.root != only) continue;
        Graphic* g = e.graphic;
        if (!g->raycastTarget() || !CanvasGroup::allowsRaycasts(g->gameObject())) continue;
        if (e.clip && !e.clip->contains(screen)) continue;  // scrolled out of its window
        auto camera = e.root->eventCamera();
        if (e.root->renderMode() == RenderMode::WorldSpace && !camera) continue;
        RectTransform* rt = g->rectTransform();
        Vec3 world;
        if (!rt ||
            !RectUtility::screenPointToWorldPointInRectangle(rt, screen, camera.get(), world)) {
            continue;
        }
        // The world point lies on the rectangle's plane, so it is brought into local space, where
        // rect() also holds for rotated or scaled objects.
        if (!rt->rect().contains(Vec2(rt->transform()->inverseTransformPoint(world)))) continue;
        out.push_back({Ref<GameObject>(g->gameObject()), Ref<Graphic>(g), Ref<Canvas>(e.root),
                       screen, world, i, camera});
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> UiRaycaster::raycastAll(Vec2 screen) {
    return hits(nullptr, screen);
}

std::vector<RaycastResult> UiRaycaster::raycast(Canvas* root, Vec2 screen) {
    return hits(root, screen);
}

}  // namespace engine
