/*
 * Compares one frame of a pointer with its stored PointerState and calls the handlers in a fixed
 * order. step raycasts once, then runs hover, press, release and drag as the frame asks. press
 * picks the objects that later get up, click and drag, so those stay fixed while the pointer moves
 * elsewhere. Objects are kept as Refs across frames, and one that comes back null is skipped.
 */
#include "engine/ui/PointerProcessor.h"

#include <algorithm>

#include "engine/ui/EventDispatch.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

using namespace ui_dispatch;

void PointerProcessor::step(PointerState& s, const Frame& f, float dragThreshold) {
    PointerEventData& d = s.data;
    // Must be worked out before position is overwritten: from (10, 10) to (14, 13) gives (4, 3).
    // The first frame has no earlier position, so it gives zero instead of a jump from the origin.
    d.delta = s.seen ? f.position - d.position : Vec2(0);
    d.position = f.position;
    s.seen = true;
    auto hits = f.blind ? std::vector<RaycastResult>{} : UiRaycaster::raycastAll(f.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (f.pressed) {
        // Hover comes first so that a finger landing on a control sends enter before down.
        hover(s, over);
        press(s, over);
    }
    if (f.released) {
        // Up and click go out before the exits of a leaving pointer. A mouse pressed and released
        // within one frame passes through both blocks and still clicks. drag is not run, so
        // movement in the last frame sends no onDrag.
        release(s, over, f.canceled);
        hover(s, f.leaving ? nullptr : over);
        return;
    }
    drag(s, dragThreshold);
    hover(s, over);
}

GameObject* PointerProcessor::pressOwner(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parentObject()) {
        if (hasHandler<IPointerDownHandler>(g) || hasHandler<IPointerClickHandler>(g)) return g;
    }
    return nullptr;
}

GameObject* PointerProcessor::dragOwner(GameObject* hit) {
    return handlerObject<IDragHandler>(hit);
}

// Compares the old and new chains from the object up to its root. Moving from a button onto the
// panel that holds it sends exit to the button only, because the panel is in both chains. Exits go
// before enters, and the stored state is already the new one when handlers run.
void PointerProcessor::hover(PointerState& s, GameObject* over) {
    PointerEventData& d = s.data;
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = over; g; g = g->parentObject()) chain.emplace_back(g);
    auto in = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(),
                           [g](const Ref<GameObject>& r) { return r == g; });
    };
    const auto before = std::move(s.hovered);
    s.hovered = chain;
    d.pointerEnter = Ref<GameObject>(over);
    for (const auto& r : before) {
        GameObject* g = r.get();
        if (g && !in(chain, g))
            execute<IPointerExitHandler>(g, [&](auto* h) { h->onPointerExit(d); });
    }
    for (const auto& r : chain) {
        GameObject* g = r.get();
        if (g && !in(before, g))
            execute<IPointerEnterHandler>(g, [&](auto* h) { h->onPointerEnter(d); });
    }
}

void PointerProcessor::press(PointerState& s, GameObject* over) {
    PointerEventData& d = s.data;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    // Set again at each press, before onPointerDown, because that handler may clear it.
    d.useDragThreshold = true;
    d.dragging = false;
    // A control inside another (a slider on a tappable panel) keeps the press to itself: the
    // panel under it neither hears the release nor clicks.
    GameObject* owner = pressOwner(over);
    d.pointerPress = Ref<GameObject>(owner);
    d.pointerDrag = Ref<GameObject>(dragOwner(over));
    s.clickTarget = Ref<GameObject>(hasHandler<IPointerClickHandler>(owner) ? owner : nullptr);
    // Set even when no control takes the press, so an object with only a drag handler can still be
    // dragged.
    s.pressed = true;
    if (owner) execute<IPointerDownHandler>(owner, [&](auto* h) { h->onPointerDown(d); });
}

void PointerProcessor::release(PointerState& s, GameObject* over, bool canceled) {
    PointerEventData& d = s.data;
    // Ignores a release whose press was never seen here.
    if (!s.pressed) return;
    if (GameObject* p = d.pointerPress.get()) {
        execute<IPointerUpHandler>(p, [&](auto* h) { h->onPointerUp(d); });
    }
    // Looks up the owner again instead of comparing graphics: a press on a button's icon released
    // on its label still clicks, as both lead to the same button.
    GameObject* clickUnder = pressOwner(over);
    if (!canceled && d.eligibleForClick && clickUnder && s.clickTarget == clickUnder) {
        ++d.clickCount;
        execute<IPointerClickHandler>(clickUnder, [&](auto* h) { h->onPointerClick(d); });
    }
    if (d.dragging) {
        if (GameObject* g = d.pointerDrag.get()) {
            execute<IEndDragHandler>(g, [&](auto* h) { h->onEndDrag(d); });
        }
    }
    // Cleared only after the handlers, which can still read pointerPress, pointerDrag and
    // dragging.
    s.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.pointerDrag.reset();
    s.clickTarget.reset();
}

void PointerProcessor::drag(PointerState& s, float threshold) {
    PointerEventData& d = s.data;
    GameObject* target = d.pointerDrag.get();
    if (!s.pressed || !target || d.delta == Vec2(0)) return;
    if (!d.dragging) {
        // Distance is straight from the press point, not summed. With a threshold of 10 and a
        // press at (100, 100), (106, 107) is about 9.2 away and waits, while (106, 108) is exactly
        // 10 and starts the drag. Once dragging, this is not checked again.
        if (d.useDragThreshold && glm::length(d.position - d.pressPosition) < threshold) return;
        d.dragging = true;
        d.eligibleForClick = false;  // a drag is not a tap
        s.clickTarget.reset();
        execute<IBeginDragHandler>(target, [&](auto* h) { h->onBeginDrag(d); });
        GameObject* press = d.pointerPress.get();
        if (press && press != target) {  // the drag takes the pointer from the pressed control
            execute<IPointerUpHandler>(press, [&](auto* h) { h->onPointerUp(d); });
            // Forgotten so that release does not send a second up.
            d.pointerPress.reset();
        }
        // Read again because the handlers just called may have changed or dropped it. The frame
        // that begins a drag also sends its first onDrag.
        target = d.pointerDrag.get();
        if (!target) return;
    }
    execute<IDragHandler>(target, [&](auto* h) { h->onDrag(d); });
}

}  // namespace engine
