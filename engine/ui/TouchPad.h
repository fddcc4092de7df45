#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A look area: while a finger drags on it, its movement (canvas units, times the sensitivity)
// is added to two axes for that frame ("Mouse X", "Mouse Y"), so they read 0 on frames it rests.
class TouchPad : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float xSensitivity = 1;
    float ySensitivity = 1;
    bool disableWhenTouchScreenInactive = false;

    bool held() const { return pointerId_ != kNone; }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

    static void bind(ClassInfo<TouchPad>& c);

protected:
    void onDisable() override { pointerId_ = kNone; }

private:
    static constexpr int kNone = -1000;
    int pointerId_ = kNone;
};

}  // namespace engine
