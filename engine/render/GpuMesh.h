#pragma once
#include "engine/graphics/Mesh.h"
#include "engine/render/Gl.h"

namespace engine {

// One mesh's vertex and index buffers on the GPU: position, normal, uv interleaved.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void draw() const;
    // `count` copies, each with its instance record (kInstanceFloats floats: model matrix,
    // colour, emission and unlit, normal matrix) from `instances`, a bound-on-demand buffer.
    void drawInstanced(GLuint instances, int count) const;
    static constexpr int kInstanceFloats = 36;
    int indexCount() const { return count_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    int count_ = 0;
};

}  // namespace engine
