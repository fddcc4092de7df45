#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Bindings per pointer event, for controls that act on press and on release separately (a
// fire button, a drag-look area). Down, click, enter and begin-drag do not fire while a canvas
// group above it is not interactable; up, exit, drag and end-drag fire exactly when their
// opening event did, so a held fire button is always let go.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    UiEvent<>& pointerDown() { return down_; }
    UiEvent<>& pointerUp() { return up_; }
    UiEvent<>& pointerClick() { return click_; }
    UiEvent<>& pointerEnter() { return enter_; }
    UiEvent<>& pointerExit() { return exit_; }
    UiEvent<>& beginDrag() { return beginDrag_; }
    UiEvent<>& drag() { return drag_; }
    UiEvent<>& endDrag() { return endDrag_; }

    void onPointerDown(PointerEventData&) override { pressed_ = open(down_); }
    void onPointerUp(PointerEventData&) override { close(pressed_, up_); }
    void onPointerClick(PointerEventData&) override { open(click_); }
    void onPointerEnter(PointerEventData&) override { inside_ = open(enter_); }
    void onPointerExit(PointerEventData&) override { close(inside_, exit_); }
    void onBeginDrag(PointerEventData&) override { dragging_ = open(beginDrag_); }
    void onDrag(PointerEventData&) override {
        if (dragging_) drag_.invoke();
    }
    void onEndDrag(PointerEventData&) override { close(dragging_, endDrag_); }

    static void bind(ClassInfo<EventTrigger>& c);

protected:
    // The event system stops talking to a hidden control: it starts afresh when shown again.
    void onDisable() override { pressed_ = inside_ = dragging_ = false; }

private:
    bool open(UiEvent<>& e);
    void close(bool& opened, UiEvent<>& e);
    bool pressed_ = false, inside_ = false, dragging_ = false;
    UiEvent<> down_, up_, click_, enter_, exit_, beginDrag_, drag_, endDrag_;
};

}  // namespace engine
