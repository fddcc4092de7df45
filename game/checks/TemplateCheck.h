#pragma once
#include <string>
#include <vector>

#include "game/checks/ContentReport.h"

// The checks of the object templates the stage makes copies of: enemies under "EnemyModels/"
// carry the "Enemy" tag, a collider, something to draw and a path follower for their spawn
// path; pooled objects under "Pools/" carry their kind's name and give themselves back.
class TemplateCheck {
public:
    // The template resource paths under the folders above (and "Managers/"), sorted.
    static std::vector<std::string> templatePaths();
    // Makes a copy, checks it and removes it again. Run it in a world without the managers the
    // template may hold (a duplicate removes itself).
    static void check(const std::string& path, ContentReport& report);
};
