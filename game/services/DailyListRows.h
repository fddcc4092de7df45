#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

// Lays out a column of list rows from one template under a container, top to bottom. Rows
// from an earlier layout are removed first, so a rebuilt list holds only the new rows.
class DailyListRows {
public:
    DailyListRows() = delete;

    static std::vector<engine::GameObject*> build(engine::GameObject* container,
                                                  const engine::TemplateRef& row, int count,
                                                  float gap);
};
