/*
 * Empties a container and fills it with copies of a row template, stacked downwards; a null
 * container or template gives an empty result and leaves old rows alone.
 */
#include "game/services/DailyListRows.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"

std::vector<engine::GameObject*> DailyListRows::build(engine::GameObject* container,
                                                      const engine::TemplateRef& row, int count,
                                                      float gap) {
    std::vector<engine::GameObject*> rows;
    if (!container || !row) return rows;
    std::vector<engine::GameObject*> old;
    // The children are gathered first, as destroying them during the walk could change the list
    // being walked.
    for (engine::Transform* child : container->transform()->children())
        old.push_back(child->gameObject());
    for (engine::GameObject* go : old) engine::destroyImmediate(go);
    float y = 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::instantiate(row, container->transform());
        if (!go) break;
        go->setName(container->name() + " item at (" + std::to_string(i) + ")");
        go->transform()->setLocalScale(engine::Vec3(1));
        if (auto* rect = go->getComponent<engine::RectTransform>()) {
            float height = rect->sizeDelta().y;
            // y is the row's top edge and half the height leads to its centre: height 100 and gap
            // 10 give -50, then -160.
            rect->setAnchoredPosition(engine::Vec2(0, y - height / 2));
            y -= height + gap;
        }
        rows.push_back(go);
    }
    return rows;
}
