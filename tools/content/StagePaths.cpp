// The shared places of every environment zone, under "StagePaths" in the gameplay scene:
// start and end points, the player's path and his way on to the next zone, the soldiers' lanes
// and the vehicles' routes.
#include "GameplayScene.h"
#include "StageObjects.h"

namespace gen {

std::string zonePath(const std::string& environment, int zone) {
    return "StagePaths/" + environment + "/Zone" + std::to_string(zone + 1);
}

Object waypointPath(const std::string& name, const std::vector<V3>& points) {
    Obj path(name);
    path.comp("WaypointPath");
    int n = 1;
    for (const V3& p : points) path.child(Obj("P" + std::to_string(n++)).pos(p));
    return path.json();
}

Object stagePaths(const std::vector<Environment>& environments) {
    Obj root("StagePaths");
    for (const Environment& env : environments) {
        Obj e(env.sceneName);
        int z = 1;
        for (const Zone& zone : env.zones) {
            Obj zo("Zone" + std::to_string(z++));
            zo.child(Obj("PlayerStart").pos(zone.playerPath.front()));
            zo.child(Obj("PlayerEnd").pos(zone.playerPath.back()));
            zo.child(waypointPath("PlayerPath", zone.playerPath));
            if (!zone.moveOn.empty()) zo.child(waypointPath("MoveOn", zone.moveOn));
            for (size_t i = 0; i < zone.lanes.size(); ++i) {
                zo.child(waypointPath("Lane" + std::to_string(i + 1), zone.lanes[i]));
            }
            zo.child(waypointPath("VehicleLane", zone.vehicleLane));
            zo.child(waypointPath("HeliLane", zone.heliLane));
            e.child(zo);
        }
        root.child(e);
    }
    return root.json();
}

}  // namespace gen
