/*
 * Collects triangles in a CPU vector through quad() and sends them to GL in one draw at flush().
 * The caller binds program and texture before flush(), and a GL context must be current for
 * construction, flush and destruction.
 */
#include "engine/render/SpriteBatch.h"

#include <cstddef>

namespace engine {

// The attribute pointers record the bound vbo_ in the vertex array, so flush() need not set them
// again. Locations 0, 1 and 2 match the sprite vertex shader.
SpriteBatch::SpriteBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::quad(const Vec3 (&c)[4], const Color& bottom, const Color& top) {
    // Both triangles share the diagonal from lower-left to upper-right.
    const Vertex v[4] = {
        {c[0], bottom, {0, 0}}, {c[1], top, {0, 1}}, {c[2], top, {1, 1}}, {c[3], bottom, {1, 0}}};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void SpriteBatch::flush() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, which glBufferData writes
    // to.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
