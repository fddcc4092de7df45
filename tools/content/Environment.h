#pragma once
// The environment scenes: walkable ground, cover and buildings, lights and dressing, and the
// zones (a stage's locations) where the player starts and the enemies come from.
#include <string>
#include <vector>

#include "Json.h"

namespace gen {

// A solid or decorative piece. Solids get a box collider of their own size; cylinders are
// "Cylinder" meshes 1 wide and 2 tall, scaled to `size` (their collider is the box round them).
struct Piece {
    std::string name;
    V3 center;
    V3 size;
    Object mat;
    std::string tag;
    std::string mesh = "Cube";
    bool solid = true;
    bool sandbags = false;  // drawn as a wall of bags; its box only collides
};

// One fighting area, facing +Z from the player's start. Everything here is in world space.
struct Zone {
    std::string name;
    V3 origin;         // the player's start, on the ground
    float depth = 40;  // how far ahead the enemies appear
    std::vector<V3> playerPath;
    std::vector<std::vector<V3>> lanes;  // the soldiers' paths
    std::vector<V3> soldierSlots;        // slot k walks lane k % lanes.size()
    std::vector<V3> vehicleLane;
    std::vector<V3> vehicleSlots;
    std::vector<V3> heliLane;
    std::vector<V3> heliSlots;
    std::vector<V3> introFlight;  // the camera of a stage's intro flies this
    // The player's way from this zone's start to the next zone's, when there is a next zone.
    std::vector<V3> moveOn;
};

struct Environment {
    std::string sceneName;
    float half = 100;  // the ground spans -half..half in x and z
    Object groundMat;
    std::string groundTag = "Ground";
    Object ambient, skyColor, horizonColor;
    bool fog = false;
    Object fogColor;
    float fogDensity = 0;
    V3 sunAngles;
    Object sunColor;
    float sunIntensity = 1;
    std::vector<Piece> pieces;
    std::vector<Object> extras;  // lamps, dressing: whole objects
    std::vector<Zone> zones;
    float cellSize = 0.3f;
};

Zone makeZone(const std::string& name, const V3& origin, float depth);
// Cover between the lanes of a zone, in the environment's style.
void addZoneCover(Environment& env, const Zone& zone, const Object& mat, const std::string& tag,
                  const V3& size);
// Structures on both sides of a zone, outside its lanes and roads; one that would stand in
// something already there is left out.
void addZoneFlanks(Environment& env, const Zone& zone, const Object& mat, const std::string& tag);
void addPerimeter(Environment& env, const Object& mat, float height);

Environment airport();
Environment industrial();
Environment mini();
// The small extra scenes of the loaders ("GamePlay", "DrovaneGamePlay").
Environment arena(const std::string& sceneName, float half, float hue);

// Each zone's way on to the next one, round the buildings.
void addMoveOnRoutes(Environment& env);

// Everything an environment's paths and places must keep clear of; empty when all is well.
std::vector<std::string> checkClearance(const Environment& env);

Object environmentScene(const Environment& env);

}  // namespace gen
