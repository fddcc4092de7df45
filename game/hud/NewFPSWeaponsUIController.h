#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// The soldier controller's weapon panel: adds bought rounds to the shown weapon through the
// weapon selector, hands it the aim button and the zoom slider, and shows the panel's joystick.
class NewFPSWeaponsUIController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wSelector;  // the object carrying the weapon selector
    int ammoCount = 10;
    engine::Ref<engine::GameObject> joystick;
    // The zoom slider works the scope only: it shows while the scope overlay does.
    engine::Ref<engine::GameObject> zoomSlider, scope;

    static void bind(engine::ClassInfo<NewFPSWeaponsUIController>& c);
    void start() override;
    void lateUpdate() override;
    // Gives `ammoCount` rounds to the current weapon; false when no selector took them. Spelled
    // as the store panel's button calls it.
    bool AddAmoos();
    void ShowJoystick(bool val);
    // The panel's aim button and zoom slider reach the soldier's weapon selector through here:
    // the aim toggles its zoom, the slider sets the scope's zoom while zoomed.
    void ZoomPressed();
    void ZoomSliderChanged();

private:
    bool findSelector();
};
