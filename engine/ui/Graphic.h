#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a rectangle (image, text). It is what pointer hit-tests find: a graphic
// with raycastTarget set, in an active canvas, under no group that lets rays through.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest among this object and its ancestors

    // A fade of the drawn alpha, kept apart from the colour's own alpha: to `alpha` over
    // `duration` seconds (scaled, or real with ignoreTimeScale). Instant when the duration is not
    // positive or the object is inactive.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float fadeAlpha() const { return fadeAlpha_; }
    // The colour as drawn, before any selectable's state tint: colour x fade x the groups' alpha.
    Color drawColor() const;

    static void bind(ClassInfo<Graphic>& c);

protected:
    void awake() override;

    Color color_;
    bool raycastTarget_ = true;

private:
    Routine fade(float from, float to, float duration, bool unscaled);
    float fadeAlpha_ = 1;
};

}  // namespace engine
