/*
 * Builds resource paths from a model id by splitting it at the underscores and checking that each
 * part is one to five digits. Two or three parts are accepted; the third is checked but does not
 * enter the path. For "3_12_1", soldier gives "EnemyModels/3/12_WexmoorEnemy" and helicopter gives
 * "EnemyModels/3/Helicopter12".
 */
#include "game/stage/EnemyTemplatePath.h"

#include <vector>

namespace {

// A 16-bit id: one to five digits.
bool isId(std::string_view part) {
    if (part.empty() || part.size() > 5) return false;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Empty parts are kept, so "3__1" gives "3", "" and "1", and isId then rejects the id. The views
// point into the caller's text; split copies what it keeps into strings.
std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        size_t at = text.find('_', from);
        out.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

std::optional<EnemyTemplatePath::Ids> EnemyTemplatePath::split(std::string_view modelId) {
    std::vector<std::string_view> p = parts(modelId);
    if (p.size() < 2 || p.size() > 3) return std::nullopt;
    for (std::string_view part : p) {
        if (!isId(part)) return std::nullopt;
    }
    return Ids{std::string(p[0]), std::string(p[1])};
}

std::optional<std::string> EnemyTemplatePath::soldier(std::string_view modelId) {
    auto ids = split(modelId);
    if (!ids) return std::nullopt;
    return "EnemyModels/" + ids->model + "/" + ids->type + "_WexmoorEnemy";
}

std::optional<std::string> EnemyTemplatePath::tank(std::string_view modelId) {
    auto ids = split(modelId);
    if (!ids) return std::nullopt;
    return "EnemyModels/" + ids->model + "/" + ids->type;
}

std::optional<std::string> EnemyTemplatePath::helicopter(std::string_view modelId) {
    auto ids = split(modelId);
    if (!ids) return std::nullopt;
    return "EnemyModels/" + ids->model + "/Helicopter" + ids->type;
}
