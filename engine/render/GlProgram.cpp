/*
 * Turns a pair of GLSL sources into a linked program and writes its uniforms by name. build()
 * compiles both stages, links them and keeps the program only if linking succeeds. Every set()
 * goes through location(), which remembers each name's slot, and writes to whichever program is
 * current, so use() has to come first.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

GLuint compile(const char* name, GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so log.data() is a valid empty string even when the driver reports
    // no log.
    std::vector<char> log(size_t(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    Log::error(std::string("GlProgram :: ") + name + " : " + log.data());
    glDeleteShader(s);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return false;
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Deleting an attached shader only marks it; GL frees it once the program that holds it is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::error(std::string("GlProgram :: ") + name + " link : " + log);
        glDeleteProgram(id_);
        id_ = 0;
    }
    return ok != 0;
}

// A name the program lacks yields -1, which is cached like any other result; glUniform calls
// silently ignore that location.
GLint GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::set(const char* name, int v) {
    glUniform1i(location(name), v);
}
void GlProgram::set(const char* name, float v) {
    glUniform1f(location(name), v);
}
void GlProgram::set(const char* name, const Vec2& v) {
    glUniform2fv(location(name), 1, &v.x);
}
void GlProgram::set(const char* name, const Vec3& v) {
    glUniform3fv(location(name), 1, &v.x);
}
void GlProgram::set(const char* name, const Vec4& v) {
    glUniform4fv(location(name), 1, &v.x);
}
void GlProgram::set(const char* name, const Color& c) {
    glUniform4f(location(name), c.r, c.g, c.b, c.a);
}
void GlProgram::set(const char* name, const glm::mat3& m) {
    // GL_FALSE means no transpose: glm stores matrices column by column, as GL expects.
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}
// Uploads `count` consecutive vectors to a uniform array, reading from the first one's x, so `v`
// must point to at least that many.
void GlProgram::set(const char* name, const Vec4* v, int count) {
    glUniform4fv(location(name), count, &v[0].x);
}
void GlProgram::set(const char* name, const Vec3* v, int count) {
    glUniform3fv(location(name), count, &v[0].x);
}

}  // namespace engine
