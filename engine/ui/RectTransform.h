#pragma once
#include <array>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, laid out in its parent's rectangle. The anchors are fractions of
// the parent's rectangle; the pivot is the fraction of this one that sits at the anchored
// position (measured from the anchors' reference point); sizeDelta is the size beyond the
// anchors' spread. The object's Transform follows: its local x, y is the pivot's place in the
// parent, and moving the Transform moves the anchored position. Sibling order is the Transform's
// child order. Units are the canvas's (screen pixels divided by its scale factor).
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 lo, Vec2 hi) { anchorMin_ = lo, anchorMax_ = hi; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 v);
    // The lower-left and upper-right corners relative to the anchors (the stretch margins).
    Vec2 offsetMin();
    Vec2 offsetMax();
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this object's own space: the pivot is at the origin.
    Rect rect();
    Vec2 size() { return rect().size(); }
    // In world space: lower-left, upper-left, upper-right, lower-right. For a screen-space
    // canvas world units are screen pixels.
    std::array<Vec3, 4> worldCorners();

    RectTransform* parentRect() const;
    // Brings the Transforms of this rectangle and its ancestors up to date with the layout.
    void syncLayout();

    static void bind(ClassInfo<RectTransform>& c);

    // An offset read from a data file, applied once the pivot and anchors are known.
    struct PendingOffset {
        Vec2 value{0};
        bool set = false;
    };

protected:
    void awake() override;

private:
    friend class Canvas;
    void syncSelf();
    Canvas* driver() const;
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 anchoredPosition_{0}, sizeDelta_{100, 100};
    // Offsets in data files depend on the pivot and anchors, so they apply at awake.
    PendingOffset offsetMinData_, offsetMaxData_;
    Vec2 lastLocal_{0};  // the Transform's x, y as last written by the layout
    bool synced_ = false;
    Ref<Canvas> drivenBy_;  // a root screen-space canvas sets this rectangle
};

// A rectangle reference in a data file names an object, which gets a rectangle when it has none
// yet (UI objects in files often list only their graphic, which adds one when it wakes).
template <>
struct FieldIO<Ref<RectTransform>> {
    static void read(const Json& j, Ref<RectTransform>& out, LoadContext& ctx);
};

}  // namespace engine
