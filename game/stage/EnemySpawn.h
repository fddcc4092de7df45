#pragma once
#include <optional>
#include <string>

class EnemyMeta;

namespace engine {
class GameObject;
}

// One enemy of a wave: the template made at the spawn slot's pose, on the slot's path, and
// handed its record.
class EnemySpawn {
public:
    EnemySpawn() = delete;

    // Null (with an error line) when the model id names no template or the template is
    // missing. Vehicles get the record's stop points before the record itself.
    static engine::GameObject* create(const std::optional<std::string>& templatePath,
                                      const EnemyMeta& record, int index, bool isVehicle);
};
