// The effects' looks, laid over the templates the builders write: what each effect does (its
// lifetime, its sound, its damage) stays theirs; here it gets its fire, smoke, sparks, marks
// and trails.
#include <string>

#include "Models.h"

namespace gen::models {

namespace {

Object particles(float duration, bool loop, float lifetime, float size, float speed, float rate,
                 float cone, float gravity, const Object& colour) {
    return Object{{"duration", duration},      {"loop", loop},
                  {"startLifetime", lifetime}, {"startSize", size},
                  {"startSpeed", speed},       {"emissionRate", rate},
                  {"coneAngle", cone},         {"gravityModifier", gravity},
                  {"startColor", colour}};
}

Obj emitter(const std::string& name, const Object& fields, const V3& turn = {}) {
    Obj o(name);
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) o.rot(turn);
    o.comp("ParticleSystem", fields);
    return o;
}

void addChild(Object& t, const Obj& c) {
    if (!t.contains("children")) t["children"] = Object::array();
    t["children"].push_back(c.json());
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The explosion: a white-hot flash that swells and goes, a fireball, black smoke that rises and
// lingers, and debris thrown out and falling back.
void explosion(Object& t) {
    Obj flash =
        shape("Flash", "Sphere", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f},
              Object{{"color", color(1, 0.85f, 0.5f, 0.85f)}, {"emission", color(1, 0.7f, 0.3f)}});
    auto scaleKey = [](float time, float s) { return Object::array({time, vec({s, s, s})}); };
    Object swell{
        {"name", "swell"},
        {"length", 0.35f},
        {"curves",
         Object::array({Object{{"path", ""},
                               {"property", "scale"},
                               {"keys", Object::array({scaleKey(0, 0.5f), scaleKey(0.08f, 4.5f),
                                                       scaleKey(0.35f, 0)})}}})}};
    flash.comp("Animation", Object{{"clips", Object::array({swell})}, {"playAutomatically", true}});
    addChild(t, flash);
    addChild(t, emitter("Fire",
                        particles(0.3f, false, 0.5f, 1.6f, 7, 120, 90, -0.2f,
                                  color(1, 0.45f, 0.1f, 0.9f)),
                        {-90, 0, 0}));
    addChild(t, emitter("Smoke",
                        particles(0.6f, false, 1.6f, 2.2f, 2.5f, 40, 60, -0.15f,
                                  color(0.12f, 0.11f, 0.1f, 0.75f)),
                        {-90, 0, 0}));
    addChild(t, emitter("Debris",
                        particles(0.15f, false, 1.2f, 0.15f, 11, 120, 70, 1.5f,
                                  color(0.15f, 0.12f, 0.1f)),
                        {-90, 0, 0}));
}

struct Surface {
    const char* kind;
    Object mark;   // the scar left on it
    Object chips;  // what flies off it
    float gravity;
    bool sparks;
};

const std::vector<Surface>& surfaces() {
    static const std::vector<Surface> list = {
        {"Normal", color(0.05f, 0.05f, 0.05f, 0.9f), color(0.35f, 0.33f, 0.3f), 1, false},
        {"Concrete", color(0.2f, 0.2f, 0.19f, 0.9f), color(0.7f, 0.7f, 0.66f), 1.2f, false},
        {"Wood", color(0.2f, 0.12f, 0.05f, 0.9f), color(0.6f, 0.42f, 0.22f), 1.5f, false},
        {"Metal", color(0.15f, 0.15f, 0.17f, 0.9f), color(1, 0.8f, 0.35f), 0.8f, true},
        {"Glass", color(0.85f, 0.92f, 0.95f, 0.6f), color(0.85f, 0.95f, 1, 0.8f), 1.5f, false},
        {"Water", Object(), color(0.75f, 0.85f, 0.95f, 0.8f), 1.5f, false},
        {"Blood", Object(), color(0.55f, 0.02f, 0.02f), 1.8f, false},
        {"Melee", Object(), color(0.4f, 0.4f, 0.4f), 1, false},
        {"NoDecal", Object(), color(0.6f, 0.6f, 0.6f), 1, false},
    };
    return list;
}

// An impact: it is placed with its up along the surface's normal. The builder's puff is turned
// to fly off the surface, and the surface's own chips, sparks, splash or spray and mark added.
void impact(Object& t, const Surface& s) {
    Object comps = Object::array(), puff;
    for (auto& c : t.value("components", Object::array())) {
        if (c.value("type", "") == "ParticleSystem")
            puff = c;
        else
            comps.push_back(c);
    }
    t["components"] = comps;
    if (!puff.is_null()) {
        Obj p("Puff");
        p.rot({-90, 0, 0});
        p.comp("ParticleSystem", puff.value("fields", Object::object()));
        addChild(t, p);
    }
    const bool wet = std::string(s.kind) == "Water", blood = std::string(s.kind) == "Blood";
    addChild(
        t, emitter("Chips",
                   particles(0.1f, false, wet ? 0.7f : 0.5f, wet ? 0.12f : 0.05f, wet ? 4.5f : 3.5f,
                             blood ? 200 : 150, wet ? 15 : 45, s.gravity, s.chips),
                   {-90, 0, 0}));
    if (blood) {
        addChild(t, emitter("Mist",
                            particles(0.1f, false, 0.4f, 0.35f, 0.8f, 60, 60, 0,
                                      color(0.6f, 0.05f, 0.05f, 0.6f)),
                            {-90, 0, 0}));
    }
    if (s.sparks) {
        addChild(t,
                 emitter("Sparks",
                         particles(0.08f, false, 0.25f, 0.03f, 6, 200, 50, 1, color(1, 0.9f, 0.5f)),
                         {-90, 0, 0}));
    }
    if (!s.mark.is_null()) {
        addChild(t, shape("Mark", "Cylinder", {0, 0.01f, 0}, {0.09f, 0.01f, 0.09f},
                          Object{{"color", s.mark}, {"unlit", true}}));
    }
}

// A tracer behind a round: a short bright streak.
void tracer(Object& t, const Object& colour, float width) {
    Object comps = t.value("components", Object::array());
    comps.push_back(Object{{"type", "TrailRenderer"},
                           {"fields", Object{{"time", 0.06f},
                                             {"minVertexDistance", 0.2f},
                                             {"startWidth", width},
                                             {"endWidth", 0},
                                             {"startColor", colour},
                                             {"endColor", color(1, 1, 1, 0)}}}});
    t["components"] = comps;
}

// A rocket's exhaust: a fiery trail and smoke left hanging behind it.
void rocketTrail(Object& t) {
    tracer(t, color(1, 0.6f, 0.2f, 0.9f), 0.25f);
    Obj smoke("Exhaust");
    smoke.pos({0, 0, -0.6f}).rot({0, 180, 0});
    smoke.comp("ParticleSystem",
               particles(1, true, 1.2f, 0.45f, 1, 40, 10, -0.05f, color(0.6f, 0.6f, 0.6f, 0.5f)));
    addChild(t, smoke);
}

// The vehicles' health smoke: the centre one, shown last, burns as well.
void burning(Object& t) {
    for (auto& c : t["children"]) {
        if (c.value("name", "") != "SmokeCentre") continue;
        if (!c.contains("children")) c["children"] = Object::array();
        c["children"].push_back(emitter("Flames", particles(1, true, 0.5f, 0.7f, 2, 30, 20, -0.3f,
                                                            color(1, 0.5f, 0.1f, 0.85f)))
                                    .json());
    }
}

}  // namespace

