// One stage's level organiser: its settings, the wave tables of its locations and the spawn
// slots they draw from, plus the intro and cut-scene objects where the stage has them.
#include <algorithm>
#include <stdexcept>

#include "GameplayScene.h"
#include "Models.h"
#include "StageObjects.h"
#include "Templates.h"

namespace gen {

namespace {

// Pads to two digits, so 3 gives "03" and 12 stays "12". Slot names and the paths to them both use
// it.
std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Object refs(const std::vector<std::string>& paths) {
    Object list = Object::array();
    for (const auto& p : paths) list.push_back(refTo(p));
    return list;
}

// The kind record of a location: its waves and, for each, the slots it draws from.
Object kindRecord(const KindPlan& kind, const std::vector<std::string>& slots,
                  const std::vector<std::vector<std::string>>& perWave) {
    // Three parallel lists, one entry per wave, which must stay the same length and order. perWave
    // needs at least as many entries as kind.waves, because it is indexed without a check.
    Object waves = Object::array(), thresholds = Object::array(), counts = Object::array();
    for (size_t w = 0; w < kind.waves.size(); ++w) {
        waves.push_back(
            Object{{"name", "wave" + std::to_string(w + 1)}, {"wavesMeta", refs(perWave[w])}});
        thresholds.push_back(kind.waves[w].threshold);
        counts.push_back(kind.waves[w].count);
    }
    return Object{{"enemiesCount", kind.enemies},
                  {"wavesMeta", refs(slots)},
                  {"perWaveMeta", waves},
                  {"waveGenerationAtCount", thresholds},
                  {"enemiesCountInWave", counts}};
}

// The two halves of a location: `object` is the scene node that holds the spawn slots, and
// `record` is the data in the organiser's component that refers to them by path. Obj has no
// default constructor, so it starts with a name that location() replaces.
struct LocationOut {
    Obj object{"Location"};
    Object record;
};

// Where the player is placed and how he leaves: every location but the last leads on along its
// zone's way to the next zone's start, which the ride and the cut-scene take as path 0.
Object playerPlaces(const std::string& zoneRef, const std::string& nextZoneRef) {
    if (nextZoneRef.empty()) {
        return Object{{"startPositions", refs({zoneRef + "/PlayerStart"})},
                      {"endPositions", refs({zoneRef + "/PlayerEnd"})},
                      {"path", refs({zoneRef + "/PlayerPath"})}};
    }
    return Object{{"startPositions", refs({zoneRef + "/PlayerStart"})},
                  {"endPositions", refs({nextZoneRef + "/PlayerStart"})},
                  {"path", refs({zoneRef + "/MoveOn", zoneRef + "/PlayerPath"})}};
}

LocationOut location(const StagePlan& plan, const LocationPlan& loc, int index, const Zone& zone,
                     const std::string& zoneRef, const std::string& nextZoneRef,
                     const std::string& organiser) {
    const StageRecord& s = *plan.record;
    LocationOut out;
    const std::string name = "Location" + std::to_string(index + 1);
    out.object = Obj(name);
    const std::string here = organiser + "/" + name;
    // Soldiers: up to twelve slots, each wave taking the next ones round the lanes.
    std::vector<std::string> soldierSlots;
    int slotCount = std::min<int>(int(zone.soldierSlots.size()), loc.soldiers.enemies);
    for (int k = 0; k < slotCount; ++k) {
        std::string slot = "SoldierSlot" + two(k + 1);
        const EnemyModel& m = s.soldierModels[size_t(k) % s.soldierModels.size()];
        std::string lane = zoneRef + "/Lane" + std::to_string(k % int(zone.lanes.size()) + 1);
        out.object.child(spawnSlot(slot, zone.soldierSlots[size_t(k)], m, lane, false));
        soldierSlots.push_back(here + "/" + slot);
    }
    std::vector<std::vector<std::string>> soldierWaves;
    for (const Wave& w : loc.soldiers.waves) {
        std::vector<std::string> slots;
        for (int i = 0; i < w.count; ++i)
            slots.push_back(soldierSlots[size_t((w.threshold + i) % slotCount)]);
        soldierWaves.push_back(slots);
    }
    // Vehicles: one slot each, on the ground road or the flight route.
    std::vector<std::string> vehicleSlots;
    std::vector<std::vector<std::string>> vehicleWaves;
    for (size_t v = 0; v < loc.vehicleIsTank.size(); ++v) {
        bool tank = loc.vehicleIsTank[v];
        std::string slot = "VehicleSlot" + two(int(v) + 1);
        const auto& places = tank ? zone.vehicleSlots : zone.heliSlots;
        out.object.child(spawnSlot(slot, places[v % places.size()], tank ? s.tank : s.heli,
                                   zoneRef + (tank ? "/VehicleLane" : "/HeliLane"), true));
        vehicleSlots.push_back(here + "/" + slot);
        vehicleWaves.push_back({here + "/" + slot});
    }
    // A player who waits at the start is found: the zone round it raises the alert.
    Obj zoneBox("AlertZone");
    zoneBox.pos(zone.playerPath.front() + V3{0, 1, 0});
    zoneBox.comp("BoxCollider", Object{{"size", vec({6, 2, 6})}, {"isTrigger", true}});
    zoneBox.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
    zoneBox.comp("AlertScript");
    out.object.child(zoneBox);
    // Gun emplacements behind the cover: a group switched on with the stage, each a target the
    // location needs destroyed.
    if (loc.emplacements > 0) {
        Obj group("EnemyGroup");
        Object members = Object::array();
        const V3 spots[] = {{-8, 0, 24}, {8, 0, 24}};
        for (int e = 0; e < loc.emplacements && e < 2; ++e) {
            const std::string name = "Emplacement" + std::to_string(e + 1);
            group.child(Object{{"template", "Emplacements/GunEmplacement"},
                               {"name", name},
                               {"position", vec(zone.origin + spots[e])},
                               {"rotation", vec({0, 180, 0})},
                               {"active", false}});
            members.push_back(refTo(here + "/EnemyGroup/" + name));
        }
        // Group 1 is the first two entries.
        group.comp("EnemiesController", Object{{"enemies", members}, {"value", 1}});
        out.object.child(group);
    }
    // From cover: the third-person controller walks the player path to the middle place at its
    // end and steps between it and the places behind the two blocks beside it. At
    // the right-hand place a message offers the way out on foot: its tap hands over to the
    // soldier.
    if (plan.controllerId == kThirdPersonController) {
        Obj places("CoverPlaces");
        const V3 end = zone.playerPath.back();
        places.child(Obj("Left").pos(end + V3{-5, 0, -0.5f}))
            .child(Obj("Middle").pos(end))
            .child(Obj("Right").pos(end + V3{5, 0, -0.5f}));
        out.object.child(places);
        Obj onFoot("OnFootZone");
        onFoot.pos(end + V3{5, 1, -0.5f});
        onFoot.comp("BoxCollider", Object{{"size", vec({1.6f, 2, 1.6f})}, {"isTrigger", true}});
        onFoot.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
        onFoot.comp("PopUpPoints", Object{{"msg", "Tap to leave cover and go on foot"},
                                          {"isEventBased", true},
                                          {"id", kSoldierController}});
        out.object.child(onFoot);
    }
    // Special targets: fuel tanks out in the open that the player's shots must burst, and a
    // line on the message bar at the start that says so.
    for (int t = 0; t < loc.specialTargets; ++t) {
        Obj tank("SpecialTarget" + std::to_string(t + 1));
        tank.pos(zone.origin + V3{-2.5f + 5.f * float(t), 1.2f, 22})
            .scale({2, 1.2f, 2})
            .tag("metal");
        tank.comp("MeshRenderer",
                  Object{{"mesh", "Cylinder"}, {"material", material(0.75f, 0.2f, 0.15f)}});
        tank.comp("BoxCollider", Object{{"size", vec({1, 2, 1})}});
        tank.comp("SpecialTaskObject", Object{{"health", 150}});
        tank.child(Obj("Band")
                       .pos({0, 0.4f, 0})
                       .scale({1.02f, 0.1f, 1.02f})
                       .comp("MeshRenderer", Object{{"mesh", "Cylinder"},
                                                    {"material", material(0.95f, 0.95f, 0.9f)}}));
        for (const Obj& part : models::fuelTankParts()) tank.child(part);
        out.object.child(tank);
    }
    if (loc.specialTargets > 0) {
        Obj say("TargetMessage");
        say.pos(zone.playerPath.front() + V3{0, 1, 0});
        say.comp("BoxCollider", Object{{"size", vec({4, 2, 4})}, {"isTrigger", true}});
        say.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
        say.comp("PopUpPoints", Object{{"msg", "Blow up the red fuel tank ahead"}});
        out.object.child(say);
    }
    // The scene helicopter: it waits out of sight until the player reaches this start, flies in
    // over the enemies' ground and hovers there, firing, until it is shot down.
    if (loc.sceneHelicopter) {
        const V3 o = zone.origin;
        const float h = 16;
        Obj approach("HeliApproach");
        approach.comp("WaypointPath",
                      Object{{"pointMessages", Object::array({"", "", "heli_canStart"})}});
        // From beyond the enemies' ground, yet within the player's reach all the way.
        const V3 way[] = {o + V3{-45, h + 12, 70}, o + V3{-20, h + 5, 45}, o + V3{0, h, 30}};
        for (int k = 0; k < 3; ++k) approach.child(Obj("P" + std::to_string(k + 1)).pos(way[k]));
        out.object.child(approach);
        Obj hover("HeliHover");
        std::vector<std::string> hoverRefs;
        const V3 spots[] = {{-14, h, 28}, {14, h + 2, 34}, {0, h - 2, 24}};
        for (int k = 0; k < 3; ++k) {
            const std::string n = "H" + std::to_string(k + 1);
            hover.child(Obj(n).pos(o + spots[k]));
            hoverRefs.push_back(here + "/HeliHover/" + n);
        }
        out.object.child(hover);
        out.object.child(
            sceneHelicopter(here + "/SceneHelicopter", here + "/HeliApproach", hoverRefs));
        Obj zoneBox("HeliZone");
        zoneBox.pos(zone.playerPath.front() + V3{0, 1, 0});
        zoneBox.comp("BoxCollider", Object{{"size", vec({6, 2, 6})}, {"isTrigger", true}});
        zoneBox.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
        zoneBox.comp("ObjectEnabler",
                     Object{{"objToShow", Object::array({refTo(here + "/SceneHelicopter")})}});
        out.object.child(zoneBox);
    }
    const Object none{{"enemiesCount", 0}};
    out.record =
        Object{{"locName", zone.name},
               {"totalCount", loc.soldiers.enemies + loc.vehicles.enemies},
               {"soldierEnemiesMeta", kindRecord(loc.soldiers, soldierSlots, soldierWaves)},
               {"tankParams", none},
               {"HeliParams", kindRecord(loc.vehicles, vehicleSlots, vehicleWaves)},
               {"HumveeParams", none},
               {"playerLevelMeta", playerPlaces(zoneRef, nextZoneRef)},
               {"locationClearedAction", loc.cutScene ? 1 : 0},
               {"objectiveTaskCount", std::min(loc.emplacements, 2) + loc.specialTargets},
               {"animalTaskCount", loc.huntTarget}};
    return out;
}

Obj introScene(const Zone& zone, const std::string& organiser) {
    const std::string intro = organiser + "/IntroScene";
    Obj camera("IntroCamera");
    camera.pos(zone.introFlight.front());
    camera.comp("Camera", Object{{"depth", 5}, {"fieldOfView", 55}, {"farClipPlane", 600}});
    camera.comp("PathFollower", Object{{"path", refTo(intro + "/IntroFlight")},
                                       {"speed", 9},
                                       {"orient", "full"},
                                       {"moveToPath", false},
                                       {"playOnStart", true}});
    // Halfway round, the flight cuts to the view from the player's start down the first
    // location, for the intro's last seconds.
    camera.comp("CameraSwitch", Object{{"cam1", refTo(intro + "/IntroCamera")},
                                       {"cam2", refTo(intro + "/IntroWatchCamera")}});
    Obj watch("IntroWatchCamera");
    watch.pos(zone.playerPath.front() + V3{0, 2.5f, -3}).rot({6, 0, 0});
    watch.comp("Camera", Object{{"depth", 5}, {"fieldOfView", 55}, {"farClipPlane", 600}});
    Object flight = waypointPath("IntroFlight", zone.introFlight);
    Object messages = Object::array();
    for (size_t i = 0; i < zone.introFlight.size(); ++i)
        messages.push_back(i == 2 ? "switch2Cam2" : "");
    flight["components"][0]["fields"] = Object{{"pointMessages", messages}};
    Obj scene("IntroScene");
    scene.active(false).comp("IntroCompleteScript");
    scene.child(flight).child(camera).child(watch);
    return scene;
}

void addCutScene(Obj& organiser, const Zone& zone, const std::string& path) {
    Obj walker("CutSceneCharacter");
    walker.active(false).pos(zone.origin);
    walker.comp("IntroCharacterMovement");
    walker.comp("PathFollower", Object{{"speed", 1.6f}, {"orient", "yaw"}, {"moveToPath", true}});
    // A soldier of the player's side, walking with his rifle the whole time he is shown.
    walker.child(Object{{"template", "Characters/CutSceneWalker"}, {"name", "Soldier"}});
    // It follows the walker from behind and above, looking at him.
    Obj cam("CutSceneCamera");
    cam.active(false).comp("Camera", Object{{"depth", 4}, {"fieldOfView", 60}});
    cam.comp("SmoothFollow2", Object{{"target", refTo(path + "/CutSceneCharacter")},
                                     {"distance", 6},
                                     {"height", 3},
                                     {"damping", 3}});
    organiser.child(walker).child(cam);
    organiser.comp("LevelCameraAnimationController",
                   Object{{"listOfObjects", refs({path + "/CutSceneCharacter"})},
                          {"cam", refTo(path + "/CutSceneCamera")}});
}

Object loadout(const StagePlan& plan) {
    // Keeps the plan's order of guns; a plan without guns gives an empty list, not a missing key.
    Object items = Object::array();
    for (const GunPlan& g : plan.guns) {
        items.push_back(
            Object{{"gunId", g.gunId}, {"clipSize", g.clipSize}, {"totalAmmos", g.totalAmmos}});
    }
    return Object{{"gunItems", items}};
}

// Rounds per burst by the model's firing type (its middle number): rifle, long and short
// bursts, one heavy round, one grenade.
int burstOf(const std::string& modelId) {
    const size_t a = modelId.find('_'), b = modelId.find('_', a + 1);
    const std::string type = a == std::string::npos ? "" : modelId.substr(a + 1, b - a - 1);
    if (type == "2") return 5;
    if (type == "3") return 2;
    if (type == "4" || type == "5") return 1;
    return 3;
}

}  // namespace

Object spawnSlot(const std::string& name, const V3& at, const EnemyModel& m,
                 const std::string& pathRef, bool vehicle) {
    return Obj(name)
        .pos(at)
        .rot({0, 180, 0})
        .comp("EnemyMeta", Object{{"path", refTo(pathRef)},
                                  {"speed", vehicle ? m.speed * 2 : m.speed},
                                  {"stopPoint", Object::array({2, 4})},
                                  {"attackTime", m.attackTime},
                                  {"damageToPlayer", m.damage},
                                  {"modelId", m.id},
                                  {"health", m.health},
                                  {"bulletBurst", vehicle ? 3 : burstOf(m.id)},
                                  {"damage", m.damage},
                                  {"hitFactor", m.hitFactor},
                                  {"fireRate", m.fireRate},
                                  {"delayTime", m.delayTime}})
        .json();
}

Object stageOrganiser(const StagePlan& plan, const Environment& env, const std::string& path) {
    const StageRecord& s = *plan.record;
    Obj organiser("Stage" + std::to_string(s.stage));
    organiser.active(false);
    Object locations = Object::array();
    for (size_t l = 0; l < plan.locations.size(); ++l) {
        const LocationPlan& loc = plan.locations[l];
        const Zone& zone = env.zones[size_t(loc.zone)];
        const bool last = l + 1 == plan.locations.size();
        if (!last && plan.locations[l + 1].zone != loc.zone + 1) {
            throw std::runtime_error("a stage's locations must follow its zones in order");
        }
        LocationOut out =
            location(plan, loc, int(l), zone, zonePath(env.sceneName, loc.zone),
                     last ? std::string() : zonePath(env.sceneName, loc.zone + 1), path);
        organiser.child(out.object);
        locations.push_back(out.record);
    }
    Object missiles = Object::array();
    for (int m : plan.missiles) missiles.push_back(m);
    Object failed = Object::array();
    for (const auto& f : s.failedTexts) failed.push_back(f);
    // The organiser comes first on its object: the cut-scene controller looks it up there.
    organiser.comp(
        "LevelOrganiser",
        Object{{"isIntroNeeded", plan.intro},
               {"protectAnimals", plan.protectAnimals},
               {"controllerId", plan.controllerId},
               {"isControllerMoveable", plan.moveable},
               {"levelTime", s.time},
               {"levelDescription", s.briefing},
               {"levelFailedStrings", failed},
               {"locationWavesMeta", Object{{"totalLevelEnemies", plan.totalEnemies()},
                                            {"totalLocations", int(plan.locations.size())},
                                            {"currentLocationId", 1},
                                            {"locationsMeta", locations}}},
               {"initialMissilesCount", missiles},
               {"gun", loadout(plan)},
               {"airStrikeController", refTo(path)},
               {"IntroScene", plan.intro ? refTo(path + "/IntroScene") : Object(nullptr)}});
    // Shown with its stage: the HUD's air-strike button reaches this one.
    organiser.comp("AirStrikeController");
    if (plan.intro) organiser.child(introScene(env.zones.front(), path));
    Obj animals("Animals");
    for (size_t l = 0; l < plan.locations.size(); ++l) {
        const Zone& zone = env.zones[size_t(plan.locations[l].zone)];
        int n = 1;
        for (const AnimalPlan& a : plan.locations[l].animals) {
            const char* kinds[] = {"Stag", "Boar", "Sheep", "Wolf"};
            const std::string name = kinds[int(a.kind)] + std::to_string(n++);
            animals.child(animalObject(a.kind, name, path + "/Animals/" + name,
                                       zone.origin + a.offset, zone.origin + a.firstTarget));
        }
    }
    organiser.child(animals);
    if (plan.locations.front().cutScene) addCutScene(organiser, env.zones.front(), path);
    return organiser.json();
}

}  // namespace gen
