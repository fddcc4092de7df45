/*
 * Checks a loaded environment scene for what a stage needs, then checks a stage's start points,
 * paths and spawn slots against the navigation mesh. Both steps query the one active mesh, so the
 * scene's mesh has to be the active one when they run. Points are first snapped to the mesh, and
 * the legs between the snapped points are then tested with navigation raycasts. Findings go into
 * the report, and a failed check seldom stops the ones after it.
 */
#include "game/checks/EnvironmentCheck.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/tween/WaypointPath.h"
#include "game/data/EnemyMeta.h"
#include "game/stage/LevelOrganiser.h"

namespace {

template <class T>
int countInScene(engine::Scene* scene) {
    int n = 0;
    for (engine::GameObject* root : scene->rootObjects()) {
        n += int(root->getComponentsInChildren<T>(true).size());
    }
    return n;
}

// On the mesh: a point of it within 1 m, horizontally close.
bool onMesh(const engine::Vec3& p, engine::Vec3& snapped) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::samplePosition(p, 1.0f, hit)) return false;
    snapped = hit.position;
    // The sample reaches 1 m in space, but only the horizontal shift is judged here, so a height
    // difference alone does not fail a point. Shifts of 0.6 and 0.6 m make about 0.85 and pass;
    // 0.7 and 0.7 make about 0.99 and fail. `snapped` is filled in either case.
    return std::hypot(hit.position.x - p.x, hit.position.z - p.z) < 0.9f;
}

// Stops at the first point off the mesh, since the legs need a snapped position at both ends.
// Blocked legs are reported one by one: four points give legs 1 to 3. An empty list or a single
// point has no legs.
void walk(const std::vector<engine::Vec3>& points, const std::string& what, ContentReport& r) {
    std::vector<engine::Vec3> snapped(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (!r.expect(onMesh(points[i], snapped[i]), what,
                      "point " + std::to_string(i + 1) + " is off the navigation mesh"))
            return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::NavMeshHit hit;
        r.expect(!engine::NavMesh::raycast(snapped[i], snapped[i + 1], hit), what,
                 "leg " + std::to_string(i + 1) + " runs into a wall");
    }
}

std::vector<engine::Vec3> pointsOf(const engine::GameObject* path) {
    std::vector<engine::Vec3> out;
    // A null path, or one without a WaypointPath, gives an empty list.
    auto* wp = path ? path->getComponent<engine::WaypointPath>() : nullptr;
    for (int i = 0; wp && i < wp->count(); ++i) out.push_back(wp->point(i));
    return out;
}

void checkSlots(const EnemyLevelMeta& kind, const std::string& where, EnvironmentCheck::Seen& seen,
                ContentReport& r) {
    for (const auto& wave : kind.perWaveMeta) {
        for (const auto& slot : wave.wavesMeta) {
            if (!slot || slot->transform()->position().y > 1) continue;
            const engine::GameObject* path = slot->path.get();
            std::vector<engine::Vec3> route = pointsOf(path);
            if (route.empty()) continue;  // the data check reports it
            // The way from the slot to the start of its path is a leg of its own and is walked for
            // each slot, even when several slots share the path. The path itself is walked once:
            // two slots on one path make two approaches and one path walk.
            walk({slot->transform()->position(), route.front()},
                 where + " slot " + slot->gameObject()->name(), r);
            if (seen.paths.insert(path).second) walk(route, where + " path " + path->name(), r);
        }
    }
}

}  // namespace

void EnvironmentCheck::checkScene(engine::Scene* scene, ContentReport& r) {
    const std::string where = "scene " + scene->name();
    r.counted("environment scenes");
    r.expect(countInScene<engine::NavMeshSurface>(scene) == 1, where, "needs one NavMeshSurface");
    const engine::NavMeshData* mesh = engine::NavMesh::active();
    r.expect(mesh != nullptr, where, "its navigation mesh did not build");
    r.expect(countInScene<engine::Light>(scene) >= 1, where, "no light");
    r.expect(scene->settings().contains("ambient"), where, "no ambient colour in its settings");
    r.expect(countInScene<engine::Collider>(scene) >= 10, where,
             "fewer than 10 colliders: nothing to take cover behind");
    r.expect(countInScene<engine::MeshRenderer>(scene) >= 10, where,
             "fewer than 10 things to look at");
}

void EnvironmentCheck::checkPlacement(const LevelOrganiser& o, const std::string& where, Seen& seen,
                                      ContentReport& r) {
    // Without a mesh each point would fail, so nothing is placed; checkScene() is where the
    // missing mesh is reported.
    if (!engine::NavMesh::active()) return;
    const auto& locations = o.locationWavesMeta.locationsMeta;
    for (size_t i = 0; i < locations.size(); ++i) {
        const SingleLocationWaveMeta& loc = locations[i];
        const std::string at = where + " location " + std::to_string(i + 1);
        for (const auto& start : loc.playerLevelMeta.startPositions) {
            engine::Vec3 snapped;
            if (start)
                r.expect(onMesh(start->position(), snapped), at,
                         "the player's start is off the navigation mesh");
        }
        for (const auto& path : loc.playerLevelMeta.path) {
            // The same set serves player and enemy paths, so a path walked here is not walked
            // again for a slot, and its problems appear under the first place that used it.
            if (path && seen.paths.insert(path.get()).second)
                walk(pointsOf(path.get()), at + " player path", r);
        }
        checkSlots(loc.soldierEnemiesMeta, at + " soldiers", seen, r);
        checkSlots(loc.HeliParams, at + " vehicles", seen, r);
    }
}
