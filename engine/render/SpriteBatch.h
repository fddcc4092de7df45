#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

// Coloured, textured triangles built on the CPU each frame (particles, lines, trails) and drawn
// in one call per texture.
class SpriteBatch {
public:
    struct Vertex {
        Vec3 position;
        Color color;
        Vec2 uv;
    };
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Corners lower-left, upper-left, upper-right, lower-right.
    void quad(const Vec3 (&corners)[4], const Color& bottom, const Color& top);
    void quad(const Vec3 (&corners)[4], const Color& c) { quad(corners, c, c); }
    bool empty() const { return vertices_.empty(); }
    // Draws what was added with the bound program and texture, then forgets it.
    void flush();

private:
    std::vector<Vertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace engine
