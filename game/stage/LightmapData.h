#pragma once
#include "engine/core/FieldIO.h"
#include "engine/graphics/Texture2D.h"

// One baked lightmap of a scene: its colour map, empty when the texture is not among the
// resources.
struct LightmapData {
    engine::TextureRef lightmapColor;

    static void fields(engine::RecordInfo<LightmapData>& r) {
        r.field("lightmapColor", &LightmapData::lightmapColor);
    }
};
