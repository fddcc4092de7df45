#pragma once
// Small builders for the engine's data format (docs/content.md): objects with a pose,
// components with fields, children, and references by path.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gen {

using Json = nlohmann::json;
using Object = nlohmann::ordered_json;

struct V3 {
    float x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

// Numbers rounded to centimetres, so the files stay short and stable.
float round2(float v);
Object vec(const V3& v);
Object color(float r, float g, float b, float a = 1);
Object refTo(const std::string& path);

// Every decimal of the tree rounded to 4 places: floats widened to double print as they were
// written ("1.2", not "1.2000000476837158").
void tidyNumbers(Object& json);

// An object of a scene or template file.
class Obj {
public:
    explicit Obj(std::string name);
    Obj& pos(const V3& p);
    Obj& rot(const V3& euler);
    Obj& scale(const V3& s);
    Obj& tag(const std::string& t);
    Obj& layer(int l);
    Obj& active(bool on);
    Obj& comp(const std::string& type, Object fields = Object::object());
    Obj& child(const Obj& c);
    Obj& child(Object c);
    const std::string& name() const { return name_; }
    Object json() const;

private:
    std::string name_;
    Object data_ = Object::object();
    std::vector<Object> components_;
    std::vector<Object> children_;
};

// A cube-shaped solid: a renderer of the material and a collider of the same size.
Obj solid(const std::string& name, const V3& center, const V3& size, const Object& material,
          const std::string& surfaceTag);
Object material(float r, float g, float b);

}  // namespace gen
