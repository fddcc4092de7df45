/*
 * Builds the JSON values that the scene code is made of. The free functions turn vectors, colours,
 * materials and paths into values, while Obj gathers pose, components and children through chained
 * calls and json() assembles them. The position, rotation, scale and colour helpers round to two
 * places through round2; tidyNumbers is a separate pass over a finished tree.
 */
#include "Json.h"

#include <cmath>

namespace gen {

float round2(float v) {
    float r = std::round(v * 100.f) / 100.f;
    return r == 0 ? 0.f : r;  // no "-0"
}

Object vec(const V3& v) {
    return Object::array({round2(v.x), round2(v.y), round2(v.z)});
}

Object color(float r, float g, float b, float a) {
    if (a >= 1) return Object::array({round2(r), round2(g), round2(b)});
    return Object::array({round2(r), round2(g), round2(b), round2(a)});
}

void tidyNumbers(Object& json) {
    // Integers are left as they are, and a decimal stays a decimal even when it rounds to zero.
    if (json.is_number_float()) {
        double v = std::round(json.get<double>() * 1e4) / 1e4;
        json = v == 0 ? 0.0 : v;
        return;
    }
    if (json.is_structured()) {
        for (auto& item : json) tidyNumbers(item);
    }
}

Object refTo(const std::string& path) {
    return Object{{"ref", path}};
}

Obj::Obj(std::string name) : name_(std::move(name)) {}

Obj& Obj::pos(const V3& p) {
    // A second call replaces the value, while comp and child append.
    data_["position"] = vec(p);
    return *this;
}
Obj& Obj::rot(const V3& euler) {
    data_["rotation"] = vec(euler);
    return *this;
}
Obj& Obj::scale(const V3& s) {
    data_["scale"] = vec(s);
    return *this;
}
Obj& Obj::tag(const std::string& t) {
    data_["tag"] = t;
    return *this;
}
Obj& Obj::layer(int l) {
    data_["layer"] = l;
    return *this;
}
Obj& Obj::active(bool on) {
    data_["active"] = on;
    return *this;
}
Obj& Obj::comp(const std::string& type, Object fields) {
    Object c{{"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    components_.push_back(std::move(c));
    return *this;
}
Obj& Obj::child(const Obj& c) {
    // The child is copied as JSON here, so it must be complete: later changes to c do not reach
    // the parent.
    children_.push_back(c.json());
    return *this;
}
Obj& Obj::child(Object c) {
    children_.push_back(std::move(c));
    return *this;
}

Object Obj::json() const {
    Object o{{"name", name_}};
    // Object keeps insertion order, so the name comes first and the pose keys follow in the order
    // they were set.
    for (auto& [k, v] : data_.items()) o[k] = v;
    if (!components_.empty()) o["components"] = components_;
    if (!children_.empty()) o["children"] = children_;
    return o;
}

Object material(float r, float g, float b) {
    return Object{{"color", color(r, g, b)}};
}

Obj solid(const std::string& name, const V3& center, const V3& size, const Object& mat,
          const std::string& surfaceTag) {
    Obj o(name);
    o.pos(center).scale(size);
    if (!surfaceTag.empty()) o.tag(surfaceTag);
    o.comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", mat}});
    o.comp("BoxCollider");
    return o;
}

}  // namespace gen
