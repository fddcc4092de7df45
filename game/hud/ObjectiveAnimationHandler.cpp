/*
 * Hides the bound panel object when OnCrossClick is called, which the binding makes available by
 * name; without a panel it does nothing.
 */
#include "game/hud/ObjectiveAnimationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void ObjectiveAnimationHandler::bind(engine::ClassInfo<ObjectiveAnimationHandler>& c) {
    c.field("obj_panel", &ObjectiveAnimationHandler::obj_panel)
        .method("OnCrossClick", &ObjectiveAnimationHandler::OnCrossClick);
}

void ObjectiveAnimationHandler::OnCrossClick() {
    if (obj_panel) obj_panel->setActive(false);
}
