/*
 * Builds a level's list of baked light textures and carries it through a scene's settings as JSON.
 * forLevel makes the records, install writes their texture paths, and installed loads the textures
 * again from those paths. A record's position is its lightmap number, so empty records travel as
 * null and are not dropped.
 */
#include "game/stage/SceneLightmaps.h"

#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"

std::string SceneLightmaps::texturePath(int index, int k) {
    return "LightMaps/Level" + std::to_string(index) + "/Lightmap-" + std::to_string(k) +
           "_comp_light";
}

std::vector<LightmapData> SceneLightmaps::forLevel(int index) {
    std::vector<LightmapData> maps(kCount);
    for (int k = 0; k < kCount; ++k) {
        std::string path = texturePath(index, k);
        if (engine::Resources::locate(path, {".png"})) {
            maps[size_t(k)].lightmapColor = engine::Texture2D::load(path);
        }
    }
    return maps;
}

void SceneLightmaps::install(engine::Scene* scene, const std::vector<LightmapData>& maps) {
    if (!scene) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& m : maps) {
        if (m.lightmapColor) {
            list.push_back(m.lightmapColor->path());
        } else {
            // Skipping an empty record would shift the later ones: with record 1 missing, record 2
            // would be read back as 1.
            list.push_back(nullptr);
        }
    }
    // The whole block is copied, changed in one key and written back, so the scene's other
    // settings survive.
    nlohmann::json settings = scene->settings();
    settings["lightmaps"] = std::move(list);
    scene->setSettings(std::move(settings));
}

std::vector<LightmapData> SceneLightmaps::installed(const engine::Scene* scene) {
    std::vector<LightmapData> maps;
    if (!scene) return maps;
    auto it = scene->settings().find("lightmaps");
    if (it == scene->settings().end() || !it->is_array()) return maps;
    for (const auto& entry : *it) {
        LightmapData m;
        if (entry.is_string()) m.lightmapColor = engine::Texture2D::load(entry.get<std::string>());
        maps.push_back(m);
    }
    return maps;
}
