/*
 * Checks that templates can be used: templatePaths lists the candidates under three resource
 * folders, and check loads one, makes a live copy, tests it by the rules of its folder and
 * destroys it. The path links the two, since its leading folder picks the extra rules. Findings go
 * into the caller's ContentReport.
 */
#include "game/stage/TemplateCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/tween/PathFollower.h"
#include "game/stage/DummypooledObject.h"

namespace {

void checkEnemy(const engine::GameObject* copy, const std::string& where, ContentReport& r) {
    r.counted("enemy templates");
    r.expect(copy->compareTag("Enemy"), where, "an enemy is tagged \"Enemy\"");
    r.expect(copy->getComponentInChildren<engine::Collider>(true) != nullptr, where,
             "no collider to be hit");
    r.expect(copy->getComponentInChildren<engine::Renderer>(true) != nullptr, where,
             "nothing to draw");
    r.expect(copy->getComponentInChildren<engine::PathFollower>(true) != nullptr, where,
             "no path follower for its spawn path");
}

void checkPooled(const engine::GameObject* copy, const std::string& path, const std::string& where,
                 ContentReport& r) {
    r.counted("pool templates");
    // The kind is the last part of the path: "Pools/Shell" gives "Shell", so the copy must be
    // named "Shell(Clone)". With no slash, npos + 1 wraps to 0 and the whole path is kept.
    std::string kind = path.substr(path.rfind('/') + 1);
    r.expect(copy->name() == kind + "(Clone)", where,
             "the pool finds its kind by the template's name " + kind);
    r.expect(copy->getComponent<DummypooledObject>() != nullptr, where,
             "never goes back to its pool");
}

}  // namespace

std::vector<std::string> TemplateCheck::templatePaths() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root = engine::Resources::resourcesRoot();
    for (const char* folder : {"EnemyModels", "Pools", "Managers"}) {
        // The directory iterator throws on a missing folder, so an absent one is skipped.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Relative to the root, without extension and with forward slashes: the form the
            // prefix tests in check rely on.
            fs::path rel = fs::relative(entry.path(), root);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    // Directory order is unspecified; sorting keeps the order the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

void TemplateCheck::check(const std::string& path, ContentReport& r) {
    const std::string where = "template " + path;
    engine::TemplateRef t = engine::Resources::loadTemplate(path);
    if (!r.expect(t != nullptr, where, "does not load")) return;
    // A long-lived manager's copy may remove itself while it wakes: hold it by handle.
    engine::Ref<engine::GameObject> copy(engine::instantiate(t));
    if (!r.expect(bool(copy), where, "makes no copy")) return;
    // rfind at position 0 is a starts-with test. A "Managers/" path matches neither prefix and is
    // only loaded and copied.
    if (path.rfind("EnemyModels/", 0) == 0) checkEnemy(copy.get(), where, r);
    if (path.rfind("Pools/", 0) == 0) checkPooled(copy.get(), path, where, r);
    if (copy) engine::destroyImmediate(copy.get());
}
