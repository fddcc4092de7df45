/*
 * Measures whether the player's guns reach the enemies from where he stands. `controllerReach`
 * works out one distance per player controller from its rays and launched rounds; `check` takes a
 * single reach and compares it with the farthest place of each slot, gun emplacement and
 * helicopter, location by location. Distances are straight lines from the start positions, so
 * cover and terrain play no part. It also makes sure that the path out of one location leads to
 * the start of the next, because the later distances rely on the player arriving there.
 */
#include "game/checks/ReachCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"
#include "game/data/EnemyMeta.h"
#include "game/enemies/HeliAI.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/stage/LevelOrganiser.h"
// The player's side lives in later areas; their libraries come with the game's setup.
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"
#include "game/weapons/Bullet_FPsTps.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/raycastfire.h"

namespace {

// A round flies at its top speed until the pool takes it back; a tracer for its mover's time, a
// missile (whose speed is per physics step) for its life.
float roundReach(const engine::TemplateRef& t) {
    // Estimates speed times flight time from the template's JSON, without spawning the round.
    // Without a template the reach is 0.
    if (!t || !t->data) return 0;
    // The flight time starts as the pool's limit and stays so unless a component below sets its
    // own; `MoverBullet` changes just the speed.
    float speed = 0, flight = Damage_Tps::kPoolAfter;
    bool hurts = false;
    // Components are read in their listed order, so if two of them set the speed, the later one
    // counts.
    for (const auto& c : t->data->value("components", engine::Json::array())) {
        const engine::Json fields = c.value("fields", engine::Json::object());
        const std::string type = c.value("type", "");
        if (type == "MoverBullet")
            speed = std::max(fields.value("SpeedMax", 0.f), fields.value("Speed", 0.f));
        if (type == "Bullet_FPsTps") {
            speed = fields.value("speed", 0.8f);
            flight = Bullet_FPsTps::kFlight;
        }
        if (type == "Bullet_TpsFps") {
            // The defaults stand in for fields the template leaves out: 500 for 3 seconds gives a
            // reach of 1500.
            speed = float(fields.value("speed", 500));
            flight = fields.value("life", 3.f);
        }
        if (type == "MoverMissile") {
            // The step length scales the speed: with a step of 0.02, a speed of 80 becomes 1.6,
            // and the default flight of 5 - 0.5 = 4.5 gives a reach of 7.2.
            speed = std::max(fields.value("SpeedMax", 80.f), fields.value("Speed", 80.f)) *
                    engine::Time::fixedDeltaTime();
            flight = fields.value("LifeTime", 5.f) - 0.5f;  // it goes off before its end
        }
        if (type == "Damage_Tps" || type == "Damage") hurts = true;
    }
    // A round without a damage component cannot hurt, so it adds no reach however far it flies.
    return hurts ? speed * flight : 0;
}

// The best weapon decides: a ray of 100 and a launcher whose round flies 150 give 150. Slots
// without a launcher are passed over.
float reachOf(const WeaponController& c) {
    float reach = 0;
    for (const raycastfire* f : c.gameObject()->getComponentsInChildren<raycastfire>(true))
        reach = std::max(reach, f->range);
    for (size_t slot = 0; slot < c.WeaponLists.size(); ++slot) {
        if (const WeaponLauncher* l = c.launcherAt(int(slot)))
            reach = std::max(reach, roundReach(l->Missile));
    }
    return reach;
}

// A null path or one without waypoints gives an empty list, so callers must test the size before
// using `front()` or `back()`.
std::vector<engine::Vec3> pointsOf(const engine::GameObject* path) {
    std::vector<engine::Vec3> out;
    auto* wp = path ? path->getComponent<engine::WaypointPath>() : nullptr;
    for (int i = 0; wp && i < wp->count(); ++i) out.push_back(wp->point(i));
    return out;
}

// Rounded for the message only; the checks compare the exact values, so 100.4 against 100 fails
// though both print as "100 m".
std::string metres(float d) {
    return std::to_string(int(std::lround(d))) + " m";
}

// Takes the worst start, since the player may begin at any of them. An empty list would give 0 and
// pass everything, which is why `check` skips a location without starts.
float farthestFrom(const std::vector<engine::Vec3>& starts, const engine::Vec3& p) {
    float farthest = 0;
    for (const engine::Vec3& start : starts) farthest = std::max(farthest, glm::length(p - start));
    return farthest;
}

void checkKind(const EnemyLevelMeta& kind, const std::vector<engine::Vec3>& starts, float reach,
               const std::string& where, ContentReport& r) {
    // Both the shared list and the per-wave lists are gathered, so the kind's layout need not be
    // known here.
    std::vector<const EnemyMeta*> slots;
    for (const auto& s : kind.wavesMeta) slots.push_back(s.get());
    for (const auto& w : kind.perWaveMeta)
        for (const auto& s : w.wavesMeta) slots.push_back(s.get());
    // `unique` drops only neighbouring equals, so the pointers are sorted first. Without this a
    // slot used in two waves would be counted and reported twice.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (const EnemyMeta* slot : slots) {
        if (!slot) continue;  // the data check names it
        std::vector<engine::Vec3> places = pointsOf(slot->path.get());
        // The slot's own place is measured along with its path points, so a slot without a path is
        // still checked.
        places.push_back(slot->transform()->position());
        float farthest = 0;
        for (const engine::Vec3& p : places) farthest = std::max(farthest, farthestFrom(starts, p));
        r.counted("enemies in reach");
        r.expect(farthest <= reach, where + " slot " + slot->gameObject()->name(),
                 "stands " + metres(farthest) + " from the player's start, beyond the " +
                     metres(reach) + " his guns reach");
    }
}

