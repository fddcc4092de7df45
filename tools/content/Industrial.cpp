// "industrial_fps": a refinery yard of warehouses, a factory hall, silos, container stacks and
// pipe racks under a hazy sky; missions 2 and 3, and the later stages of 4 and 5.
#include "Dressing.h"
#include "Environment.h"
#include "Props.h"

namespace gen {

namespace {

void halls(Environment& e) {
    const Object brick = material(0.52f, 0.36f, 0.3f), sheet = material(0.45f, 0.5f, 0.52f);
    // Centres are given, so a building stands on the ground when its y is half its height, here 7
    // for 14.
    e.pieces.push_back({"Warehouse1", {0, 7, -80}, {30, 14, 30}, brick, "concrete"});
    e.pieces.push_back({"Warehouse2", {80, 7, -80}, {30, 14, 40}, sheet, "metal"});
    e.pieces.push_back({"FactoryHall", {40, 9, 60}, {40, 18, 40}, brick, "concrete"});
    // Rests on the hall: centre 18.75 less half of 1.5 is 18, the hall's top. At 42 against 40 it
    // overhangs by 1 on each side.
    e.pieces.push_back({"FactoryHall_Roof", {40, 18.75f, 60}, {42, 1.5f, 42}, sheet, "metal"});
    e.pieces.push_back(
        {"Office", {-95, 4, -40}, {20, 8, 14}, material(0.65f, 0.63f, 0.58f), "concrete"});
    const Object steel = material(0.6f, 0.62f, 0.6f);
    for (int i = 0; i < 3; ++i) {
        // The silos stand at z = 0, 15 and 30; being 9 wide, they leave gaps of 6.
        e.pieces.push_back({"Silo" + std::to_string(i + 1),
                            {-90, 10, 15.f * float(i)},
                            {9, 20, 9},
                            steel,
                            "metal",
                            "Cylinder"});
    }
    e.pieces.push_back({"Chimney",
                        {85, 17.5f, 20},
                        {4, 35, 4},
                        material(0.4f, 0.3f, 0.28f),
                        "concrete",
                        "Cylinder"});
}

void containers(Environment& e) {
    const Object colours[] = {material(0.7f, 0.25f, 0.18f), material(0.2f, 0.4f, 0.6f),
                              material(0.25f, 0.5f, 0.3f), material(0.75f, 0.6f, 0.2f)};
    struct Spot {
        float x, z;
        bool alongZ;
        int layers;
    };
    // A spot is one stack, its x and z the centre. The layers add up to 12 containers.
    const Spot spots[] = {{-20, -20, false, 2}, {0, 10, true, 1},      {-5, 30, false, 2},
                          {70, -10, true, 2},   {95, 45, false, 1},    {-70, 100, false, 2},
                          {20, 100, true, 1},   {-100, -100, false, 1}};
    int n = 1;
    for (const Spot& s : spots) {
        for (int l = 0; l < s.layers; ++l) {
            // The long side of 12 lies along z or x; the height of 2.6 is the same both ways,
            // which the stacking below relies on.
            V3 size = s.alongZ ? V3{2.5f, 2.6f, 12} : V3{12, 2.6f, 2.5f};
            // The first layer's centre is at 1.3 and the second's at 3.9, so each box sits exactly
            // on the one below. `n` counts containers and not stacks, so names stay unique and the
            // two boxes of a stack differ in colour.
            e.pieces.push_back({"Container" + std::to_string(n),
                                {s.x, 1.3f + 2.6f * float(l), s.z},
                                size,
                                colours[size_t(n) % 4],
                                "metal"});
            ++n;
        }
    }
}

void pipes(Environment& e) {
    const Object pipe = material(0.55f, 0.5f, 0.35f), support = material(0.35f, 0.35f, 0.37f);
    // A pipe rack high over the yard: walked under, never into.
    e.pieces.push_back({"PipeRack", {-10, 6, 0}, {1.2f, 1.2f, 80}, pipe, "metal"});
    for (int i = 0; i < 5; ++i) {
        // Supports stand at z = -40, -20, 0, 20 and 40. They reach up to 6, the rack's middle, so
        // no gap shows between them.
        e.pieces.push_back({"PipeSupport" + std::to_string(i + 1),
                            {-10, 3, -40.f + 20.f * float(i)},
                            {0.5f, 6, 0.5f},
                            support,
                            "metal"});
    }
}

}  // namespace

Environment industrial() {
    Environment e;
    e.sceneName = "industrial_fps";
    e.half = 120;
    e.groundMat = material(0.42f, 0.42f, 0.4f);
    e.groundTag = "concrete";
    e.ambient = color(0.33f, 0.34f, 0.38f);
    e.skyColor = color(0.45f, 0.48f, 0.52f);
    e.horizonColor = color(0.62f, 0.6f, 0.56f);
    e.fog = true;
    e.fogColor = color(0.55f, 0.55f, 0.58f);
    e.fogDensity = 0.006f;
    e.sunAngles = {40, 120, 0};
    e.sunColor = color(0.9f, 0.92f, 1);
    e.sunIntensity = 0.85f;
    // The zones come first because the cover, flanks and props below are placed from them.
    e.zones = {makeZone("Zone1", {-60, 0, -95}, 40), makeZone("Zone2", {30, 0, -30}, 40),
               makeZone("Zone3", {-40, 0, 45}, 40)};
    const Object barrier = material(0.72f, 0.72f, 0.68f);
    for (const Zone& z : e.zones) addZoneCover(e, z, barrier, "concrete", {3, 1.1f, 0.8f});
    halls(e);
    containers(e);
    pipes(e);
    // Flanks must come after the halls, containers and pipes: one that would stand in a piece
    // already there is left out, so added earlier they would not give way to the buildings.
    for (const Zone& z : e.zones) addZoneFlanks(e, z, material(0.35f, 0.42f, 0.5f), "metal");
    addPerimeter(e, material(0.5f, 0.5f, 0.5f), 4);
    addZoneProps(e, e.zones.front(), PropSet{2, "Shotgun", false, true});
    const V3 lamps[] = {{-30, 0, -60}, {15, 0, -55}, {55, 0, 5}, {-25, 0, 40}, {-60, 0, 75}};
    int n = 1;
    for (const V3& at : lamps) {
        e.extras.push_back(
            lampPost("YardLamp" + std::to_string(n), at, color(1, 0.8f, 0.55f), 1.4f, n % 2 == 1));
        ++n;
    }
    // The chimney is 35 tall and stands on the ground, so this is 0.6 above its top. Move both
    // together.
    e.extras.push_back(beacon("ChimneyBeacon", {85, 35.6f, 20}));
    return e;
}

}  // namespace gen
