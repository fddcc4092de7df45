#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class Renderer;
class MeshRenderer;

// Draws the world through every enabled camera, lowest depth first: each clears as its flags
// say, then draws the renderers on the layers it sees (opaque meshes, then blended ones back to
// front, then lines, trails and particles). Lighting: the scene's ambient, the brightest enabled
// directional light and the four point lights nearest the camera. Needs a current GL context.
class SceneRenderer {
public:
    struct Stats {
        int cameras = 0, meshes = 0, particles = 0, culled = 0;
    };
    // False when a program does not compile (logged).
    bool init();
    void render(int width, int height);
    const Stats& stats() const { return stats_; }
    TextureCache& textures() { return *textures_; }

private:
    struct View;
    void drawCamera(const Camera& camera, int width, int height);
    void clear(const Camera& camera, const View& view);
    void setLights(const View& view);
    // A mesh's round built-in shape is drawn at `detail` (0 the finest).
    void drawMesh(const MeshRenderer& r, int detail);
    // Opaque untextured meshes: one instanced draw per shape and facing.
    void batch(const MeshRenderer& r, int detail);
    void drawBatches();
    void drawEffects(const View& view);
    const GpuMesh* gpuMesh(const MeshRenderer& r, int detail);

    std::unique_ptr<GlProgram> lit_, sprite_, sky_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    GLuint emptyVao_ = 0;
    GLuint instanceVbo_ = 0;
    struct Batch {
        const GpuMesh* mesh = nullptr;
        bool mirrored = false;
        std::vector<float> data;
    };
    std::vector<Batch> batches_;
    std::unordered_map<const GpuMesh*, size_t> batchOf_[2];  // by facing: index into batches_
    Stats stats_;
};

}  // namespace engine
