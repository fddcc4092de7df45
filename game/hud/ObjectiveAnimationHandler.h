/*
 * Declares a component that holds one panel reference and a name-bound click method that
 * deactivates that panel.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Closes the stage-complete screen's objectives panel.
class ObjectiveAnimationHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj_panel;

    static void bind(engine::ClassInfo<ObjectiveAnimationHandler>& c);
    void OnCrossClick();
};
