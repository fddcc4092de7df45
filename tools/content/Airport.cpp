// "Simple_Airport_Customized": an airfield with hangars, a terminal, a control tower and a
// runway; mission 1 is fought here.
#include "Dressing.h"
#include "Environment.h"
#include "Props.h"

namespace gen {

namespace {

// Positions are box centres and sizes are full extents, so a piece stands on the ground when its y
// is half its height: the hangars are 12 high and centred at 6.
void buildings(Environment& e) {
    const Object hangar = material(0.55f, 0.57f, 0.6f), roof = material(0.38f, 0.4f, 0.44f);
    const Object concrete = material(0.7f, 0.68f, 0.63f), metal = material(0.62f, 0.64f, 0.66f);
    e.pieces.push_back({"HangarA", {-70, 6, 10}, {36, 12, 26}, hangar, "metal"});
    // The roof is 1.2 thick and centred at 12.6, so it starts at 12, right on top of the walls,
    // and overhangs them by 1 on each side.
    e.pieces.push_back({"HangarA_Roof", {-70, 12.6f, 10}, {38, 1.2f, 28}, roof, "metal"});
    e.pieces.push_back({"HangarB", {50, 6, -40}, {30, 12, 24}, hangar, "metal"});
    e.pieces.push_back({"HangarB_Roof", {50, 12.6f, -40}, {32, 1.2f, 26}, roof, "metal"});
    e.pieces.push_back({"Terminal", {-75, 5, 70}, {40, 10, 20}, concrete, "concrete"});
    // The terminal's front face is at z = 70 - 10 = 60; the pane spans 59.8 to 60 and so lies
    // against it from outside.
    e.pieces.push_back({"Terminal_Glass",
                        {-75, 6, 59.9f},
                        {36, 4, 0.2f},
                        material(0.3f, 0.45f, 0.55f),
                        "glass",
                        "Cube",
                        false});
    e.pieces.push_back({"Tower", {-20, 11, 70}, {6, 22, 6}, concrete, "concrete", "Cylinder"});
    // Spans y = 22 to 26, starting where the 22 high shaft ends; the beacon's height in airport()
    // depends on this top.
    e.pieces.push_back(
        {"Tower_Cab", {-20, 24, 70}, {10, 4, 10}, material(0.25f, 0.35f, 0.4f), "glass"});
    for (int i = 0; i < 3; ++i) {
        // Tanks at z = -80, -70 and -60, each 8 across, leave gaps of 2.
        float z = -80.f + 10.f * float(i);
        e.pieces.push_back({"FuelTank" + std::to_string(i + 1),
                            {100, 4, z},
                            {8, 8, 8},
                            metal,
                            "metal",
                            "Cylinder"});
    }
    // A parked transport plane: fuselage, wings and tail.
    const Object plane = material(0.85f, 0.86f, 0.88f);
    e.pieces.push_back({"Plane_Fuselage", {20, 3, -90}, {6, 4, 28}, plane, "metal"});
    e.pieces.push_back({"Plane_Wings", {20, 3.3f, -88}, {30, 0.6f, 6}, plane, "metal"});
    // Reaches from y = 4 to 9 while the fuselage ends at 5, so the fin sinks 1 into the body,
    // flush with its rear end at z = -104.
    e.pieces.push_back({"Plane_Tail", {20, 6.5f, -102}, {0.6f, 5, 4}, plane, "metal"});
    for (int i = 0; i < 4; ++i) {
        e.pieces.push_back({"CrateStack" + std::to_string(i + 1),
                            {-40.f + 6.f * float(i), 1, 40},
                            {2, 2, 2},
                            material(0.55f, 0.4f, 0.22f),
                            "wood"});
    }
}

// The surfaces are slabs 0.02 thick lying on the ground, with their tops at 0.02.
void markings(Environment& e) {
    const Object asphalt = material(0.22f, 0.23f, 0.24f), paint = material(0.9f, 0.9f, 0.85f);
    e.pieces.push_back(
        {"Runway", {0, 0.01f, 95}, {250, 0.02f, 24}, asphalt, "concrete", "Cube", false});
    // Twelve dashes run from x = -110 to 110, each 8 long with 12 between them. Centred at 0.03,
    // they begin exactly at the runway's top and so are not buried in it.
    for (int i = 0; i < 12; ++i) {
        e.pieces.push_back({"RunwayLine" + std::to_string(i + 1),
                            {-110.f + 20.f * float(i), 0.03f, 95},
                            {8, 0.02f, 0.8f},
                            paint,
                            "concrete",
                            "Cube",
                            false});
    }
    // Ends at z = 85, just past the runway's near edge at 83, so no strip of ground shows between
    // them.
    e.pieces.push_back(
        {"Taxiway", {0, 0.01f, 0}, {24, 0.02f, 170}, asphalt, "concrete", "Cube", false});
    e.pieces.push_back(
        {"Apron", {-40, 0.01f, -75}, {90, 0.02f, 60}, asphalt, "concrete", "Cube", false});
}

}  // namespace

Environment airport() {
    Environment e;
    e.sceneName = "Simple_Airport_Customized";
    e.half = 130;
    e.groundMat = material(0.36f, 0.45f, 0.28f);
    e.ambient = color(0.42f, 0.45f, 0.5f);
    e.skyColor = color(0.35f, 0.55f, 0.85f);
    e.horizonColor = color(0.8f, 0.85f, 0.9f);
    e.sunAngles = {50, -35, 0};
    e.sunColor = color(1, 0.96f, 0.88f);
    e.sunIntensity = 1.1f;
    e.zones = {makeZone("Zone1", {-70, 0, -100}, 40), makeZone("Zone2", {0, 0, -20}, 40),
               makeZone("Zone3", {70, 0, 60}, 40)};
    const Object sandbags = material(0.62f, 0.55f, 0.4f);
    // z refers into e.zones while e itself is handed over for change, so the helper must not add
    // or remove zones during this loop; the same holds for the flanks below.
    for (const Zone& z : e.zones) addZoneCover(e, z, sandbags, "Untagged", {2.6f, 1.1f, 1.0f});
    // Marks cover by name among the pieces present at this point, so it has to follow
    // addZoneCover; a piece added later stays unmarked even if its name contains "_Cover".
    for (Piece& p : e.pieces) p.sandbags = p.name.find("_Cover") != std::string::npos;
    buildings(e);
    markings(e);
    for (const Zone& z : e.zones) addZoneFlanks(e, z, material(0.6f, 0.58f, 0.52f), "concrete");
    addPerimeter(e, material(0.6f, 0.6f, 0.58f), 3);
    // Props go to the first zone alone.
    addZoneProps(e, e.zones.front(), PropSet{3, "Revolver", true, false});
    // Sits 0.4 above the cab's top at y = 26; move the two together.
    e.extras.push_back(beacon("TowerBeacon", {-20, 26.4f, 70}));
    e.extras.push_back(radar("Radar", {-100, 0, -20}));
    // Lamps at x = -85, -55, -25 and 5 follow the apron's edge at z = -45 from corner to corner,
    // so a change to the apron's size or place needs one here.
    for (int i = 0; i < 4; ++i) {
        e.extras.push_back(lampPost("ApronLamp" + std::to_string(i + 1),
                                    {-85.f + 30.f * float(i), 0, -45}, color(1, 0.9f, 0.7f), 1.2f,
                                    false));
    }
    return e;
}

}  // namespace gen
