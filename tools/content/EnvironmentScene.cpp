/*
 * Turns an Environment description into the JSON of a scene: its settings and a list of objects.
 * Navigation, sun, camera and ground come first, then the pieces, each converted by its mesh and
 * kind and sorted by name and solidity under one of four parents, and last the extras as they are.
 * The environment is only read, and it needs at least one zone, whose origin places the camera.
 */
#include <map>

#include "Dressing.h"
#include "Environment.h"
#include "Models.h"

namespace gen {

namespace {

Object pieceObject(const Piece& p) {
    Obj o(p.name);
    o.pos(p.center);
    if (!p.tag.empty()) o.tag(p.tag);
    Object renderer{{"mesh", p.mesh}, {"material", p.mat}};
    if (p.mesh == "Cylinder") {
        // The cylinder mesh is 2 tall: half the height is its scale.
        o.scale({p.size.x, p.size.y / 2, p.size.z});
        o.comp("MeshRenderer", renderer);
        // The collider's size is scaled with the object: a height of 20 gives a scale of 10, times
        // 2 is 20 again.
        if (p.solid) o.comp("BoxCollider", Object{{"size", vec({1, 2, 1})}});
    } else if (p.sandbags) {
        o.scale(p.size);
        o.comp("BoxCollider");
        for (const Obj& bag : models::sandbagWall(p.size, p.mat)) o.child(bag);
    } else {
        o.scale(p.size);
        o.comp("MeshRenderer", renderer);
        if (p.solid) o.comp(p.mesh == "Sphere" ? "SphereCollider" : "BoxCollider");
    }
    return o.json();
}

// Pieces are grouped by the part of their name before the first "_" or digit run's kind:
// cover, buildings and markings each under an unmoved parent.
std::string groupOf(const Piece& p) {
    // The name is tested before solidity, so a cover piece that isn't solid still goes under
    // Cover.
    if (p.name.find("_Cover") != std::string::npos || p.name.find("_Flank") != std::string::npos) {
        return "Cover";
    }
    if (!p.solid) return "Markings";
    if (p.name.rfind("Wall", 0) == 0) return "Perimeter";
    return "Buildings";
}

}  // namespace

Object environmentScene(const Environment& env) {
    Object settings{{"ambient", env.ambient},
                    {"skyColor", env.skyColor},
                    {"horizonColor", env.horizonColor},
                    {"fog", env.fog}};
    if (env.fog) {
        settings["fogColor"] = env.fogColor;
        settings["fogDensity"] = env.fogDensity;
    }
    Object objects = Object::array();
    objects.push_back(navigationSurface(env.cellSize));
    objects.push_back(sun(env.sunAngles, env.sunColor, env.sunIntensity));
    const Zone& first = env.zones.front();
    objects.push_back(overviewCamera(first.origin + V3{0, 4, -6}, {12, 0, 0}));
    // The ground is 1 thick and centred at -0.5, so its top lies at y = 0.
    objects.push_back(
        Obj("Ground")
            .pos({0, -0.5f, 0})
            .scale({2 * env.half, 1, 2 * env.half})
            .tag(env.groundTag)
            .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", env.groundMat}})
            .comp("BoxCollider")
            .json());
    std::map<std::string, Obj> groups;
    // These must include each name `groupOf` can return, or `at` below throws.
    for (const char* g : {"Buildings", "Cover", "Perimeter", "Markings"}) groups.emplace(g, Obj(g));
    for (const Piece& p : env.pieces) groups.at(groupOf(p)).child(pieceObject(p));
    for (const char* g : {"Buildings", "Cover", "Perimeter", "Markings"}) {
        objects.push_back(groups.at(g).json());
    }
    for (const Object& extra : env.extras) objects.push_back(extra);
    return Object{{"settings", settings}, {"objects", objects}};
}

}  // namespace gen
