#include "game/enemies/EnemiesController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void EnemiesController::bind(engine::ClassInfo<EnemiesController>& c) {
    c.field("enemies", &EnemiesController::enemies).field("value", &EnemiesController::value);
}

void EnemiesController::start() {
    int count = value == 1 ? 2 : value == 0 ? 5 : 0;
    // A shorter list than the group switches on what it has.
    count = std::min(count, static_cast<int>(enemies.size()));
    for (int i = 0; i < count; ++i) {
        if (enemies[i]) enemies[i]->setActive(true);
    }
}
