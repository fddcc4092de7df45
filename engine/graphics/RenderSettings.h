#pragma once
#include "engine/core/Math.h"

namespace engine {

// The active scene's lighting, read from its file's "settings" block:
//   "ambient": [r, g, b]          light that reaches every surface (default 0.2 grey)
//   "fog": true, "fogColor": [r, g, b], "fogDensity": d   (exponential-squared fog)
//   "skyColor": [r, g, b], "horizonColor": [r, g, b]      (what a Skybox camera clears to)
// Setters write into the active scene's settings, so each scene keeps its own lighting and
// switching the active scene switches it.
class RenderSettings {
public:
    static Color ambientLight();
    static void setAmbientLight(const Color& c);
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static float fogDensity();
    static void setFogDensity(float d);
    static Color skyColor();
    static Color horizonColor();
};

}  // namespace engine
