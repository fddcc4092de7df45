#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the controls a player works (button, toggle, slider, drop-down): an interactable flag
// that the canvas groups above can override, and a pointer state shown as a tint of the target
// graphic (by default the graphic on the same object).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Its own flag, every group above it, and active and enabled.
    bool isInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = Ref<Graphic>(g); }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; }
    State currentState() const;
    Color stateColor() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;

    static void bind(ClassInfo<Selectable>& c);

protected:
    void awake() override;
    void onDisable() override;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool inside_ = false, down_ = false;
};

}  // namespace engine