Object airStrikeBlast() {
    // Three bombs bursting around the spot, one after another, under the one blast.
    Obj o("AirStrikeBlast");
    o.tag("Particle");
    o.comp("AudioSource",
           Object{{"clip", Object{{"clip", "Sounds/Blast"}}}, {"playOnAwake", true}});
    o.comp("waitAndDestroy", Object{{"waitTime", 2.5f}});
    Object root = o.json();
    const V3 spots[] = {{0, 0, 0}, {2.5f, 0, 1.5f}, {-2, 0, -2.5f}};
    for (int i = 0; i < 3; ++i) {
        Object bomb = Obj("Bomb" + std::to_string(i)).pos(spots[i]).json();
        explosion(bomb);
        root["children"].push_back(bomb);
    }
    return root;
}

void dressEffect(const std::string& path, Object& t) {
    if (path == "Weapons/Explosion" || path == "Weapons/MissileBlast") {
        explosion(t);
    } else if (path.rfind("Weapons/Impacts/", 0) == 0) {
        for (const Surface& s : surfaces()) {
            if (endsWith(path, std::string("/") + s.kind)) impact(t, s);
        }
    } else if (path == "Pools/Enemy_bullet_Pool") {
        tracer(t, color(1, 0.75f, 0.3f, 0.9f), 0.05f);
    } else if (path == "Pools/EnemyTracer_Pool") {
        tracer(t, color(1, 0.6f, 0.25f, 0.9f), 0.07f);
    } else if (path == "Pools/PlayerBullet_Pool" || path == "Pools/PlayerTracer_Pool") {
        tracer(t, color(1, 0.95f, 0.6f, 0.9f), 0.04f);
    } else if (path == "Pools/PlayerRocket_Pool" || path == "Weapons/Rocket") {
        rocketTrail(t);
    } else if (path == "Weapons/Shell") {
        for (auto& c : t["components"]) {
            if (c.value("type", "") == "MeshRenderer") {
                c["fields"]["mesh"] = "Cylinder";
                c["fields"]["material"] = Object{{"color", color(0.85f, 0.65f, 0.25f)},
                                                 {"emission", color(0.15f, 0.1f, 0.02f)}};
            }
        }
    } else if (t.contains("children") && t.contains("components")) {
        for (const auto& c : t["components"]) {
            if (c.value("type", "") == "DestructionVehicle") {
                burning(t);
                break;
            }
        }
    }
}

}  // namespace gen::models

