#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Lays out `itemCount` copies of a list item in a row or a column inside its own rectangle,
// sizing that rectangle to the list and moving it to the parent's start edge.
class ScrollableUi : public engine::Behaviour {
public:
    engine::TemplateRef UiPrefab;
    int itemCount = 0;
    int Gap = 0;

    static void bind(engine::ClassInfo<ScrollableUi>& c);

    // "horizontal" or "vertical"; other actions do nothing.
    void ScrollView(std::string action);
    void HorizontalScrollar(int count, const engine::TemplateRef& prefab);
    void VerticalScrollar(int count, const engine::TemplateRef& prefab);

    // The items of the last layout, in order.
    std::vector<engine::GameObject*> items() const;

private:
    void layout(int count, const engine::TemplateRef& prefab, bool horizontal);
    bool makeItems(int count, const engine::TemplateRef& prefab);
    void clearItems();
    std::vector<engine::Ref<engine::GameObject>> items_;
};
