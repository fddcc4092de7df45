#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A HUD control that holds a virtual button ("Fire1", "Jump") while a finger is on it. Several
// fingers hold it once; it is let go when the last lifts or the control is hidden.
class TouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    const std::string& buttonName() const { return buttonName_; }
    void setButtonName(std::string name);
    // When set, the control ignores fingers while the input module reports no touch screen.
    bool disableWhenTouchScreenInactive() const { return disableWithoutTouch_; }
    void setDisableWhenTouchScreenInactive(bool on) { disableWithoutTouch_ = on; }
    bool held() const { return fingers_ > 0; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

    static void bind(ClassInfo<TouchButton>& c);

protected:
    void onDisable() override;

private:
    bool acceptsInput() const;
    void letGo();
    std::string buttonName_ = "Fire1";
    bool disableWithoutTouch_ = false;
    int fingers_ = 0;
};

}  // namespace engine
