#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "game/stage/LightmapData.h"

// Loads the extra scene "DrovaneGamePlay" next to its own at its first frame, and installs a
// level's baked lightmaps from the resources when asked.
class VxLightMapLoader : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "DrovaneGamePlay";

    std::vector<LightmapData> data;  // carried by the scene

    static void bind(engine::ClassInfo<VxLightMapLoader>& c);

    void start() override;
    engine::Routine LoadLightMap(int index);
};
