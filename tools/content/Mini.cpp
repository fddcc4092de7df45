// "FPS_Mini_Environement_1": a small farming compound of houses, walls, trees, a pond and a
// watchtower; the first two stages of missions 4 and 5. Also the small arenas of the loaders.
#include "Dressing.h"
#include "Environment.h"
#include "Props.h"

namespace gen {

namespace {

// A spot is the house's centre on the ground, while pieces are placed by their own centres, so
// half the height is added: a body 5 high sits at 2.5.
void houses(Environment& e) {
    const Object wall = material(0.78f, 0.72f, 0.6f), roof = material(0.5f, 0.22f, 0.16f);
    const V3 spots[] = {{30, 0, -55}, {55, 0, -40}, {45, 0, 50},
                        {10, 0, 60},  {-65, 0, 0},  {60, 0, 20}};
    int n = 1;
    for (const V3& s : spots) {
        // Numbers follow the list's order, so a spot inserted in the middle renames the houses
        // after it.
        std::string name = "House" + std::to_string(n++);
        e.pieces.push_back({name, s + V3{0, 2.5f, 0}, {8, 5, 8}, wall, "concrete"});
        // At 5.6 and 1.2 high, the roof starts at 5.0, right on top of the walls; 9 wide over 8,
        // it overhangs by 0.5 on each side.
        e.pieces.push_back({name + "_Roof", s + V3{0, 5.6f, 0}, {9, 1.2f, 9}, roof, "wood"});
    }
}

// The size sets which way a wall runs: A and C along Z, B along X. Wall A, 30 long about z -10,
// reaches from -25 to 5.
void walls(Environment& e) {
    const Object stone = material(0.6f, 0.58f, 0.55f);
    e.pieces.push_back({"CompoundWallA", {60, 0.6f, -10}, {0.6f, 1.2f, 30}, stone, "concrete"});
    e.pieces.push_back({"CompoundWallB", {-50, 0.6f, 55}, {20, 1.2f, 0.6f}, stone, "concrete"});
    e.pieces.push_back({"CompoundWallC", {-70, 0.6f, -50}, {0.6f, 1.2f, 24}, stone, "concrete"});
}

void trees(Environment& e) {
    const V3 spots[] = {{-60, 0, -40}, {-65, 0, 40}, {68, 0, -70}, {-5, 0, -72},
                        {5, 0, -45},   {35, 0, 70},  {-70, 0, 70}, {70, 0, 60}};
    int n = 1;
    for (const V3& s : spots) {
        std::string name = "Tree" + std::to_string(n++);
        e.pieces.push_back({name,
                            s + V3{0, 2, 0},
                            {0.6f, 4, 0.6f},
                            material(0.36f, 0.25f, 0.15f),
                            "wood",
                            "Cylinder"});
        // The crown, 4 across about height 5, reaches down to 3 and so overlaps the trunk without
        // a gap.
        e.pieces.push_back({name + "_Crown",
                            s + V3{0, 5, 0},
                            {4, 4, 4},
                            material(0.22f, 0.42f, 0.2f),
                            "Untagged",
                            "Sphere",
                            false});
    }
}

void watchtower(Environment& e) {
    const Object wood = material(0.45f, 0.32f, 0.2f);
    const V3 base{-60, 0, -68};
    int n = 1;
    for (float dx : {-1.5f, 1.5f}) {
        for (float dz : {-1.5f, 1.5f}) {
            e.pieces.push_back({"Watchtower_Leg" + std::to_string(n++),
                                base + V3{dx, 3, dz},
                                {0.3f, 6, 0.3f},
                                wood,
                                "wood"});
        }
    }
    // The legs end at 6, where the deck, 0.4 thick about 6.2, begins; it reaches 0.5 past their
    // centres.
    e.pieces.push_back({"Watchtower_Deck", base + V3{0, 6.2f, 0}, {4, 0.4f, 4}, wood, "wood"});
}

}  // namespace

Environment mini() {
    Environment e;
    e.sceneName = "FPS_Mini_Environement_1";
    e.half = 80;
    e.groundMat = material(0.45f, 0.4f, 0.28f);
    e.ambient = color(0.45f, 0.43f, 0.4f);
    e.skyColor = color(0.4f, 0.6f, 0.9f);
    e.horizonColor = color(0.9f, 0.85f, 0.75f);
    e.sunAngles = {35, -60, 0};
    e.sunColor = color(1, 0.92f, 0.8f);
    e.sunIntensity = 1.2f;
    e.cellSize = 0.25f;
    e.zones = {makeZone("Zone1", {-35, 0, -60}, 40), makeZone("Zone2", {20, 0, -20}, 40),
               makeZone("Zone3", {-25, 0, 20}, 40)};
    const Object crates = material(0.55f, 0.42f, 0.25f);
    // The zones must be set before this. The loop holds references into e.zones while e is passed
    // along, so a helper that added zones would leave them dangling.
    for (const Zone& z : e.zones) addZoneCover(e, z, crates, "wood", {1.4f, 1.4f, 1.4f});
    houses(e);
    walls(e);
    trees(e);
    watchtower(e);
    for (const Zone& z : e.zones) addZoneFlanks(e, z, material(0.62f, 0.5f, 0.35f), "wood");
    addPerimeter(e, material(0.5f, 0.45f, 0.38f), 2.5f);
    addZoneProps(e, e.zones.front(), PropSet{14, "Crossbow", false, true});
    e.extras.push_back(water("Pond", {50, 0.03f, -5}, {14, 0.04f, 10}));
    e.extras.push_back(lampPost("YardLamp1", {-10, 0, -20}, color(1, 0.85f, 0.6f), 1.2f, true));
    return e;
}

Environment arena(const std::string& sceneName, float half, float hue) {
    Environment e;
    e.sceneName = sceneName;
    e.half = half;
    // The hue moves red and blue in opposite directions: 0.1 gives 0.45, 0.4, 0.28. Both stay
    // within 0 to 1 for hues from -0.35 to 0.38.
    e.groundMat = material(0.35f + hue, 0.4f, 0.38f - hue);
    e.ambient = color(0.4f, 0.42f, 0.45f);
    e.skyColor = color(0.4f, 0.55f, 0.8f);
    e.horizonColor = color(0.8f, 0.82f, 0.85f);
    e.sunAngles = {45, 30, 0};
    e.sunColor = color(1, 0.95f, 0.9f);
    // The zone's centre lies 10 in from the arena's -Z edge: a half of 30 puts it at z -20.
    e.zones = {makeZone("Zone1", {0, 0, -half + 10}, half)};
    addZoneCover(e, e.zones[0], material(0.5f, 0.5f, 0.5f), "concrete", {2.6f, 1.1f, 1.0f});
    addPerimeter(e, material(0.55f, 0.55f, 0.55f), 2);
    return e;
}

}  // namespace gen
