#pragma once

// GLSL 3.30 sources of the window's programs.
namespace engine::shaders {

// Meshes: a directional light, up to four point lights, ambient, emission, exponential fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Camera-facing quads and strips (particles, lines, trails): coloured vertices, optional texture,
// a soft round mask for untextured particles.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The sky gradient behind a Skybox camera.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::shaders
