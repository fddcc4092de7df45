#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A window onto a list longer than its panel. Its own rectangle is the window: whatever lies
// under it is drawn and hit only inside that rectangle. A drag anywhere on it moves `content`
// with the finger, the mouse wheel over it scrolls it, and the content never leaves a gap at
// either end. Content that fits stays where it was laid out (and goes back there when it
// shrinks to fit). The content's extent is its own
// rectangle together with its children's (list builders place rows below a container without
// resizing it). A drag that moves the list is no tap on the row under the finger.
class ScrollView : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;  // default: the first child with a rectangle
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 60;  // canvas units per notch of the wheel

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void lateUpdate() override;

    RectTransform* contentRect();
    // Moves the content by `delta` canvas units, kept within its ends; returns how far it went.
    Vec2 scrollBy(Vec2 delta);
    // How far the content reaches beyond the window, in canvas units (0 when it fits).
    Vec2 overflow();
    // The window on the screen, in screen pixels; none on a world-space canvas.
    std::optional<Rect> screenWindow();

    static void bind(ClassInfo<ScrollView>& c);

private:
    // Screen-pixel bounds of the window and of the content.
    bool bounds(Rect& window, Rect& extent);
    float pixelsPerUnit();
    // The content's move (screen pixels) that closes a gap at an end.
    Vec2 correction(const Rect& window, const Rect& extent) const;
    void move(Vec2 pixels);

    std::optional<Vec2> home_;  // where the content was laid out (canvas units)
    RectTransform* homeOf_ = nullptr;
    bool dragging_ = false;
    Vec2 dragFrom_{0}, contentAtPress_{0};
};

}  // namespace engine
