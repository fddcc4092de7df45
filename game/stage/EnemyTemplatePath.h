#pragma once
#include <optional>
#include <string>
#include <string_view>

// The object template of a spawned enemy, named from the spawn record's model id
// "model_type_behaviour". The ids come from level data and end up in a resource path, so each
// part must be a whole number written with digits only; anything else names no template.
class EnemyTemplatePath {
public:
    EnemyTemplatePath() = delete;

    // "EnemyModels/<model>/<type>_WexmoorEnemy"
    static std::optional<std::string> soldier(std::string_view modelId);
    // "EnemyModels/<model>/<type>"
    static std::optional<std::string> tank(std::string_view modelId);
    // "EnemyModels/<model>/Helicopter<type>"
    static std::optional<std::string> helicopter(std::string_view modelId);

private:
    struct Ids {
        std::string model, type;
    };
    static std::optional<Ids> split(std::string_view modelId);
};