namespace gen::models {

namespace {

Object turnCurve(const std::string& path, const std::vector<std::pair<float, V3>>& keys) {
    Object ks = Object::array();
    for (const auto& [t, v] : keys) ks.push_back(Object::array({t, vec(v)}));
    return Object{{"path", path}, {"property", "rotation"}, {"keys", ks}};
}

// Leg k's swing (degrees about X) over a stride: diagonal pairs move together.
std::vector<std::pair<float, V3>> stride(int leg, float swing, float length) {
    const float s = (leg == 1 || leg == 4) ? swing : -swing;
    return {{0, {s, 0, 0}}, {length / 2, {-s, 0, 0}}, {length, {s, 0, 0}}};
}

}  // namespace

void dressAnimalAnimator(Object& controller) {
    for (auto& state : controller["states"]) {
        if (!state.contains("clip")) continue;
        Object& clip = state["clip"];
        const std::string name = clip.value("name", "");
        const float len = clip.value("length", 1.f);
        float swing = 0;
        std::vector<std::pair<float, V3>> head = {{0, {}}, {len, {}}};
        if (name == "walk") swing = 22;
        if (name == "run") swing = 40;
        if (name == "eat")
            head = {{0, {}}, {len * 0.25f, {45, 0, 0}}, {len * 0.75f, {45, 0, 0}}, {len, {}}};
        if (name == "attack")
            head = {{0, {}}, {len * 0.3f, {25, 0, 0}}, {len * 0.5f, {-20, 0, 0}}, {len, {}}};
        if (name == "hit") head = {{0, {}}, {len * 0.3f, {-25, 0, 10}}, {len, {}}};
        if (name == "die") head = {{0, {}}, {len, {50, 0, 30}}};
        Object curves = Object::array();
        for (int leg = 1; leg <= 4; ++leg) {
            auto keys = swing > 0 ? stride(leg, swing, len)
                                  : std::vector<std::pair<float, V3>>{{0, {}}, {len, {}}};
            // Dead, the legs go stiff and out.
            if (name == "die") keys = {{0, {}}, {len, {0, 0, leg <= 2 ? 70.f : -70.f}}};
            curves.push_back(turnCurve("Leg" + std::to_string(leg), keys));
        }
        curves.push_back(turnCurve("Head", head));
        clip["curves"] = curves;
    }
}

}  // namespace gen::models
