/*
 * Uploads a mesh once into static GPU buffers and draws it singly or many times over. The
 * constructor records the vertex layout and index buffer in a vertex array, so the draw calls need
 * only bind that. Attributes 0 to 2 belong to the mesh; drawInstanced() borrows 3 to 11 for
 * per-instance data and gives them back.
 */
#include "engine/render/GpuMesh.h"

#include <vector>

namespace engine {

GpuMesh::GpuMesh(const Mesh& mesh) : count_(int(mesh.indices.size())) {
    std::vector<float> data;
    data.reserve(mesh.positions.size() * 8);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Vertices without a normal or uv get an upward normal or a zero uv, so each one still
        // fills eight floats.
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        data.insert(data.end(), {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z, n.x,
                                 n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &ebo_);
    // The vertex array remembers this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::drawInstanced(GLuint instances, int count) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // Model matrix columns (3-6), colour (7), emission (8), normal matrix columns (9-11).
    const int sizes[] = {4, 4, 4, 4, 4, 4, 3, 3, 3};
    // Counted in floats: matrix at 0, colour at 16, emission at 20, normal matrix at 24. The sizes
    // add up to 33, and the stride of 36 skips the three left over.
    size_t offset = 0;
    for (int i = 0; i < 9; ++i) {
        const GLuint at = GLuint(3 + i);
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        // Advance once per instance instead of once per vertex.
        glVertexAttribDivisor(at, 1);
        offset += size_t(sizes[i]);
    }
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
    // The vertex array keeps enabled attributes, so without this a later draw() would still have
    // the instance buffer attached.
    for (int i = 0; i < 9; ++i) glDisableVertexAttribArray(GLuint(3 + i));
}

}  // namespace engine
