/*
 * Positions UI objects inside their parents and builds ready-placed copies of templates. The
 * placing helpers all work on a RectTransform obtained through one accessor, and the two factories
 * chain them: load, instantiate, place, then activate. No state is kept between calls, and null
 * objects or parents end a call early.
 */
#include "game/hud/UiPlace.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "game/hud/AnimatedText.h"

// Adds the component when it is absent, so merely asking can change the object; null comes back
// only for a null object.
engine::RectTransform* UiPlace::rect(engine::GameObject* go) {
    return go ? go->getOrAddComponent<engine::RectTransform>() : nullptr;
}

void UiPlace::stretch(engine::GameObject* go) {
    engine::RectTransform* r = rect(go);
    if (!r) return;
    r->setAnchoredPosition({0, 0});
    go->transform()->setLocalPosition({0, 0, 0});
    // Zero offsets put the edges on the anchors, which are not changed here, so the result covers
    // the parent only if the template's anchors span it.
    r->setOffsetMin({0, 0});
    r->setOffsetMax({0, 0});
    go->transform()->setLocalScale({1, 1, 1});
}

void UiPlace::at(engine::GameObject* go, engine::Vec2 anchored) {
    engine::RectTransform* r = rect(go);
    if (!r) return;
    go->transform()->setLocalPosition({0, 0, 0});
    r->setAnchoredPosition(anchored);
    go->transform()->setLocalScale({1, 1, 1});
}

void UiPlace::underPointer(engine::GameObject* go, engine::RectTransform* plane) {
    if (!go || !plane) return;
    engine::Vec3 world;
    // The HUD's canvases are screen-space: no camera.
    if (engine::RectUtility::screenPointToWorldPointInRectangle(
            plane, engine::Input::pointerPosition(), nullptr, world)) {
        // When the pointer cannot be projected onto the plane, the object keeps its earlier
        // position.
        go->transform()->setPosition(world);
    }
}

engine::GameObject* UiPlace::copyStretched(const char* templateName, engine::GameObject* parent) {
    engine::TemplateRef t = engine::Resources::loadTemplate(templateName);
    if (!t || !parent) return nullptr;
    engine::GameObject* go = engine::instantiate(t, parent->transform());
    stretch(go);
    go->setActive(true);
    return go;
}

engine::GameObject* UiPlace::floatingText(const char* templateName, engine::GameObject* parent,
                                          const std::string& text) {
    engine::TemplateRef t = engine::Resources::loadTemplate(templateName);
    if (!t || !parent) return nullptr;
    engine::GameObject* go = engine::instantiate(t, parent->transform());
    // This must precede underPointer: it sets the scale and a fallback position, and run
    // afterwards it would overwrite the pointer's place.
    at(go, {0, 0});
    if (auto* label = go->getComponent<AnimatedText>()) label->setLocalized(text);
    underPointer(go, rect(parent));
    go->setActive(true);
    return go;
}