// A gun emplacement stays where it is dug in: it must fall before its location is cleared, so
// it is measured from that location's start (one under no location from the first, where play
// begins).
void checkEmplacements(const LevelOrganiser& o, size_t location,
                       const std::vector<engine::Vec3>& starts, float reach,
                       const std::string& where, ContentReport& r) {
    // Locations are indexed from 0 but their objects are named from 1: index 0 looks for
    // "Location1".
    const std::string own = "Location" + std::to_string(location + 1);
    for (const VxFixedGunnerWeaponController* gun :
         o.gameObject()->getComponentsInChildren<VxFixedGunnerWeaponController>(true)) {
        // Climbs to the ancestor directly below the organiser, whose name tells the location. It
        // also stops at a root, which has no parent and so belongs to no location.
        const engine::Transform* under = gun->transform();
        while (under->parent() && under->parent() != o.transform()) under = under->parent();
        const bool inLocation =
            under->parent() && under->gameObject()->name().rfind("Location", 0) == 0;
        // Whole names are compared, so "Location10" is not taken for "Location1". A gun under
        // "Location2" is measured at index 1, one outside the locations at index 0.
        if (inLocation ? under->gameObject()->name() != own : location != 0) continue;
        const float d = farthestFrom(starts, gun->transform()->position());
        r.counted("enemies in reach");
        r.expect(d <= reach, where + " emplacement " + gun->gameObject()->name(),
                 "stands " + metres(d) + " from the player's start, beyond the " + metres(reach) +
                     " his guns reach");
    }
}

