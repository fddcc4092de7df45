/*
 * Binds one button handler by name; the handler changes nothing, whatever the action.
 */
#include "game/stage/DemoSceneScript.h"

void DemoSceneScript::bind(engine::ClassInfo<DemoSceneScript>& c) {
    c.method("OnButtonClick", &DemoSceneScript::OnButtonClick);
}

void DemoSceneScript::OnButtonClick(const std::string& doAction) {
    if (doAction == "left") return;
}
