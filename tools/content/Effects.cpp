// The effects' looks, laid over the templates the builders write: what each effect does (its
// lifetime, its sound, its damage) stays theirs; here it gets its fire, smoke, sparks, marks
// and trails.
#include <algorithm>
#include <cmath>
#include <string>

#include "Models.h"

namespace gen::models {

namespace {

// The numbers go by position, so two swapped floats still compile. Gravity is signed: fire and
// smoke get a small negative value to rise, debris and chips a positive one to fall.
Object particles(float duration, bool loop, float lifetime, float size, float speed, float rate,
                 float cone, float gravity, const Object& colour) {
    return Object{{"duration", duration},      {"loop", loop},
                  {"startLifetime", lifetime}, {"startSize", size},
                  {"startSpeed", speed},       {"emissionRate", rate},
                  {"coneAngle", cone},         {"gravityModifier", gravity},
                  {"startColor", colour}};
}

// A zero turn writes no rotation. The bursts' turn of -90 about X takes +Z to +Y, so what leaves
// along the emitter's forward axis leaves along its parent's up.
Obj emitter(const std::string& name, const Object& fields, const V3& turn = {}) {
    Obj o(name);
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) o.rot(turn);
    o.comp("ParticleSystem", fields);
    return o;
}

// The child is stored as the JSON it has at this moment, so finish it before the call; later
// changes to `c` don't reach the tree.
void addChild(Object& t, const Obj& c) {
    if (!t.contains("children")) t["children"] = Object::array();
    t["children"].push_back(c.json());
}

// The size test must come first: sizes are unsigned, so with a longer tail the subtraction would
// wrap round to a huge position and compare would throw.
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
    // Grows from 0.5 to 4.5 in 0.08 s, then shrinks to nothing at 0.35 s. The clip's length equals
    // the last key's time, so move both together.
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
    // Null means no scar, as for Water, Blood, Melee and NoDecal.
    Object mark;   // the scar left on it
    Object chips;  // what flies off it
    float gravity;
    bool sparks;
};

// Built once, on the first call, then shared. An impact template whose kind has no row here stays
// as the builder wrote it.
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
    // `value` returns a copy, so the sorted components have to be written back to `t`. `puff`
    // stays null without a ParticleSystem; of several, the last is kept.
    Object comps = Object::array(), puff;
    for (auto& c : t.value("components", Object::array())) {
        if (c.value("type", "") == "ParticleSystem")
            puff = c;
        else
            comps.push_back(c);
    }
    t["components"] = comps;
    // The puff moves to a child because its turn must not touch the root, whose up is already the
    // surface's normal.
    if (!puff.is_null()) {
        Obj p("Puff");
        p.rot({-90, 0, 0});
        p.comp("ParticleSystem", puff.value("fields", Object::object()));
        addChild(t, p);
    }
    // `kind` is a char pointer, so it is made a string here: a bare == would compare addresses
    // instead of text.
    const bool wet = std::string(s.kind) == "Water", blood = std::string(s.kind) == "Blood";
    // Water throws a narrow splash, a cone of 15 against 45, of larger, faster, longer-lived
    // drops; blood raises the rate from 150 to 200.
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
    // Works on a copy and stores it back, so a template without components gets its first one
    // here. Calling this twice would add two trails.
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
    // Sits 0.6 behind the root's origin, and the half turn about Y points it backwards, from +Z to
    // -Z. It loops, unlike the bursts above.
    smoke.pos({0, 0, -0.6f}).rot({0, 180, 0});
    smoke.comp("ParticleSystem",
               particles(1, true, 1.2f, 0.45f, 1, 40, 10, -0.05f, color(0.6f, 0.6f, 0.6f, 0.5f)));
    addChild(t, smoke);
}