// The scene helicopter of a location flies in along its approach and hovers among its points:
// the player must reach it all the way.
void checkHelicopters(const LevelOrganiser& o, size_t location,
                      const std::vector<engine::Vec3>& starts, float reach,
                      const std::string& where, ContentReport& r) {
    const std::string own = "Location" + std::to_string(location + 1);
    for (const HeliAI* heli : o.gameObject()->getComponentsInChildren<HeliAI>(true)) {
        const engine::Transform* under = heli->transform();
        while (under->parent() && under->parent() != o.transform()) under = under->parent();
        const bool inLocation =
            under->parent() && under->gameObject()->name().rfind("Location", 0) == 0;
        if (inLocation ? under->gameObject()->name() != own : location != 0) continue;
        // Collects the origins, the destinations and the points of the path it follows, if it has
        // one; the farthest of them decides.
        std::vector<engine::Vec3> places;
        for (const auto& t : heli->heli_origin)
            if (t) places.push_back(t->position());
        for (const auto& t : heli->heli_dest)
            if (t) places.push_back(t->position());
        if (const auto* path = heli->gameObject()->getComponent<engine::PathFollower>()) {
            if (const engine::WaypointPath* wp = path->path())
                for (int i = 0; i < wp->count(); ++i) places.push_back(wp->point(i));
        }
        float farthest = 0;
        for (const engine::Vec3& p : places) farthest = std::max(farthest, farthestFrom(starts, p));
        r.counted("enemies in reach");
        r.expect(farthest <= reach, where + " helicopter " + heli->gameObject()->name(),
                 "flies " + metres(farthest) + " from the player's start, beyond the " +
                     metres(reach) + " his guns reach");
    }
}

}  // namespace

// The result runs parallel to `allControllers`, so a controller's index finds its reach; a missing
// one holds its place with 0. The list is empty when no registry is found.
std::vector<float> ReachCheck::controllerReach() {
    std::vector<float> out;
    for (engine::Scene* s : engine::Engine::get().allScenes()) {
        for (engine::GameObject* root : s->rootObjects()) {
            for (const AllGameControllers* reg :
                 root->getComponentsInChildren<AllGameControllers>(true)) {
                // Each registry starts the list anew, so with several the last one found counts
                // and their entries do not mix.
                out.clear();
                for (const auto& c : reg->allControllers) out.push_back(c ? reachOf(*c) : 0.f);
            }
        }
    }
    return out;
}

void ReachCheck::check(const LevelOrganiser& o, float reach, const std::string& where,
                       ContentReport& r) {
    const auto& locations = o.locationWavesMeta.locationsMeta;
    for (size_t i = 0; i < locations.size(); ++i) {
        const SingleLocationWaveMeta& loc = locations[i];
        const std::string at = where + " location " + std::to_string(i + 1);
        std::vector<engine::Vec3> starts;
        for (const auto& s : loc.playerLevelMeta.startPositions)
            if (s) starts.push_back(s->position());
        if (starts.empty()) continue;  // the data check names it
        // The last location has no next one and needs no way on.
        if (i + 1 < locations.size()) {
            // The ride on: from here to where the next location places the player.
            std::vector<engine::Vec3> way = pointsOf(loc.playerLevelMeta.GetPathOnIndex(0));
            const auto& next = locations[i + 1].playerLevelMeta.startPositions;
            if (r.expect(way.size() >= 2, at, "no way on to the next location (path 0)")) {
                // `starts` holds at least one entry here, and `way` two. The path must begin less
                // than 2 units from the first start.
                r.expect(glm::length(way.front() - starts.front()) < 2, at,
                         "its way on does not start at its start point");
                for (const auto& n : next) {
                    // The path's end must lie within 1 unit of each start the next location names;
                    // an empty entry is passed over.
                    r.expect(!n || glm::length(way.back() - n->position()) < 1, at,
                             "its way on does not end at the next location's start point");
                }
            }
        }
        checkKind(loc.soldierEnemiesMeta, starts, reach, at + " soldiers", r);
        checkKind(loc.tankParams, starts, reach, at + " tanks", r);
        checkKind(loc.HeliParams, starts, reach, at + " vehicles", r);
        checkKind(loc.HumveeParams, starts, reach, at + " armoured cars", r);
        // The emplacement and helicopter checks take the index from 0 and build the name
        // themselves, while `at` already carries the number from 1.
        checkEmplacements(o, i, starts, reach, at, r);
        checkHelicopters(o, i, starts, reach, at, r);
    }
}
