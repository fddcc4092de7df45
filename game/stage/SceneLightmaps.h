#pragma once
#include <string>
#include <vector>

#include "game/stage/LightmapData.h"

namespace engine {
class Scene;
}

// The baked lightmaps installed on a scene. The renderer draws none yet; the set is kept in
// the scene's settings block ("lightmaps": one texture path or null per record), so it lives
// and dies with its scene and a renderer can pick it up from there.
class SceneLightmaps {
public:
    SceneLightmaps() = delete;

    static constexpr int kCount = 8;

    // Records 0..7 of "LightMaps/Level<index>/Lightmap-<k>_comp_light"; a texture missing from
    // the resources leaves its record empty.
    static std::vector<LightmapData> forLevel(int index);
    static std::string texturePath(int index, int k);
    static void install(engine::Scene* scene, const std::vector<LightmapData>& maps);
    static std::vector<LightmapData> installed(const engine::Scene* scene);
};
