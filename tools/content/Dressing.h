#pragma once
// Lights and the small animated touches of the environment scenes.
#include <string>

#include "Json.h"

namespace gen {

Object sun(const V3& angles, const Object& color, float intensity);
// A lamp post: a pole and a point light on top; `flicker` makes it a failing lamp.
Object lampPost(const std::string& name, const V3& foot, const Object& light, float intensity,
                bool flicker);
// A warning beacon: a small sphere swapping between two colours, with a red light.
Object beacon(const std::string& name, const V3& at);
// A strip of water whose texture drifts.
Object water(const std::string& name, const V3& center, const V3& size);
// A dish on a mast that keeps turned toward a marker sliding to and fro.
Object radar(const std::string& name, const V3& foot);
// The overview camera of an environment loaded on its own (the player's cameras draw over it).
Object overviewCamera(const V3& at, const V3& angles);
Object navigationSurface(float cellSize);

}  // namespace gen
