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

float component(const Object& v, int i, float fallback) {
    return v.is_array() && v.size() > size_t(i) ? v[size_t(i)].get<float>() : fallback;
}

void texture(Object& renderer, const Surface& s, const Object& scale) {
    float x = component(scale, 0, 1), y = component(scale, 1, 1), z = component(scale, 2, 1);
    // A box's faces each take the texture once: tile by its two longest sides.
    float sides[3] = {x, y, z};
    std::sort(sides, sides + 3);
    auto repeats = [&](float metres) { return std::max(1.f, std::round(metres / s.tile)); };
    Object& f = renderer["fields"];
    if (!f.contains("material")) f["material"] = Object::object();
    f["material"]["texture"] = s.texture;
    f["material"]["textureScale"] = Object::array({repeats(sides[2]), repeats(sides[1])});
}

void dressRenderers(Object& o, const std::string& name, const std::string& tag,
                    const std::string& groundTexture);

void dress(Object& o, const std::string& groundTexture) {
    const std::string name = o.value("name", ""), tag = o.value("tag", "");
    if (o.contains("components")) dressRenderers(o, name, tag, groundTexture);
    if (o.contains("children")) {
        for (auto& k : o["children"]) dress(k, groundTexture);
    }
}

void dressRenderers(Object& o, const std::string& name, const std::string& tag,
                    const std::string& groundTexture) {
    for (auto& c : o["components"]) {
        if (c.value("type", "") != "MeshRenderer" || !c.contains("fields")) continue;
        const std::string mesh = c["fields"].value("mesh", "Cube");
        if (mesh != "Cube") continue;
        const Object scale = o.value("scale", Object::array({1, 1, 1}));
        if (name == "Ground") {
            texture(c, {groundTexture.c_str(), 8}, scale);
        } else if (name.rfind("Crate", 0) == 0) {
            texture(c, {"Textures/Crate", 100}, scale);
        } else if (auto it = byTag().find(tag); it != byTag().end()) {
            texture(c, it->second, scale);
        }
    }
}

}  // namespace

void dressSurfaces(Object& scene, const std::string& groundTexture) {
    for (auto& o : scene["objects"]) {
        // The painted markings keep their flat paint.
        if (o.value("name", "") == "Markings") continue;
        if (o.contains("components") || o.contains("children")) dress(o, groundTexture);
    }
}

}  // namespace gen::models
