// The environments' surfaces: each solid drawn with its surface's texture (tools/art
// surfaces.py), tinted by its own colour, tiled to its size so a long wall is not one stretched
// picture.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Models.h"

namespace gen::models {

namespace {

// Borrows its texture path: the ground's entry points into the caller's string, which must live
// until `texture` has copied it into the scene.
struct Surface {
    const char* texture;
    float tile;  // metres a repeat covers
};

// By surface tag; the crates and the ground go by name.
const std::map<std::string, Surface>& byTag() {
    static const std::map<std::string, Surface> m = {{"concrete", {"Textures/Concrete", 4}},
                                                     {"metal", {"Textures/Metal", 3}},
                                                     {"wood", {"Textures/Wood", 2}}};
    return m;
}

// A missing or short vector gives the fallback, so an object without a full scale counts as one
// unit on that axis.
float component(const Object& v, int i, float fallback) {
    return v.is_array() && v.size() > size_t(i) ? v[size_t(i)].get<float>() : fallback;
}

// Sorts the sides so the thinnest is ignored. A concrete wall scaled 12 x 3 x 0.5 sorts to 0.5, 3,
// 12; with a tile of 4 that makes 3 repeats along the length, and 0.75 rounds to 1 for the height.
void texture(Object& renderer, const Surface& s, const Object& scale) {
    float x = component(scale, 0, 1), y = component(scale, 1, 1), z = component(scale, 2, 1);
    // A box's faces each take the texture once: tile by its two longest sides.
    float sides[3] = {x, y, z};
    std::sort(sides, sides + 3);
    // At least one repeat: a 1 m side over a 4 m tile would otherwise round to 0.
    auto repeats = [&](float metres) { return std::max(1.f, std::round(metres / s.tile)); };
    Object& f = renderer["fields"];
    // An existing material is kept and only its texture and scale are set, so the solid's own
    // colour still tints the picture.
    if (!f.contains("material")) f["material"] = Object::object();
    f["material"]["texture"] = s.texture;
    f["material"]["textureScale"] = Object::array({repeats(sides[2]), repeats(sides[1])});
}

void dressRenderers(Object& o, const std::string& name, const std::string& tag,
                    const std::string& groundTexture);

// Walks the whole subtree. Name and tag are read afresh for each object, so a child does not
// inherit its parent's surface.
void dress(Object& o, const std::string& groundTexture) {
    const std::string name = o.value("name", ""), tag = o.value("tag", "");
    if (o.contains("components")) dressRenderers(o, name, tag, groundTexture);
    if (o.contains("children")) {
        for (auto& k : o["children"]) dress(k, groundTexture);
    }
}

// The name is tried before the tag, so a crate tagged "metal" still looks like a crate. Boxes
// matching neither keep the material they have. The scale is the object's own, without its
// parents'.
void dressRenderers(Object& o, const std::string& name, const std::string& tag,
                    const std::string& groundTexture) {
    for (auto& c : o["components"]) {
        if (c.value("type", "") != "MeshRenderer" || !c.contains("fields")) continue;
        // A renderer that names no mesh counts as a cube.
        const std::string mesh = c["fields"].value("mesh", "Cube");
        if (mesh != "Cube") continue;
        const Object scale = o.value("scale", Object::array({1, 1, 1}));
        if (name == "Ground") {
            texture(c, {groundTexture.c_str(), 8}, scale);
        } else if (name.rfind("Crate", 0) == 0) {
            // The huge tile keeps the picture whole: any crate with sides under 150 gets a single
            // repeat.
            texture(c, {"Textures/Crate", 100}, scale);
        } else if (auto it = byTag().find(tag); it != byTag().end()) {
            texture(c, it->second, scale);
        }
    }
}

// Looks at the object's own components only, not at those of its children.
bool has(const Object& o, const char* type) {
    for (const auto& c : o.value("components", Object::array())) {
        if (c.value("type", "") == type) return true;
    }
    return false;
}

// A pickup's marker (a floating box) becomes what it gives: an ammunition box, a crate of
// grenades, a gun case. The marker keeps its name and place; only its box is no longer drawn.
void dressPickup(Object& o) {
    if (!o.contains("children")) return;
    const std::string name = o.value("name", "");
    // Points into the children array, so it must not be used once parts are appended at the end,
    // which may move the elements.
    Object* marker = nullptr;
    for (auto& c : o["children"]) {
        const std::string n = c.value("name", "");
        // The name needs at least one character before the suffix; if several children match, the
        // last one wins.
        if (n.size() > 7 && n.compare(n.size() - 7, 7, "_Marker") == 0) marker = &c;
    }
    if (!marker || !marker->contains("components")) return;
    // Fallback for a marker whose renderer has no material; otherwise the marker's own material
    // colours the band of the gun case.
    Object accent = material(0.95f, 0.75f, 0.1f);
    Object kept = Object::array();
    for (const auto& c : (*marker)["components"]) {
        if (c.value("type", "") == "MeshRenderer") {
            accent = c["fields"].value("material", accent);
        } else {
            kept.push_back(c);
        }
    }
    // Everything but the renderer is put back, and the key is left out altogether when nothing
    // remains.
    marker->erase("components");
    if (!kept.empty()) (*marker)["components"] = kept;
    const Object olive = material(0.3f, 0.36f, 0.2f), dark = material(0.12f, 0.12f, 0.13f),
                 yellow = material(0.9f, 0.75f, 0.15f);
    std::vector<Obj> parts;
    // The first match decides the look, so a grenade pickup that also has a `PickUpHandler` still
    // shows grenades; whatever matches nothing becomes a gun case.
    if (has(o, "grenadepickup")) {
        parts.push_back(
            shape("Crate", "Cube", {0, -0.05f, 0}, {0.55f, 0.28f, 0.4f},
                  Object{{"color", color(0.75f, 0.6f, 0.4f)}, {"texture", "Textures/Crate"}}));
        // Three grenades in a row at x = -0.16, 0 and 0.16, each with its spoon on top.
        for (int i = 0; i < 3; ++i) {
            parts.push_back(shape("Grenade" + std::to_string(i), "Sphere",
                                  {-0.16f + 0.16f * float(i), 0.15f, 0}, {0.12f, 0.14f, 0.12f},
                                  olive));
            parts.push_back(shape("Spoon" + std::to_string(i), "Cube",
                                  {-0.16f + 0.16f * float(i), 0.23f, 0.03f}, {0.02f, 0.06f, 0.03f},
                                  dark));
        }
    } else if (has(o, "TriggerClip")) {
        parts.push_back(shape("Magazine", "Cube", {0, 0, 0}, {0.08f, 0.3f, 0.16f}, dark));
        parts.push_back(shape("Rounds", "Cube", {0, 0.17f, 0.02f}, {0.05f, 0.04f, 0.1f}, yellow));
    } else if (name == "AmmoPickup" || has(o, "PickUpHandler")) {
        parts.push_back(shape("Box", "Cube", {0, 0, 0}, {0.5f, 0.26f, 0.3f}, olive));
        parts.push_back(shape("Lid", "Cube", {0, 0.15f, 0}, {0.52f, 0.05f, 0.32f},
                              material(0.22f, 0.27f, 0.15f)));
        parts.push_back(shape("Stripe", "Cube", {0, 0.02f, -0.155f}, {0.5f, 0.06f, 0.01f}, yellow));
        parts.push_back(shape("Handle", "Cube", {0, 0.19f, 0}, {0.16f, 0.03f, 0.04f}, dark));
    } else {
        parts.push_back(shape("Case", "Cube", {0, 0, 0}, {0.85f, 0.22f, 0.34f}, dark));
        parts.push_back(shape("Band", "Cube", {0, 0, 0}, {0.87f, 0.06f, 0.36f}, accent));
        parts.push_back(shape("Handle", "Cube", {0, 0.13f, 0}, {0.18f, 0.04f, 0.04f}, dark));
    }
    // The parts join the pickup itself, beside the marker rather than under it.
    for (const Obj& p : parts) o["children"].push_back(p.json());
}

}  // namespace

// Pickups are recognised among the scene's top-level objects only. They are rebuilt before the
// surface pass, so the marker's box is already gone and the new parts are dressed like any other
// child: the grenade "Crate" is matched by its name, while untagged parts keep their colours.
void dressSurfaces(Object& scene, const std::string& groundTexture) {
    for (auto& o : scene["objects"]) {
        if (has(o, "grenadepickup") || has(o, "AddWeaponWithAmmo") || has(o, "TriggerWeapon") ||
            has(o, "PickUpHandler") || has(o, "TriggerClip"))
            dressPickup(o);
        // The painted markings keep their flat paint.
        if (o.value("name", "") == "Markings") continue;
        if (o.contains("components") || o.contains("children")) dress(o, groundTexture);
    }
}

}  // namespace gen::models
