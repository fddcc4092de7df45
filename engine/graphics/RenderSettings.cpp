/*
 * Maps each lighting value to a JSON key in the active scene's settings and keeps no copy of its
 * own. Getters look the key up on every call and fall back to a default when the scene, the key or
 * a usable value is absent. Setters copy the whole settings object, replace one key and hand it
 * back to the scene; without an active scene they do nothing.
 */
#include "engine/graphics/RenderSettings.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {

const Json* setting(const char* key) {
    Scene* s = Engine::get().activeScene();
    if (!s || !s->settings().is_object()) return nullptr;
    auto it = s->settings().find(key);
    return it == s->settings().end() ? nullptr : &*it;
}

void write(const char* key, Json value) {
    Scene* s = Engine::get().activeScene();
    if (!s) return;
    // Settings that are not an object are replaced by a fresh one holding just this key.
    Json settings = s->settings().is_object() ? s->settings() : Json::object();
    settings[key] = std::move(value);
    s->setSettings(std::move(settings));
}

Color readColor(const char* key, Color fallback) {
    const Json* j = setting(key);
    if (!j || !j->is_array() || (j->size() != 3 && j->size() != 4)) return fallback;
    // Alpha is preset to 1, so a three-number colour comes out opaque.
    float v[4] = {1, 1, 1, 1};
    if (!detail::readFloats(*j, v, j->size())) return fallback;
    return {v[0], v[1], v[2], v[3]};
}

void writeColor(const char* key, const Color& c) {
    write(key, Json::array({c.r, c.g, c.b, c.a}));
}

}  // namespace

Color RenderSettings::ambientLight() {
    return readColor("ambient", {0.2f, 0.2f, 0.2f, 1});
}
void RenderSettings::setAmbientLight(const Color& c) {
    writeColor("ambient", c);
}

bool RenderSettings::fog() {
    const Json* j = setting("fog");
    // Only a JSON true turns fog on; a number such as 1 reads as off.
    return j && j->is_boolean() && j->get<bool>();
}
void RenderSettings::setFog(bool on) {
    write("fog", on);
}

Color RenderSettings::fogColor() {
    return readColor("fogColor", {0.5f, 0.5f, 0.5f, 1});
}
void RenderSettings::setFogColor(const Color& c) {
    writeColor("fogColor", c);
}

float RenderSettings::fogDensity() {
    const Json* j = setting("fogDensity");
    return j && j->is_number() ? j->get<float>() : 0.01f;
}
void RenderSettings::setFogDensity(float d) {
    write("fogDensity", d);
}

Color RenderSettings::skyColor() {
    return readColor("skyColor", {0.32f, 0.5f, 0.78f, 1});
}
Color RenderSettings::horizonColor() {
    return readColor("horizonColor", {0.75f, 0.8f, 0.86f, 1});
}

}  // namespace engine
