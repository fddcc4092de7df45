#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Placing copies of UI templates: stretched over their parent, or under the finger.
class UiPlace {
public:
    // Anchored position and local position zero, both offsets zero, scale 1.
    static void stretch(engine::GameObject* go);
    // Local position zero, anchored position `anchored`, scale 1.
    static void at(engine::GameObject* go, engine::Vec2 anchored);
    // Moves `go` to where the finger (or mouse) is, in the plane of `plane`.
    static void underPointer(engine::GameObject* go, engine::RectTransform* plane);
    static engine::RectTransform* rect(engine::GameObject* go);
    // A shown copy of a resource template under `parent`, stretched over it; null when missing.
    static engine::GameObject* copyStretched(const char* templateName, engine::GameObject* parent);
    // A shown floating text (a template carrying AnimatedText) saying `text` under the finger.
    static engine::GameObject* floatingText(const char* templateName, engine::GameObject* parent,
                                            const std::string& text);
};
