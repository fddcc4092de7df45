#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// The root of a UI tree. A screen-space canvas covers the screen: its rectangle is the screen
// size divided by the scale factor, and its world units are screen pixels (origin bottom-left).
// A world-space canvas (a health bar over an enemy) is placed by its own Transform and sized by
// its rectangle. With ScaleWithScreenSize the scale factor follows the screen against the
// reference resolution, blending width and height by matchWidthOrHeight (0 width, 1 height).
// Root canvases draw and hit-test in sortingOrder, world-space ones below screen-space ones.
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m; }
    // The factor from canvas units to screen pixels (1 for a world-space canvas).
    float scaleFactor() const;
    // Used by ConstantPixelSize.
    void setScaleFactor(float f) { constantScale_ = f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // The camera that sees a world-space canvas; without one it is not hit-tested. Canvases
    // without their own use the default one, which the renderer sets.
    std::shared_ptr<const UiCamera> worldCamera() const;
    void setWorldCamera(std::shared_ptr<const UiCamera> camera) { camera_ = std::move(camera); }
    static void setDefaultWorldCamera(std::shared_ptr<const UiCamera> camera);
    // The camera for events on this canvas: null for screen space.
    std::shared_ptr<const UiCamera> eventCamera() const;

    // A root screen-space canvas sets its own rectangle and Transform from the screen.
    bool drivesLayout() const { return renderMode_ == RenderMode::ScreenSpace && isRootCanvas(); }
    void refresh();

    // Every enabled canvas on an active object, in the order they were enabled.
    static std::vector<Canvas*> enabledCanvases();

    static void bind(ClassInfo<Canvas>& c);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpace;
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vec2 referenceResolution_{1280, 720};
    float match_ = 0;
    float constantScale_ = 1;
    std::shared_ptr<const UiCamera> camera_;
};

}  // namespace engine
