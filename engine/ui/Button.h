#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A click target. A click (press and release over it) fires onClick when it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    // A click from code; refused (false) when not interactable.
    bool press();
    void onPointerClick(PointerEventData& e) override;

    static void bind(ClassInfo<Button>& c);

private:
    UiEvent<> onClick_;
};

}  // namespace engine
