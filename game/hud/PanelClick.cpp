/*
 * Deactivates the component's own object when the name-bound GetClick runs.
 */
#include "game/hud/PanelClick.h"

#include "engine/core/GameObject.h"

void PanelClick::bind(engine::ClassInfo<PanelClick>& c) {
    c.method("GetClick", &PanelClick::GetClick);
}

void PanelClick::GetClick() {
    gameObject()->setActive(false);
}
