#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// On a scoped weapon's object: hides the model parts while the scope is up and hands the HUD
// zoom slider's value on to the weapon.
class SniperZoomController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;  // hidden while zoomed

    static void bind(engine::ClassInfo<SniperZoomController>& c);

    void ShowObjects(bool val);
    void ShowAim(bool val);
    void SetZoomVal(float val);
    engine::Routine showWithDelay(bool val);

    void onDisable() override;
};
