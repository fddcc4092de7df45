#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

// A linked vertex + fragment shader with its uniforms looked up by name once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the compiler's log in the engine log) on failure.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    void set(const char* name, int v);
    void set(const char* name, float v);
    void set(const char* name, const Vec2& v);
    void set(const char* name, const Vec3& v);
    void set(const char* name, const Vec4& v);
    void set(const char* name, const Color& c);
    void set(const char* name, const glm::mat3& m);
    void set(const char* name, const glm::mat4& m);
    void set(const char* name, const Vec4* v, int count);
    void set(const char* name, const Vec3* v, int count);

private:
    GLint location(const char* name);
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