// The vehicles' health smoke: the centre one, shown last, burns as well.
void burning(Object& t) {
    // Needs a template that has children, which `dressEffect` checks first: `[]` on a missing key
    // would insert a null one.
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
    // The wait outlasts the slowest part of a burst, the smoke, which emits for 0.6 s and lives
    // 1.6 s: 2.2 s in all. Raise it if the smoke is made longer.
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

// Edits the template in place, and the first branch that fits wins; the search for a
// DestructionVehicle is the fallback. Dress a template just once: a second pass would double its
// emitters and trails.
void dressEffect(const std::string& path, Object& t) {
    if (path == "Weapons/Explosion" || path == "Weapons/MissileBlast") {
        explosion(t);
    } else if (path.rfind("Weapons/Impacts/", 0) == 0) {
        // The slash makes the whole last segment match: "Weapons/Impacts/Wood" takes the Wood row,
        // while a longer name that merely ends in Wood takes none.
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

constexpr float kRad = 3.14159265f / 180;

// Rotations as matrices, so a pose in the trunk's frame can be turned with the falling trunk
// and written back as the engine's Euler angles (Z first, then X, then Y).
struct M3 {
    // Rows first, then columns. In a product the right-hand matrix acts first, so `roll * p.turn`
    // poses a part and then rolls it.
    float m[3][3];
    M3 operator*(const M3& o) const {
        M3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
    V3 operator*(const V3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};
// A positive angle takes +Z towards -Y: at 90, (0, 0, 1) becomes (0, -1, 0). So a larger neck
// pitch lowers the head.
M3 aboutX(float deg) {
    const float c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
// A positive angle takes +Y towards -X, so the animal falls onto its left side.
M3 aboutZ(float deg) {
    const float c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}
// Undoes Y * X * Z, where m[1][2] is -sin x and the other four entries share a factor cos x that
// atan2 cancels. Rounding can push the sine just past 1, and asin would then give NaN, hence the
// clamp.
V3 eulerOf(const M3& r) {
    const float x = std::asin(std::clamp(-r.m[1][2], -1.f, 1.f));
    return {x / kRad, std::atan2(r.m[0][2], r.m[2][2]) / kRad,
            std::atan2(r.m[1][0], r.m[1][1]) / kRad};
}

// One moment of an animal's clip: each leg's swing from the hip, the neck's pitch, the head's
// roll, and how far the whole animal has rolled onto its side.
struct AnimalKey {
    float time;
    // In degrees, in the order `animalParts` makes them: left hind, left fore, right hind, right
    // fore.
    float legs[4] = {0, 0, 0, 0};
    float neck = 0, headRoll = 0, roll = 0;
};

struct Placed {
    V3 at;
    M3 turn;
};

// The head rides on the neck's tip, `neckLength` along the neck's own Z: at a pitch of 90 it hangs
// straight below `neckAt`. Its roll acts before its pitch.
Placed headIn(const AnimalRig& r, float neck, float headRoll) {
    return {r.neckAt + aboutX(neck) * V3{0, 0, r.neckLength},
            aboutX(animalHeadPitch(r, neck)) * aboutZ(headRoll)};
}

// Every part of the animal at that key, in the root: posed in the trunk's frame, then rolled
// about the ground line along the trunk's left side.
std::vector<std::pair<std::string, Placed>> animalParts(const AnimalRig& r, const AnimalKey& k) {
    // The order and number of parts must not depend on the key, because `animalCurves` pairs them
    // by index across keys.
    std::vector<std::pair<std::string, Placed>> parts;
    parts.push_back({"Body", {{0, r.trunkY, 0}, aboutX(0)}});
    int n = 0;
    for (float x : {-r.legX, r.legX}) {
        for (float z : {-r.legZ, r.legZ}) {
            parts.push_back(
                {"Leg" + std::to_string(n + 1), {{x, r.legLength, z}, aboutX(k.legs[n])}});
            ++n;
        }
    }
    parts.push_back({"Neck", {r.neckAt, aboutX(k.neck)}});
    parts.push_back({"Head", headIn(r, k.neck, k.headRoll)});
    // Pivoting at the trunk's left edge keeps the fallen body on the ground: the trunk's centre
    // starts half a width to the side of the pivot, and a roll of 90 turns that into half a width
    // of height.
    const V3 pivot{-r.body.x / 2, 0, 0};
    const M3 roll = aboutZ(k.roll);
    for (auto& [name, p] : parts) p = {roll * (p.at - pivot) + pivot, roll * p.turn};
    return parts;
}

Object animalCurves(const AnimalRig& r, const std::vector<AnimalKey>& keys) {
    std::vector<std::pair<std::string, std::pair<Object, Object>>> tracks;
    for (const AnimalKey& k : keys) {
        const auto parts = animalParts(r, k);
        // The first key names the tracks, one per part. Parts are animated as siblings in the
        // root, so the head's place is worked out for each key.
        if (tracks.empty()) {
            for (const auto& [name, p] : parts)
                tracks.push_back({name, {Object::array(), Object::array()}});
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            tracks[i].second.first.push_back(Object::array({k.time, vec(parts[i].second.at)}));
            tracks[i].second.second.push_back(
                Object::array({k.time, vec(eulerOf(parts[i].second.turn))}));
        }
    }
    Object curves = Object::array();
    for (const auto& [name, kv] : tracks) {
        curves.push_back(Object{{"path", name}, {"property", "position"}, {"keys", kv.first}});
        curves.push_back(Object{{"path", name}, {"property", "rotation"}, {"keys", kv.second}});
    }
    return curves;
}

// A stride's keys: diagonal legs (the first and last, the second and third) swing together.
std::vector<AnimalKey> stride(float swing, float neck, float length) {
    std::vector<AnimalKey> keys;
    // The first and last keys are equal, so the stride repeats without a jump. With a swing of 22,
    // legs 0 and 3 go 22, -22, 22 and the other pair the opposite.
    for (float t : {0.f, length / 2, length}) {
        const float s = t == length / 2 ? -swing : swing;
        AnimalKey k{t};
        k.legs[0] = k.legs[3] = s;
        k.legs[1] = k.legs[2] = -s;
        k.neck = neck;
        keys.push_back(k);
    }
    return keys;
}

}  // namespace

// The head follows six tenths of the neck's departure from rest: 35 degrees more neck pitch gives
// 21 of head pitch, and at rest it is 0.
float animalHeadPitch(const AnimalRig& rig, float neckPitch) {
    return (neckPitch - rig.neckPitch) * 0.6f;
}

PartPose animalNeck(const AnimalRig& rig, float pitch) {
    return {rig.neckAt, eulerOf(aboutX(pitch))};
}

PartPose animalHead(const AnimalRig& rig, float pitch) {
    const Placed h = headIn(rig, pitch, 0);
    return {h.at, eulerOf(h.turn)};
}

void dressAnimalAnimator(Object& controller, const AnimalRig& r) {
    const float carry = r.neckPitch;
    auto key = [&](float t, float neck, float headRoll = 0) {
        AnimalKey k{t};
        k.neck = neck;
        k.headRoll = headRoll;
        return k;
    };
    for (auto& state : controller["states"]) {
        if (!state.contains("clip")) continue;
        Object& clip = state["clip"];
        const std::string name = clip.value("name", "");
        const float len = clip.value("length", 1.f);
        // The fallback for a clip name not tested below: a slow breath, the neck 4 degrees lower
        // halfway. A test that matches replaces these keys whole.
        std::vector<AnimalKey> keys = {key(0, carry), key(len / 2, carry + 4), key(len, carry)};
        if (name == "walk") keys = stride(22, carry + 5, len);
        if (name == "run") keys = stride(40, carry + 12, len);
        if (name == "eat") {
            keys = {key(0, carry), key(len * 0.25f, kGrazePitch), key(len * 0.5f, kGrazePitch - 6),
                    key(len * 0.75f, kGrazePitch), key(len, carry)};
        }
        if (name == "attack") {
            keys = {key(0, carry), key(len * 0.3f, carry + 35), key(len * 0.5f, carry - 10),
                    key(len, carry)};
        }
        if (name == "hit") keys = {key(0, carry), key(len * 0.3f, carry - 25, 12), key(len, carry)};
        if (name == "die") {
            // Over onto its side, the neck stretched out, the legs stiff and apart.
            keys = {key(0, carry), key(len * 0.3f, carry), key(len * 0.6f, carry / 2), key(len, 0)};
            // One roll per key, so this list, the loop's bound and the four keys above must change
            // together. The clip ends lying at 90.
            const float rolls[] = {0, 20, 55, 90};
            for (int i = 0; i < 4; ++i) {
                keys[size_t(i)].roll = rolls[i];
                for (int leg = 0; leg < 4; ++leg) {
                    // Odd legs are the fore ones; a negative swing moves a hanging foot towards
                    // +Z. The spread grows by thirds: 0, 8.3, 16.7, 25.
                    const float spread = leg % 2 ? -25.f : 25.f;  // fore legs forward
                    keys[size_t(i)].legs[leg] = spread * float(i) / 3;
                }
            }
        }
        clip["curves"] = animalCurves(r, keys);
    }
}

}  // namespace gen::models
