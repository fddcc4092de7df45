#include "Models.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace gen::models {

namespace {

constexpr float kPi = 3.14159265f;

Object lit(float r, float g, float b) {
    return material(r, g, b);
}
Object glowing(float r, float g, float b) {
    return Object{{"color", color(r, g, b)}, {"emission", color(r * 0.6f, g * 0.6f, b * 0.6f)}};
}

const Object& skin() {
    static const Object m = lit(0.78f, 0.6f, 0.46f);
    return m;
}
const Object& gunMetal() {
    static const Object m = lit(0.12f, 0.12f, 0.13f);
    return m;
}
const Object& rubber() {
    static const Object m = lit(0.07f, 0.07f, 0.07f);
    return m;
}

struct Uniform {
    Object cloth, dark, boots;
};

Uniform uniformOf(const std::string& model) {
    // Olive, urban grey and desert tan: the three enemy models are told apart by their cloth.
    static const std::map<std::string, Uniform> uniforms = {
        {"1", {lit(0.35f, 0.4f, 0.25f), lit(0.22f, 0.26f, 0.16f), lit(0.2f, 0.15f, 0.1f)}},
        {"2", {lit(0.3f, 0.3f, 0.33f), lit(0.16f, 0.16f, 0.18f), lit(0.08f, 0.08f, 0.08f)}},
        {"3", {lit(0.62f, 0.55f, 0.4f), lit(0.45f, 0.38f, 0.26f), lit(0.3f, 0.22f, 0.14f)}},
        // The player's side in navy blue: no enemy wears anything like it.
        {kOwnSide, {lit(0.16f, 0.24f, 0.42f), lit(0.09f, 0.13f, 0.24f), lit(0.1f, 0.08f, 0.06f)}}};
    auto it = uniforms.find(model);
    if (it != uniforms.end()) return it->second;
    return {lit(0.4f, 0.4f, 0.4f), lit(0.25f, 0.25f, 0.25f), lit(0.1f, 0.1f, 0.1f)};
}

// ---- the soldier's skeleton ----
// Root space: feet at y 0, facing +Z. The hips joint carries the torso and legs; the head zone
// and the rifle are the root's own children (the game finds them there), so their poses are
// worked out from the torso's in each key.
const V3 kHips{0, 0.95f, 0};
const V3 kTorsoOnHips{0, 0.05f, 0};
const V3 kShoulderL{-0.25f, 0.47f, 0}, kShoulderR{0.25f, 0.47f, 0};
const V3 kHipL{-0.1f, -0.05f, 0}, kHipR{0.1f, -0.05f, 0};
const V3 kElbow{0, -0.29f, 0}, kKnee{0, -0.42f, 0};
// In the torso's frame.
const V3 kHeadOnTorso{0, 0.72f, 0};
const V3 kGunOnTorso{0.18f, 0.16f, 0.3f};

}  // namespace

Obj shape(const std::string& name, const std::string& mesh, const V3& at, const V3& size,
          const Object& mat, const V3& turn) {
    Obj o(name);
    o.pos(at).scale(size);
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) o.rot(turn);
    o.comp("MeshRenderer", Object{{"mesh", mesh}, {"material", mat}});
    return o;
}

Obj blobShadow(float width, float length) {
    // A soft dark patch on the ground under him: where he stands reads at any distance.
    return shape("Shadow", "Cylinder", {0, 0.02f, 0}, {width, 0.01f, length},
                 Object{{"color", color(0, 0, 0, 0.38f)}, {"unlit", true}});
}

V3 soldierHeadAt() {
    return kHips + kTorsoOnHips + kHeadOnTorso;
}
V3 soldierGunAt() {
    return kHips + kTorsoOnHips + kGunOnTorso;
}

Obj soldierBody(const std::string& model, const std::string& type) {
    const Uniform u = uniformOf(model);
    auto arm = [&](const std::string& side, const V3& at) {
        Obj fore("Fore" + side);
        fore.pos(kElbow);
        fore.child(shape("Forearm", "Cube", {0, -0.13f, 0}, {0.1f, 0.27f, 0.1f}, u.cloth));
        fore.child(shape("Hand", "Sphere", {0, -0.29f, 0.01f}, {0.1f, 0.11f, 0.1f}, skin()));
        Obj a("Arm" + side);
        a.pos(at);
        a.child(shape("Upper", "Cube", {0, -0.13f, 0}, {0.12f, 0.3f, 0.12f}, u.cloth));
        a.child(fore);
        return a;
    };
    auto leg = [&](const std::string& side, const V3& at) {
        Obj shin("Shin" + side);
        shin.pos(kKnee);
        shin.child(shape("Calf", "Cube", {0, -0.2f, 0}, {0.13f, 0.4f, 0.14f}, u.cloth));
        shin.child(shape("Boot", "Cube", {0, -0.44f, 0.04f}, {0.14f, 0.1f, 0.27f}, u.boots));
        Obj l("Leg" + side);
        l.pos(at);
        l.child(shape("Thigh", "Cube", {0, -0.2f, 0}, {0.16f, 0.44f, 0.18f}, u.cloth));
        l.child(shin);
        return l;
    };
    Obj torso("Torso");
    torso.pos(kTorsoOnHips);
    torso.child(shape("Chest", "Cube", {0, 0.26f, 0}, {0.4f, 0.5f, 0.24f}, u.cloth));
    // The kits one of which each soldier wears: a plain vest, a vest with magazine pouches,
    // crossed webbing over the shirt.
    Obj vest("Vest");
    vest.child(shape("Plate", "Cube", {0, 0.3f, 0.01f}, {0.44f, 0.32f, 0.28f}, u.dark));
    Obj pouches("VestPouches");
    pouches.child(shape("Plate", "Cube", {0, 0.3f, 0.01f}, {0.44f, 0.32f, 0.28f}, u.dark));
    for (int i = 0; i < 2; ++i) {
        pouches.child(shape("Pouch" + std::to_string(i), "Cube",
                            {-0.09f + 0.18f * float(i), 0.24f, 0.16f}, {0.12f, 0.14f, 0.06f},
                            u.boots));
    }
    Obj webbing("Webbing");
    webbing.child(
        shape("StrapL", "Cube", {0, 0.28f, 0.125f}, {0.06f, 0.52f, 0.02f}, u.boots, {0, 0, 32}));
    webbing.child(
        shape("StrapR", "Cube", {0, 0.28f, 0.125f}, {0.06f, 0.52f, 0.02f}, u.boots, {0, 0, -32}));
    // The first of each is what a soldier wears until his selector picks.
    torso.child(vest).child(pouches.active(false)).child(webbing.active(false));
    torso.child(shape("Neck", "Cylinder", {0, 0.55f, 0}, {0.12f, 0.05f, 0.12f}, skin()));
    Obj head("HeadModel");
    head.pos(kHeadOnTorso).scale({0.34f, 0.34f, 0.34f});
    for (const Obj& piece : soldierHeadgear(model, type)) head.child(piece);
    torso.child(head);
    // The kit tells the firing types apart: the gunner's ammunition pack, the grenadier's
    // pouches, the marksman's long coat tails.
    if (type == "2")
        torso.child(shape("Pack", "Cube", {0, 0.28f, -0.2f}, {0.34f, 0.4f, 0.16f}, u.dark));
    if (type == "5") {
        const Object pouch = lit(0.25f, 0.3f, 0.15f);
        for (int i = 0; i < 3; ++i) {
            torso.child(shape("Pouch" + std::to_string(i), "Sphere",
                              {-0.12f + 0.12f * float(i), 0.16f, 0.15f}, {0.1f, 0.1f, 0.08f},
                              pouch));
        }
    }
    if (type == "4")
        torso.child(shape("Coat", "Cube", {0, -0.02f, 0}, {0.42f, 0.28f, 0.26f}, u.dark));
    torso.child(arm("L", kShoulderL));
    torso.child(arm("R", kShoulderR));
    // The body's origin is at the hips, so the loose body topples about its middle.
    Obj hips("Hips");
    hips.child(shape("Pelvis", "Cube", {0, 0, 0}, {0.36f, 0.18f, 0.22f}, u.cloth));
    hips.child(shape("Belt", "Cube", {0, 0.07f, 0}, {0.38f, 0.05f, 0.24f}, u.boots));
    hips.child(torso);
    hips.child(leg("L", kHipL));
    hips.child(leg("R", kHipR));
    return Obj("Model").pos(kHips).child(hips);
}

const std::vector<std::string>& soldierHeads() {
    static const std::vector<std::string> heads = {"Face0", "Face1", "Face2"};
    return heads;
}
const std::vector<std::string>& soldierKits() {
    static const std::vector<std::string> kits = {"Vest", "VestPouches", "Webbing"};
    return kits;
}

std::vector<Obj> soldierHeadgear(const std::string& model, const std::string& type) {
    // In the head zone's frame: a sphere of diameter 1 (the zone is scaled to the head's size).
    const Uniform u = uniformOf(model);
    std::vector<Obj> out;
    const Object eyes = lit(0.1f, 0.08f, 0.06f);
    // Three faces: fair and clean-shaven, darker and bearded, a dark balaclava.
    Obj fair("Face0"), bearded("Face1"), masked("Face2");
    fair.child(shape("Skin", "Sphere", {0, 0, 0}, {0.9f, 1, 0.9f}, skin()));
    fair.child(shape("Eyes", "Cube", {0, 0.08f, 0.4f}, {0.5f, 0.1f, 0.1f}, eyes));
    bearded.child(shape("Skin", "Sphere", {0, 0, 0}, {0.9f, 1, 0.9f}, lit(0.5f, 0.36f, 0.26f)));
    bearded.child(shape("Eyes", "Cube", {0, 0.08f, 0.4f}, {0.5f, 0.1f, 0.1f}, eyes));
    bearded.child(shape("Beard", "Sphere", {0, -0.22f, 0.12f}, {0.78f, 0.55f, 0.72f},
                        lit(0.16f, 0.11f, 0.07f)));
    masked.child(shape("Cloth", "Sphere", {0, 0, 0}, {0.92f, 1.02f, 0.92f}, rubber()));
    masked.child(shape("Slit", "Cube", {0, 0.08f, 0.41f}, {0.56f, 0.14f, 0.1f}, skin()));
    masked.child(shape("Eyes", "Cube", {0, 0.08f, 0.45f}, {0.44f, 0.07f, 0.06f}, eyes));
    out.push_back(fair);
    out.push_back(bearded.active(false));
    out.push_back(masked.active(false));
    if (type == "3") {
        // A soft cap with a peak.
        out.push_back(shape("Cap", "Cylinder", {0, 0.33f, 0}, {0.95f, 0.15f, 0.95f}, u.dark));
        out.push_back(shape("Peak", "Cube", {0, 0.22f, 0.5f}, {0.7f, 0.06f, 0.4f}, u.dark));
    } else if (type == "4") {
        // The marksman's wide hat.
        out.push_back(shape("Hat", "Cylinder", {0, 0.32f, 0}, {0.9f, 0.2f, 0.9f}, u.cloth));
        out.push_back(shape("Brim", "Cylinder", {0, 0.18f, 0}, {1.5f, 0.03f, 1.5f}, u.cloth));
    } else {
        out.push_back(shape("Helmet", "Sphere", {0, 0.2f, -0.02f}, {1.08f, 0.8f, 1.12f}, u.dark));
        if (type == "5") {
            out.push_back(shape("Goggles", "Cube", {0, 0.3f, 0.45f}, {0.7f, 0.14f, 0.12f},
                                glowing(0.3f, 0.5f, 0.6f)));
        }
    }
    return out;
}

Obj soldierGun(const std::string& type) {
    // From the right hand's grip, muzzle toward +Z; the fire origin sits at 0.6.
    Obj g("Model");
    const Object wood = lit(0.4f, 0.26f, 0.14f);
    auto barrel = [&](float from, float to, float width) {
        float len = to - from;
        return shape("Barrel", "Cylinder", {0, 0.03f, from + len / 2}, {width, len / 2, width},
                     gunMetal(), {90, 0, 0});
    };
    if (type == "2") {
        // The gunner's heavy machine gun: long barrel, box magazine.
        g.child(shape("Receiver", "Cube", {0, 0.02f, 0.12f}, {0.09f, 0.13f, 0.5f}, gunMetal()));
        g.child(barrel(0.37f, 0.62f, 0.045f));
        g.child(shape("Box", "Cube", {0.02f, -0.09f, 0.16f}, {0.12f, 0.12f, 0.14f},
                      lit(0.25f, 0.28f, 0.18f)));
        g.child(shape("Stock", "Cube", {0, -0.01f, -0.2f}, {0.06f, 0.11f, 0.2f}, gunMetal()));
    } else if (type == "3") {
        // A short gun for short bursts.
        g.child(shape("Receiver", "Cube", {0, 0.02f, 0.17f}, {0.07f, 0.1f, 0.32f}, gunMetal()));
        g.child(barrel(0.33f, 0.6f, 0.035f));
        g.child(shape("Magazine", "Cube", {0, -0.1f, 0.22f}, {0.04f, 0.16f, 0.05f}, gunMetal()));
    } else if (type == "4") {
        // The marksman's long rifle with its scope.
        g.child(shape("Stock", "Cube", {0, -0.01f, -0.08f}, {0.06f, 0.1f, 0.45f}, wood));
        g.child(shape("Receiver", "Cube", {0, 0.03f, 0.2f}, {0.06f, 0.07f, 0.25f}, gunMetal()));
        g.child(barrel(0.32f, 0.62f, 0.03f));
        g.child(shape("Scope", "Cylinder", {0, 0.1f, 0.17f}, {0.05f, 0.12f, 0.05f}, gunMetal(),
                      {90, 0, 0}));
    } else {
        // The rifle: wooden stock and grip, curved magazine.
        g.child(shape("Receiver", "Cube", {0, 0.02f, 0.15f}, {0.07f, 0.1f, 0.36f}, gunMetal()));
        g.child(barrel(0.33f, 0.62f, 0.035f));
        g.child(shape("Stock", "Cube", {0, -0.02f, -0.15f}, {0.06f, 0.1f, 0.26f}, wood));
        g.child(shape("Magazine", "Cube", {0, -0.11f, 0.2f}, {0.05f, 0.17f, 0.07f}, gunMetal(),
                      {-12, 0, 0}));
        if (type == "5") {
            // The grenadier's launcher under the barrel.
            g.child(shape("Launcher", "Cylinder", {0, -0.05f, 0.38f}, {0.06f, 0.1f, 0.06f},
                          gunMetal(), {90, 0, 0}));
        }
    }
    return g;
}

// ---- the soldier's poses ----

namespace {

struct Pose {
    V3 model{};            // the whole body's offset (the fall, the roll)
    float modelPitch = 0;  // the whole body's turn about X
    float hipsY = kHips.y, hipsZ = 0;
    float torsoPitch = 0;  // + leans forward
    V3 armL{-47, 0, 38}, foreL{-15, 0, 0}, armR{-4, 0, -7}, foreR{-75, 0, 0};
    float legL = 0, shinL = 0, legR = 0, shinR = 0;  // - swings forward, + bends the knee
    V3 gunShift{};                                   // in the torso's frame (recoil, thrust)
    V3 gunTurn{};                                    // on top of the torso's turn
    float headPitch = 0;
    bool gunDropped = false;  // lies where it fell: gunShift is its root position
};

// Turns (y, z) about X by `deg`, as the engine's Euler X turn does.
V3 pitch(const V3& p, float deg) {
    float a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

V3 torsoToRoot(const Pose& p, const V3& local) {
    V3 onHips = kTorsoOnHips + pitch(local, p.torsoPitch);
    V3 onModel = V3{0, p.hipsY, p.hipsZ} + onHips;
    return pitch(onModel, p.modelPitch) + p.model;
}

using Channel = std::function<Object(const Pose&)>;

Object key(float t, const Object& v) {
    return Object::array({t, v});
}

struct ChannelDef {
    std::string path, property;
    Channel value;
};

const std::vector<ChannelDef>& channels() {
    static const std::vector<ChannelDef> list = {
        {"Model", "position",
         [](const Pose& p) { return vec(p.model + pitch(kHips, p.modelPitch)); }},
        {"Model", "rotation",
         [](const Pose& p) {
             return vec({p.modelPitch, 0, 0});
         }},
        {"Model/Hips", "position",
         [](const Pose& p) {
             return vec({0, p.hipsY - kHips.y, p.hipsZ});
         }},
        {"Model/Hips/Torso", "rotation",
         [](const Pose& p) {
             return vec({p.torsoPitch, 0, 0});
         }},
        {"Model/Hips/Torso/ArmL", "rotation", [](const Pose& p) { return vec(p.armL); }},
        {"Model/Hips/Torso/ArmL/ForeL", "rotation", [](const Pose& p) { return vec(p.foreL); }},
        {"Model/Hips/Torso/ArmR", "rotation", [](const Pose& p) { return vec(p.armR); }},
        {"Model/Hips/Torso/ArmR/ForeR", "rotation", [](const Pose& p) { return vec(p.foreR); }},
        {"Model/Hips/LegL", "rotation",
         [](const Pose& p) {
             return vec({p.legL, 0, 0});
         }},
        {"Model/Hips/LegL/ShinL", "rotation",
         [](const Pose& p) {
             return vec({p.shinL, 0, 0});
         }},
        {"Model/Hips/LegR", "rotation",
         [](const Pose& p) {
             return vec({p.legR, 0, 0});
         }},
        {"Model/Hips/LegR/ShinR", "rotation",
         [](const Pose& p) {
             return vec({p.shinR, 0, 0});
         }},
        {"Model/Hips/Torso/HeadModel", "rotation",
         [](const Pose& p) {
             return vec({p.headPitch, 0, 0});
         }},
        {"Head", "position", [](const Pose& p) { return vec(torsoToRoot(p, kHeadOnTorso)); }},
        {"Head", "rotation",
         [](const Pose& p) {
             return vec({p.modelPitch + p.torsoPitch + p.headPitch, 0, 0});
         }},
        {"Rifle", "position",
         [](const Pose& p) {
             return vec(p.gunDropped ? p.gunShift : torsoToRoot(p, kGunOnTorso + p.gunShift));
         }},
        {"Rifle", "rotation",
         [](const Pose& p) {
             if (p.gunDropped) return vec(p.gunTurn);
             return vec({p.modelPitch + p.torsoPitch + p.gunTurn.x, p.gunTurn.y, p.gunTurn.z});
         }},
    };
    return list;
}

// `limbsOnly` leaves out the body's own place and the head zone and gun, which the loose
// body's physics moves once he is dead.
Object curvesOf(const std::vector<std::pair<float, Pose>>& keys, bool limbsOnly = false) {
    Object curves = Object::array();
    for (const ChannelDef& c : channels()) {
        if (limbsOnly && c.path.rfind("Model/", 0) != 0) continue;
        Object ks = Object::array();
        for (const auto& [t, pose] : keys) ks.push_back(key(t, c.value(pose)));
        curves.push_back(Object{{"path", c.path}, {"property", c.property}, {"keys", ks}});
    }
    return curves;
}

Pose stride(float leg, float shin, float otherLeg, float otherShin, float bob, float lean) {
    Pose p;
    p.legL = leg;
    p.shinL = shin;
    p.legR = otherLeg;
    p.shinR = otherShin;
    p.hipsY = kHips.y + bob;
    p.torsoPitch = lean;
    return p;
}

// Shot, his knees give and he sags: where every fall begins.
Pose kneesGive() {
    Pose sag;
    sag.shinL = sag.shinR = 35;
    sag.legL = sag.legR = -20;
    sag.hipsY = 0.85f;
    sag.torsoPitch = 10;
    sag.headPitch = 20;
    sag.armL = {-30, 0, 30};
    sag.armR = {-10, 0, -20};
    return sag;
}

// Going down, the legs and arms fling out loose and the head falls back.
void flingLimbs(Pose& p) {
    p.torsoPitch = 0;
    p.legL = -10;
    p.legR = -25;
    p.shinL = 5;
    p.shinR = 20;
    p.armL = {-150, 0, 70};
    p.armR = {-160, 0, -60};
    p.foreL = p.foreR = {-10, 0, 0};
    p.headPitch = -10;
}

Pose crouched() {
    Pose p;
    p.hipsY = 0.55f;
    p.legL = p.legR = -80;
    p.shinL = p.shinR = 100;
    p.torsoPitch = 12;
    return p;
}

// The rifle shouldered and sighted along: the right hand on the grip under the cheek, the left
// arm reaching out to the fore-end.
Pose aimed() {
    Pose p;
    p.gunShift = {-0.06f, 0.3f, -0.06f};
    p.armR = {-44, 0, 17};
    p.foreR = {-134, 0, -37};
    p.armL = {-66, 0, 37};
    p.foreL = {-27, 0, 11};
    p.headPitch = 8;
    return p;
}

}  // namespace

namespace {

std::vector<std::pair<float, Pose>> soldierKeys(const std::string& clip, float length) {
    std::vector<std::pair<float, Pose>> keys;
    auto at = [&](float f, const Pose& p) { keys.emplace_back(f * length, p); };
    const Pose rest;
    if (clip == "idle") {
        Pose breathe = rest;
        breathe.torsoPitch = 2;
        breathe.hipsY -= 0.01f;
        at(0, rest);
        at(0.5f, breathe);
        at(1, rest);
    } else if (clip == "aim") {
        Pose breathe = aimed();
        breathe.torsoPitch = 1.5f;
        at(0, aimed());
        at(0.5f, breathe);
        at(1, aimed());
    } else if (clip == "aimfire") {
        Pose kick = aimed();
        kick.gunShift = kick.gunShift + V3{0, 0.01f, -0.07f};
        kick.gunTurn = {-5, 0, 0};
        kick.torsoPitch = -3;
        at(0, aimed());
        at(0.12f, kick);
        at(1, aimed());
    } else if (clip == "walk" || clip == "run") {
        const bool run = clip == "run";
        const float swing = run ? 38 : 24, knee = run ? 70 : 35, lean = run ? 12 : 3;
        const float bob = run ? 0.04f : 0.02f;
        at(0, stride(-swing, 8, swing, 15, 0, lean));
        at(0.25f, stride(0, knee * 0.3f, 0, knee, bob, lean));
        at(0.5f, stride(swing, 15, -swing, 8, 0, lean));
        at(0.75f, stride(0, knee, 0, knee * 0.3f, bob, lean));
        at(1, stride(-swing, 8, swing, 15, 0, lean));
    } else if (clip == "crouch") {
        Pose low = crouched(), lower = crouched();
        lower.hipsY -= 0.02f;
        at(0, low);
        at(0.5f, lower);
        at(1, low);
    } else if (clip == "fire") {
        Pose kick = rest;
        kick.gunShift = {0, 0.01f, -0.09f};
        kick.gunTurn = {-6, 0, 0};
        kick.torsoPitch = -3;
        at(0, rest);
        at(0.12f, kick);
        at(1, rest);
    } else if (clip == "hit") {
        Pose struck = rest;
        struck.torsoPitch = -22;
        struck.headPitch = -15;
        struck.armL = {-20, 0, 50};
        struck.foreL = {-5, 0, 0};
        struck.gunShift = {0.05f, -0.1f, -0.1f};
        struck.gunTurn = {25, 0, 0};
        at(0, rest);
        at(0.3f, struck);
        at(1, rest);
    } else if (clip == "reload") {
        Pose down = rest;
        down.gunTurn = {30, -20, 0};
        down.gunShift = {-0.05f, -0.05f, -0.05f};
        Pose reach = down;
        reach.armL = {-10, 0, 15};
        reach.foreL = {-55, 0, 0};
        at(0, rest);
        at(0.2f, down);
        at(0.4f, reach);
        at(0.6f, down);
        at(0.8f, down);
        at(1, rest);
    } else if (clip == "roll") {
        // Tucked into a ball (head down over the knees, so nothing of him goes under the
        // ground upside down), he turns over about its middle and comes up where he went down.
        Pose ball = crouched();
        ball.torsoPitch = 80;
        ball.headPitch = 20;
        // Keys every 45 degrees keep him on the circle between them.
        for (int i = 0; i <= 8; ++i) {
            Pose p = i == 0 ? rest : i == 8 ? crouched() : ball;
            float a = 45.f * float(i);
            V3 c{0, 0.56f, 0.36f};
            if (i > 0 && i < 8) {
                p.modelPitch = a;
                p.model = c - pitch(c, a);
            }
            at(float(i) / 8, p);
        }
    } else if (clip == "attack") {
        Pose thrust = rest;
        thrust.torsoPitch = 15;
        thrust.gunShift = {0, 0.05f, 0.3f};
        thrust.armR = {-40, 0, -7};
        thrust.foreR = {-50, 0, 0};
        thrust.legL = -25;
        thrust.legR = 15;
        at(0, rest);
        at(0.35f, thrust);
        at(1, rest);
    } else if (clip == "throw") {
        // The grenade hand winds back over the shoulder and comes over; the gun stays in the
        // other hand.
        Pose wind = rest, over = rest;
        wind.armR = {40, 0, -20};
        wind.foreR = {-100, 0, 0};
        wind.torsoPitch = -8;
        over.armR = {-150, 0, -10};
        over.foreR = {-10, 0, 0};
        over.torsoPitch = 14;
        over.legL = -20;
        at(0, rest);
        at(0.3f, wind);
        at(0.55f, over);
        at(1, rest);
    } else if (clip == "dying" || clip == "limp") {
        // Killed, his knees give and he tips back; from there the loose body falls by itself
        // ("limp" only moves the limbs: they fling out as he goes down).
        Pose sag = kneesGive(), tip = rest, flung = rest;
        tip = sag;
        tip.modelPitch = -30;
        tip.model = {0, 0, -0.05f};
        tip.armL = {-70, 0, 35};
        tip.armR = {-60, 0, -30};
        flung = tip;
        flingLimbs(flung);
        if (clip == "dying") {
            at(0, rest);
            at(0.6f, sag);
            at(1, tip);
        } else {
            at(0, tip);
            at(1, flung);
        }
    } else if (clip == "die") {
        // Knees give, the body goes over backwards and lies still; the gun falls beside him.
        Pose sag = kneesGive(), fall = rest, down = rest, settle = rest;
        fall = sag;
        fall.modelPitch = -45;
        fall.model = {0, 0, -0.1f};
        fall.armL = {-120, 0, 40};
        fall.armR = {-110, 0, -40};
        fall.gunDropped = true;
        fall.gunShift = {0.45f, 0.5f, 0.2f};
        fall.gunTurn = {40, 30, 45};
        down = fall;
        down.modelPitch = -86;
        down.model = {0, 0.12f, -0.3f};
        flingLimbs(down);
        down.hipsY = 0.9f;
        down.gunShift = {0.6f, 0.05f, 0.1f};
        down.gunTurn = {0, 70, 90};
        settle = down;
        settle.modelPitch = -82;
        sag.gunDropped = false;
        at(0, rest);
        at(0.25f, sag);
        at(0.55f, fall);
        at(0.78f, down);
        at(0.88f, settle);
        at(1, down);
    } else {
        at(0, rest);
        at(1, rest);
    }
    return keys;
}

}  // namespace

Object soldierCurves(const std::string& clip, float length) {
    return curvesOf(soldierKeys(clip, length), clip == "limp");
}

Object ownSoldierCurves(const std::string& clip, float length) {
    Object out = Object::array();
    for (auto& c : soldierCurves(clip, length)) {
        if (c["path"] != "Head") out.push_back(c);
    }
    return out;
}

Object soldierPose(const std::string& clip, int keyIndex) {
    auto keys = soldierKeys(clip, 1);
    size_t i = std::min(size_t(std::max(0, keyIndex)), keys.size() - 1);
    return curvesOf({{0.f, keys[i].second}});
}

// ---- vehicles ----

std::vector<Obj> tankBody(const Object& paint) {
    const Object dark = lit(0.13f, 0.13f, 0.12f), steel = lit(0.22f, 0.22f, 0.2f);
    std::vector<Obj> out;
    out.push_back(shape("Hull", "Cube", {0, 0.8f, 0}, {2.8f, 0.75f, 5.6f}, paint));
    out.push_back(shape("Deck", "Cube", {0, 1.27f, -0.3f}, {2.6f, 0.22f, 4.6f}, paint));
    out.push_back(
        shape("Glacis", "Cube", {0, 1.05f, 2.6f}, {2.6f, 0.45f, 1.0f}, paint, {28, 0, 0}));
    out.push_back(shape("Engine", "Cube", {0, 1.45f, -2.3f}, {1.8f, 0.2f, 1.1f}, dark));
    for (int side = -1; side <= 1; side += 2) {
        const std::string s = side < 0 ? "L" : "R";
        const float x = 1.55f * float(side);
        out.push_back(shape("Track" + s, "Cube", {x, 0.45f, 0}, {0.6f, 0.8f, 6.1f}, dark));
        out.push_back(shape("Fender" + s, "Cube", {x, 0.9f, 0}, {0.7f, 0.06f, 6.2f}, paint));
        for (int w = 0; w < 5; ++w) {
            out.push_back(shape("Wheel" + s + std::to_string(w), "Cylinder",
                                {x + 0.31f * float(side), 0.42f, -2.2f + 1.1f * float(w)},
                                {0.62f, 0.05f, 0.62f}, steel, {0, 0, 90}));
        }
    }
    return out;
}

std::vector<Obj> tankTurret(const Object& paint) {
    // In the gun mount's yaw frame: its origin is the pivot, +Z the way the gun points.
    const Object dark = lit(0.13f, 0.13f, 0.12f);
    std::vector<Obj> out;
    out.push_back(shape("Turret", "Cube", {0, -0.08f, -0.7f}, {2.1f, 0.75f, 2.5f}, paint));
    out.push_back(shape("Mantlet", "Cube", {0, -0.08f, 0.65f}, {0.9f, 0.55f, 0.35f}, paint));
    out.push_back(shape("Cupola", "Cylinder", {0.5f, 0.38f, -1.1f}, {0.6f, 0.1f, 0.6f}, paint));
    out.push_back(shape("Antenna", "Cube", {-0.8f, 0.9f, -1.7f}, {0.03f, 1.4f, 0.03f}, dark));
    out.push_back(
        shape("Barrel", "Cylinder", {0, 0, 2.25f}, {0.22f, 1.45f, 0.22f}, dark, {90, 0, 0}));
    out.push_back(
        shape("MuzzleBrake", "Cylinder", {0, 0, 3.75f}, {0.32f, 0.12f, 0.32f}, dark, {90, 0, 0}));
    return out;
}

std::vector<Obj> armouredCarBody(const Object& paint) {
    const Object glass =
        Object{{"color", color(0.15f, 0.2f, 0.25f)}, {"emission", color(0.03f, 0.05f, 0.07f)}};
    std::vector<Obj> out;
    out.push_back(shape("Body", "Cube", {0, 0.95f, 0}, {2.2f, 0.9f, 4.6f}, paint));
    out.push_back(shape("Cabin", "Cube", {0, 1.68f, -0.5f}, {2.0f, 0.6f, 2.8f}, paint));
    out.push_back(shape("Bonnet", "Cube", {0, 1.45f, 1.55f}, {2.0f, 0.3f, 1.4f}, paint, {8, 0, 0}));
    out.push_back(
        shape("Windscreen", "Cube", {0, 1.72f, 0.92f}, {1.7f, 0.4f, 0.06f}, glass, {-30, 0, 0}));
    out.push_back(
        shape("Ring", "Cylinder", {0, 2.05f, 0}, {0.9f, 0.1f, 0.9f}, lit(0.2f, 0.2f, 0.18f)));
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 ? 1.1f : -1.1f, z = i < 2 ? 1.45f : -1.45f;
        out.push_back(shape("Wheel" + std::to_string(i), "Cylinder", {x, 0.45f, z},
                            {0.9f, 0.17f, 0.9f}, rubber(), {0, 0, 90}));
    }
    return out;
}

Obj armouredCarGun() {
    Obj g("GunModel");
    g.child(shape("Barrel", "Cylinder", {0, 0, 0.55f}, {0.1f, 0.5f, 0.1f}, gunMetal(), {90, 0, 0}));
    g.child(shape("Breech", "Cube", {0, 0, 0}, {0.22f, 0.22f, 0.4f}, gunMetal()));
    g.child(
        shape("Shield", "Cube", {0, 0.05f, 0.25f}, {0.6f, 0.38f, 0.05f}, lit(0.3f, 0.29f, 0.22f)));
    return g;
}

std::vector<Obj> helicopterBody(const Object& paint) {
    const Object dark = lit(0.1f, 0.1f, 0.1f);
    const Object glass =
        Object{{"color", color(0.12f, 0.18f, 0.22f)}, {"emission", color(0.03f, 0.05f, 0.07f)}};
    std::vector<Obj> out;
    out.push_back(shape("Cabin", "Sphere", {0, 0, 0.8f}, {2.6f, 2.3f, 4.5f}, paint));
    out.push_back(shape("Canopy", "Sphere", {0, 0.35f, 2.2f}, {1.8f, 1.3f, 1.9f}, glass));
    out.push_back(shape("Cowling", "Cube", {0, 1.15f, 0.1f}, {1.2f, 0.5f, 2.2f}, paint));
    out.push_back(shape("TailBoom", "Cube", {0, 0.3f, -3.2f}, {0.5f, 0.5f, 4.5f}, paint));
    out.push_back(shape("Fin", "Cube", {0, 0.95f, -5.2f}, {0.08f, 1.3f, 0.8f}, paint));
    out.push_back(shape("Stabiliser", "Cube", {0, 0.35f, -4.7f}, {1.8f, 0.06f, 0.5f}, paint));
    out.push_back(shape("Wing", "Cube", {0, -0.25f, 0.5f}, {3.6f, 0.08f, 0.7f}, paint));
    for (int side = -1; side <= 1; side += 2) {
        const std::string s = side < 0 ? "L" : "R";
        out.push_back(shape("Pod" + s, "Cylinder", {1.75f * float(side), -0.42f, 0.6f},
                            {0.35f, 0.6f, 0.35f}, dark, {90, 0, 0}));
        out.push_back(shape("Skid" + s, "Cube", {1.05f * float(side), -1.5f, 0.6f},
                            {0.1f, 0.1f, 3.6f}, dark));
        out.push_back(shape("Strut" + s, "Cube", {0.95f * float(side), -1.2f, 0.6f},
                            {0.08f, 0.55f, 0.08f}, dark));
    }
    Obj hub("RotorHub");
    hub.pos({0, 1.5f, 0.3f});
    hub.child(shape("Mast", "Cylinder", {0, 0, 0}, {0.2f, 0.15f, 0.2f}, dark));
    hub.child(shape("BladeA", "Cube", {0, 0.1f, 0}, {10, 0.05f, 0.35f}, dark));
    hub.child(shape("BladeB", "Cube", {0, 0.1f, 0}, {0.35f, 0.05f, 10}, dark));
    out.push_back(hub);
    Obj tail("TailRotorHub");
    tail.pos({0.2f, 0.95f, -5.3f});
    tail.child(shape("BladeA", "Cube", {0.05f, 0, 0}, {0.04f, 1.7f, 0.2f}, dark));
    tail.child(shape("BladeB", "Cube", {0.05f, 0, 0}, {0.04f, 0.2f, 1.7f}, dark));
    out.push_back(tail);
    return out;
}

Object rotorSpin() {
    auto turn = [](const char* path, int axis, float seconds) {
        Object keys = Object::array();
        for (int i = 0; i <= 4; ++i) {
            V3 r{};
            (axis == 0 ? r.x : r.y) = 90.f * float(i);
            keys.push_back(key(seconds * float(i) / 4, vec(r)));
        }
        return Object{{"path", path}, {"property", "rotation"}, {"keys", keys}};
    };
    return Object{
        {"name", "spin"},
        {"length", 0.24f},
        {"wrapMode", "loop"},
        {"curves", Object::array({turn("RotorHub", 1, 0.24f), turn("TailRotorHub", 0, 0.12f)})}};
}

std::vector<Obj> emplacementBody() {
    const Object bag = lit(0.6f, 0.53f, 0.38f), bagDark = lit(0.5f, 0.44f, 0.3f);
    std::vector<Obj> out;
    // Two staggered rows of bags across the front and a short wall each side.
    for (int row = 0; row < 3; ++row) {
        const int n = row % 2 ? 3 : 4;
        for (int i = 0; i < n; ++i) {
            const float x = -0.66f + 0.44f * float(i) + (row % 2 ? 0.22f : 0);
            out.push_back(shape("Bag" + std::to_string(row) + std::to_string(i), "Sphere",
                                {x, 0.17f + 0.3f * float(row), 0.45f}, {0.5f, 0.32f, 0.4f},
                                (row + i) % 2 ? bag : bagDark));
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        out.push_back(shape(side < 0 ? "WallL" : "WallR", "Cube", {0.85f * float(side), 0.35f, 0},
                            {0.35f, 0.7f, 0.9f}, bag));
    }
    out.push_back(shape("Post", "Cylinder", {0, 0.6f, 0}, {0.12f, 0.6f, 0.12f}, gunMetal()));
    return out;
}

Obj chinGun() {
    Obj g("GunModel");
    g.child(shape("Housing", "Sphere", {0, 0.1f, 0}, {0.5f, 0.4f, 0.5f}, gunMetal()));
    g.child(
        shape("Barrel", "Cylinder", {0, 0, 0.45f}, {0.08f, 0.4f, 0.08f}, gunMetal(), {90, 0, 0}));
    return g;
}

std::vector<Obj> mountedMachineGun(const V3& muzzle, const V3& pod) {
    // Along +Z from the spade grips at the back; the barrel's axis is the muzzle's line. The
    // receiver sits low under that line, so the gunner above and behind sees the jacketed
    // barrel run out over it to the muzzle.
    const float y = muzzle.y, x = muzzle.x;
    const Object olive = lit(0.24f, 0.27f, 0.17f), steel = lit(0.2f, 0.2f, 0.21f);
    const Object brass = lit(0.7f, 0.55f, 0.22f), glove = lit(0.14f, 0.12f, 0.1f);
    const Uniform own = uniformOf(kOwnSide);
    std::vector<Obj> out;
    auto along = [&](const std::string& name, float from, float to, float width,
                     const Object& mat) {
        const float len = to - from;
        return shape(name, "Cylinder", {x, y, from + len / 2}, {width, len / 2, width}, mat,
                     {90, 0, 0});
    };
    const float back = 0.02f, front = muzzle.z;
    out.push_back(
        shape("Receiver", "Cube", {x, y - 0.05f, back + 0.22f}, {0.18f, 0.16f, 0.44f}, gunMetal()));
    out.push_back(
        shape("FeedCover", "Cube", {x, y + 0.045f, back + 0.14f}, {0.15f, 0.04f, 0.26f}, steel));
    out.push_back(shape("RearSight", "Cube", {x, y + 0.085f, back + 0.05f}, {0.06f, 0.05f, 0.015f},
                        gunMetal()));
    // The perforated cooling jacket round the barrel's root: dark holes in rows along it.
    const float jacketFrom = back + 0.3f, jacketTo = front - 0.3f;
    out.push_back(along("Jacket", jacketFrom, jacketTo, 0.12f, steel));
    for (int i = 0; i < 6; ++i) {
        const float z = jacketFrom + 0.1f + (jacketTo - jacketFrom - 0.2f) * float(i) / 5;
        for (int side = -1; side <= 1; side += 2) {
            out.push_back(shape("Vent" + std::to_string(i) + (side < 0 ? "L" : "R"), "Cube",
                                {x + 0.05f * float(side), y + 0.025f, z}, {0.03f, 0.035f, 0.05f},
                                rubber()));
        }
        out.push_back(shape("VentTop" + std::to_string(i), "Cube", {x, y + 0.057f, z},
                            {0.035f, 0.012f, 0.05f}, rubber()));
    }
    out.push_back(along("Barrel", jacketTo, front - 0.08f, 0.05f, gunMetal()));
    out.push_back(shape("FrontSight", "Cube", {x, y + 0.08f, jacketTo - 0.04f},
                        {0.02f, 0.08f, 0.02f}, gunMetal()));
    // The flash hider's wide mouth is where the rounds leave.
    out.push_back(along("Muzzle", front - 0.1f, front, 0.085f, rubber()));
    // The ammunition box on the left feeds its belt into the receiver.
    out.push_back(
        shape("AmmoBox", "Cube", {x - 0.2f, y - 0.1f, back + 0.3f}, {0.13f, 0.16f, 0.22f}, olive));
    out.push_back(shape("AmmoLid", "Cube", {x - 0.2f, y - 0.015f, back + 0.3f},
                        {0.14f, 0.015f, 0.23f}, lit(0.18f, 0.2f, 0.12f)));
    out.push_back(shape("Belt", "Cube", {x - 0.11f, y - 0.01f, back + 0.3f}, {0.07f, 0.025f, 0.1f},
                        brass, {0, 0, 20}));
    // The cradle on its post under the receiver.
    out.push_back(
        shape("Cradle", "Cube", {x, y - 0.16f, back + 0.3f}, {0.14f, 0.06f, 0.26f}, steel));
    out.push_back(
        shape("Post", "Cylinder", {x, y - 0.45f, back + 0.3f}, {0.09f, 0.26f, 0.09f}, steel));
    // Twin spade grips at the back, the thumb trigger between them, his gloved hands on them.
    out.push_back(
        shape("BackPlate", "Cube", {x, y - 0.02f, back - 0.02f}, {0.2f, 0.12f, 0.03f}, steel));
    out.push_back(
        shape("Trigger", "Cube", {x, y + 0.01f, back - 0.04f}, {0.06f, 0.025f, 0.04f}, steel));
    for (int side = -1; side <= 1; side += 2) {
        const std::string s = side < 0 ? "L" : "R";
        const float gx = x + 0.13f * float(side);
        out.push_back(shape("GripArm" + s, "Cube", {gx - 0.04f * float(side), y, back - 0.04f},
                            {0.09f, 0.03f, 0.05f}, steel));
        out.push_back(shape("Grip" + s, "Cylinder", {gx, y - 0.02f, back - 0.06f},
                            {0.045f, 0.07f, 0.045f}, rubber()));
        out.push_back(shape("Hand" + s, "Sphere", {gx, y - 0.01f, back - 0.09f},
                            {0.09f, 0.11f, 0.1f}, glove));
        out.push_back(shape("Thumb" + s, "Cube",
                            {gx - 0.035f * float(side), y + 0.03f, back - 0.06f},
                            {0.025f, 0.025f, 0.05f}, glove, {0, -25.f * float(side), 0}));
        out.push_back(shape("Sleeve" + s, "Cube",
                            {gx + 0.05f * float(side), y - 0.09f, back - 0.32f},
                            {0.11f, 0.11f, 0.44f}, own.cloth, {-20, 8.f * float(side), 0}));
    }
    // The rocket pod on its bracket to the right: four tubes through it, the upper inner one's
    // mouth on `pod`, where the rockets leave.
    const float podLength = 0.5f, tube = 0.08f;
    const V3 mid{pod.x + tube / 2, pod.y - tube / 2, pod.z - podLength / 2 - 0.02f};
    out.push_back(shape("PodBracket", "Cube", {(x + mid.x) / 2, mid.y - 0.02f, mid.z},
                        {mid.x - x, 0.04f, 0.1f}, steel));
    out.push_back(shape("Pod", "Cube", mid, {0.17f, 0.17f, podLength}, olive));
    out.push_back(shape("PodBand", "Cube", {mid.x, mid.y, pod.z - podLength * 0.75f},
                        {0.185f, 0.185f, 0.04f}, lit(0.16f, 0.18f, 0.11f)));
    for (int i = 0; i < 4; ++i) {
        out.push_back(shape("Tube" + std::to_string(i), "Cylinder",
                            {pod.x + tube * float(i % 2), pod.y - tube * float(i / 2), mid.z},
                            {0.065f, podLength / 2 + 0.02f, 0.065f}, rubber(), {90, 0, 0}));
    }
    return out;
}

Obj emplacementGun() {
    Obj g("GunModel");
    g.child(shape("Body", "Cube", {0, 0, 0.1f}, {0.16f, 0.18f, 0.55f}, gunMetal()));
    g.child(shape("Barrel", "Cylinder", {0, 0.02f, 0.75f}, {0.06f, 0.35f, 0.06f}, gunMetal(),
                  {90, 0, 0}));
    g.child(
        shape("Shield", "Cube", {0, 0.1f, 0.4f}, {0.7f, 0.45f, 0.05f}, lit(0.3f, 0.32f, 0.24f)));
    g.child(shape("Handles", "Cube", {0, 0, -0.25f}, {0.3f, 0.04f, 0.04f}, gunMetal()));
    return g;
}

}  // namespace gen::models

// ---- the player's view models ----

namespace gen::models {

namespace {

Obj bar(const std::string& name, const V3& at, const V3& size, const Object& m,
        const V3& turn = {}) {
    return shape(name, "Cube", at, size, m, turn);
}
// A cylinder lying along +Z, `length` long.
Obj tube(const std::string& name, const V3& at, float width, float length, const Object& m) {
    return shape(name, "Cylinder", at, {width, length / 2, width}, m, {90, 0, 0});
}

// A thin bar from `from` to `to` (a string), turned about X then Z to lie along the two.
Obj strand(const std::string& name, const V3& from, const V3& to, float width, const Object& m) {
    const V3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float roll = std::asin(-d.x / len) * 180 / kPi;
    const float pitch = std::atan2(d.z, d.y) * 180 / kPi;
    return bar(name, {(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2},
               {width, len, width}, m, {pitch, 0, roll});
}

struct Palette {
    // Blued gun metal, light enough to read against the ground when the gun is seen end-on.
    Object metal = lit(0.34f, 0.36f, 0.41f), steel = lit(0.45f, 0.46f, 0.48f),
           wood = lit(0.45f, 0.28f, 0.14f), polymer = lit(0.22f, 0.24f, 0.18f),
           orange = lit(0.85f, 0.4f, 0.08f), red = glowing(0.9f, 0.1f, 0.05f),
           blue = glowing(0.3f, 0.7f, 1.0f), amber = glowing(1, 0.75f, 0.3f),
           glass = lit(0.3f, 0.5f, 0.35f), cloth = lit(0.3f, 0.34f, 0.22f);
};

// The height above the grip of the line an aimed gun's sights give, and how far behind the
// grip (-) or ahead of it the rear sight is.
struct SightLine {
    float top, rear;
};
constexpr SightLine kPistolSights{0.05f, 0.01f};

// The bow drawn (its draw clip's move of the model and hands off the root, in the root's frame).
const V3 kBowDrawn{-0.05f, 0.04f, 0.02f};
// The nock in the drawn bow's own frame, where the string meets the drawing hand.
V3 bowNockInHand() {
    const V3 n = viewBowNock();
    return {n.x - kBowDrawn.x, n.y - kBowDrawn.y, n.z - kBowDrawn.z};
}

void pistol(Obj& g, const Palette& p, float x = 0) {
    g.child(bar("Slide", {x, 0.02f, 0.09f}, {0.035f, 0.04f, 0.19f}, p.metal));
    // A notched rear sight and a front post, level with each other.
    for (float side : {-1.f, 1.f}) {
        g.child(bar(side < 0 ? "RearSightL" : "RearSightR", {x + 0.01f * side, 0.045f, 0.01f},
                    {0.01f, 0.01f, 0.008f}, p.metal));
    }
    g.child(bar("FrontSight", {x, 0.045f, 0.18f}, {0.006f, 0.01f, 0.008f}, p.metal));
    g.child(bar("Frame", {x, -0.008f, 0.08f}, {0.032f, 0.025f, 0.16f}, p.polymer));
    g.child(bar("Handle", {x, -0.06f, 0.01f}, {0.03f, 0.1f, 0.045f}, p.polymer, {15, 0, 0}));
    g.child(tube("Muzzle", {x, 0.02f, 0.19f}, 0.018f, 0.02f, p.steel));
}

// A stock whose comb starts at (y, z) and falls away `drop` degrees toward the shoulder, as a
// real stock drops below the sight line: aimed, it leaves the view's lower edge close behind the
// receiver instead of filling the bottom of the screen end-on.
Obj droppedStock(float y, float z, const V3& size, float drop, const Object& m) {
    const float a = drop * kPi / 180, s = std::sin(a), c = std::cos(a);
    return bar("Stock",
               {0, y - size.z / 2 * s - size.y / 2 * c, z - size.z / 2 * c + size.y / 2 * s}, size,
               m, {-drop, 0, 0});
}
constexpr float kStockDrop = 35;

void longGun(Obj& g, const Palette& p, float barrel, const Object& stock) {
    g.child(bar("Receiver", {0, 0, 0.1f}, {0.05f, 0.07f, 0.3f}, p.metal));
    g.child(tube("Barrel", {0, 0.01f, 0.25f + barrel / 2}, 0.024f, barrel, p.metal));
    g.child(droppedStock(-0.01f, -0.04f, {0.04f, 0.07f, 0.22f}, kStockDrop, stock));
    g.child(bar("Handle", {0, -0.06f, 0.0f}, {0.03f, 0.08f, 0.04f}, p.polymer, {15, 0, 0}));
}

}  // namespace

Obj viewGun(int gunId) {
    const Palette p;
    Obj g("Model");
    switch (gunId) {
        case 0:   // pistol
        case 5:   // twin pistols: the right one (the left has its own part)
        case 21:  // the sidearm behind the shield
            pistol(g, p);
            break;
        case 1:  // rifle
            longGun(g, p, 0.22f, p.polymer);
            g.child(bar("Handguard", {0, 0.005f, 0.3f}, {0.055f, 0.055f, 0.16f}, p.polymer));
            g.child(
                bar("Magazine", {0, -0.09f, 0.14f}, {0.035f, 0.12f, 0.05f}, p.metal, {-12, 0, 0}));
            g.child(bar("Sight", {0, 0.05f, 0.12f}, {0.015f, 0.03f, 0.06f}, p.metal));
            g.child(bar("FrontSight", {0, 0.044f, 0.42f}, {0.006f, 0.042f, 0.008f}, p.metal));
            break;
        case 2:  // shotgun
            longGun(g, p, 0.36f, p.wood);
            g.child(tube("Tube", {0, -0.025f, 0.38f}, 0.022f, 0.3f, p.metal));
            g.child(bar("Pump", {0, -0.03f, 0.33f}, {0.05f, 0.045f, 0.13f}, p.wood));
            g.child(shape("Bead", "Sphere", {0, 0.028f, 0.6f}, {0.012f, 0.012f, 0.012f}, p.steel));
            break;
        case 3:  // revolver
            g.child(tube("Barrel", {0, 0.025f, 0.14f}, 0.025f, 0.16f, p.steel));
            g.child(tube("Cylinder", {0, 0.015f, 0.04f}, 0.06f, 0.05f, p.steel));
            g.child(bar("Frame", {0, 0.0f, 0.03f}, {0.03f, 0.05f, 0.1f}, p.steel));
            g.child(bar("Handle", {0, -0.06f, -0.02f}, {0.032f, 0.1f, 0.05f}, p.wood, {20, 0, 0}));
            // Dark sights standing clear of the bright cylinder, so they read over it aimed.
            g.child(bar("RearSight", {0, 0.04f, -0.01f}, {0.022f, 0.03f, 0.01f}, p.metal));
            g.child(bar("FrontSight", {0, 0.0465f, 0.21f}, {0.006f, 0.018f, 0.012f}, p.metal));
            break;
        case 4:  // minigun: the body and carry handle; the barrels turn on their own part
            g.child(bar("Body", {0, 0, 0.02f}, {0.12f, 0.12f, 0.26f}, p.metal));
            // A low carry handle, so aimed over it the barrels' cluster comes up under the look.
            g.child(bar("CarryHandle", {0, 0.07f, 0.0f}, {0.03f, 0.02f, 0.14f}, p.polymer));
            g.child(tube("Drum", {0.09f, -0.03f, -0.02f}, 0.1f, 0.14f, p.polymer));
            break;
        case 6:  // sniper rifle
            longGun(g, p, 0.5f, p.wood);
            g.child(tube("Scope", {0, 0.065f, 0.1f}, 0.035f, 0.24f, p.metal));
            g.child(tube("Lens", {0, 0.065f, 0.225f}, 0.04f, 0.01f, p.blue));
            g.child(bar("Bolt", {0.04f, 0.02f, 0.0f}, {0.04f, 0.015f, 0.015f}, p.steel));
            break;
        case 7:  // pump blaster
            // A shallow receiver ahead of the grip, its butt falling away behind it.
            g.child(bar("Body", {0, 0.015f, 0.165f}, {0.07f, 0.06f, 0.21f}, p.orange));
            g.child(droppedStock(-0.01f, 0.07f, {0.05f, 0.07f, 0.22f}, kStockDrop, p.orange));
            g.child(tube("Muzzle", {0, 0.01f, 0.32f}, 0.07f, 0.12f, p.metal));
            g.child(bar("Pump", {0, -0.05f, 0.22f}, {0.06f, 0.04f, 0.12f}, p.metal));
            g.child(bar("Handle", {0, -0.07f, 0.0f}, {0.035f, 0.09f, 0.045f}, p.metal, {15, 0, 0}));
            g.child(bar("Stripe", {0, 0.047f, 0.165f}, {0.02f, 0.01f, 0.2f}, p.blue));
            break;
        case 8:  // remote charge's trigger
            g.child(bar("Box", {0, 0, 0.02f}, {0.05f, 0.1f, 0.035f}, p.polymer));
            g.child(bar("Button", {0, 0.05f, 0.02f}, {0.025f, 0.015f, 0.025f}, p.red));
            g.child(bar("Aerial", {0.015f, 0.1f, 0.02f}, {0.006f, 0.12f, 0.006f}, p.metal));
            break;
        case 9:  // twin-barrel
            g.child(tube("BarrelL", {-0.016f, 0.01f, 0.3f}, 0.03f, 0.42f, p.metal));
            g.child(tube("BarrelR", {0.016f, 0.01f, 0.3f}, 0.03f, 0.42f, p.metal));
            g.child(bar("Forend", {0, -0.015f, 0.2f}, {0.05f, 0.03f, 0.16f}, p.wood));
            g.child(bar("Breech", {0, 0, 0.06f}, {0.06f, 0.05f, 0.08f}, p.steel));
            g.child(droppedStock(-0.01f, 0.03f, {0.045f, 0.08f, 0.26f}, kStockDrop, p.wood));
            g.child(shape("Bead", "Sphere", {0, 0.028f, 0.5f}, {0.01f, 0.01f, 0.01f}, p.steel));
            break;
        case 10:  // slug gun
            longGun(g, p, 0.3f, p.polymer);
            g.child(tube("Drum", {0, -0.07f, 0.12f}, 0.1f, 0.07f, p.metal));
            g.child(tube("Brake", {0, 0.01f, 0.56f}, 0.045f, 0.05f, p.steel));
            break;
        case 11:  // pulse gun
            g.child(bar("Body", {0, 0, 0.1f}, {0.06f, 0.08f, 0.3f}, p.steel));
            for (int i = 0; i < 3; ++i) {
                g.child(tube("Coil" + std::to_string(i), {0, 0.005f, 0.2f + 0.05f * float(i)},
                             0.075f, 0.02f, p.blue));
            }
            g.child(tube("Emitter", {0, 0.005f, 0.36f}, 0.03f, 0.06f, p.metal));
            g.child(bar("Handle", {0, -0.06f, 0.0f}, {0.03f, 0.08f, 0.04f}, p.metal, {15, 0, 0}));
            break;
        case 12:  // rocket launcher
            g.child(tube("Tube", {0, 0.03f, 0.1f}, 0.1f, 0.9f, p.polymer));
            g.child(tube("Bell", {0, 0.03f, -0.36f}, 0.13f, 0.06f, p.metal));
            g.child(bar("Sight", {-0.06f, 0.08f, 0.1f}, {0.03f, 0.05f, 0.06f}, p.metal));
            g.child(bar("Handle", {0, -0.05f, 0.0f}, {0.03f, 0.08f, 0.04f}, p.metal, {15, 0, 0}));
            break;
        case 13:  // bow
            g.child(bar("Riser", {0, 0, 0.05f}, {0.03f, 0.16f, 0.03f}, p.wood));
            g.child(bar("LimbUp", {0, 0.2f, 0.02f}, {0.02f, 0.26f, 0.015f}, p.wood, {-15, 0, 0}));
            g.child(bar("LimbDown", {0, -0.2f, 0.02f}, {0.02f, 0.26f, 0.015f}, p.wood, {15, 0, 0}));
            // The string drawn from each limb's tip back to the nock in the drawing hand.
            for (float side : {-1.f, 1.f}) {
                g.child(strand(side < 0 ? "StringDown" : "StringUp", {0, 0.325f * side, -0.014f},
                               bowNockInHand(), 0.006f, p.steel));
            }
            break;
        case 14:  // crossbow
            // The tiller ahead of the grip, the butt dropping behind it; the limbs sweep
            // forward and down from the tiller's nose, the string drawn back to the latch.
            g.child(bar("Tiller", {0, 0, 0.14f}, {0.05f, 0.06f, 0.32f}, p.wood));
            g.child(droppedStock(-0.005f, -0.01f, {0.05f, 0.06f, 0.2f}, kStockDrop, p.wood));
            for (float side : {-1.f, 1.f}) {
                const std::string s = side < 0 ? "L" : "R";
                g.child(bar("Limb" + s, {0.11f * side, 0.0f, 0.33f}, {0.24f, 0.022f, 0.03f},
                            p.metal, {0, -25 * side, -12 * side}));
                g.child(bar("String" + s, {0.11f * side, 0.0f, 0.26f}, {0.33f, 0.008f, 0.008f},
                            p.steel, {0, -47 * side, -12 * side}));
            }
            g.child(bar("Handle", {0, -0.06f, 0.0f}, {0.03f, 0.08f, 0.04f}, p.wood, {15, 0, 0}));
            break;
        case 15:  // flamethrower
            g.child(tube("Tank", {0, -0.03f, 0.05f}, 0.1f, 0.24f, p.red));
            g.child(tube("Lance", {0, 0.04f, 0.25f}, 0.03f, 0.36f, p.metal));
            g.child(tube("Nozzle", {0, 0.04f, 0.44f}, 0.045f, 0.04f, p.steel));
            g.child(bar("Pilot", {0, 0.01f, 0.44f}, {0.015f, 0.015f, 0.02f}, p.amber));
            g.child(bar("Handle", {0, -0.06f, 0.2f}, {0.03f, 0.08f, 0.04f}, p.metal, {15, 0, 0}));
            break;
        case 16:  // chainsaw
            g.child(bar("Body", {0, 0, 0.02f}, {0.1f, 0.13f, 0.22f}, p.orange));
            g.child(bar("Bar", {0, -0.01f, 0.32f}, {0.02f, 0.07f, 0.42f}, p.steel));
            g.child(bar("Chain", {0, -0.01f, 0.32f}, {0.024f, 0.075f, 0.4f}, p.metal));
            g.child(bar("Handle", {0, 0.1f, 0.03f}, {0.03f, 0.03f, 0.16f}, p.metal));
            break;
        case 17:  // knife
            g.child(tube("Handle", {0, 0, 0.0f}, 0.03f, 0.1f, p.polymer));
            g.child(bar("Guard", {0, 0, 0.055f}, {0.05f, 0.012f, 0.01f}, p.steel));
            g.child(bar("Blade", {0, 0.005f, 0.14f}, {0.006f, 0.03f, 0.16f}, p.steel));
            break;
        case 18:  // bat
            g.child(shape("Bat", "Cylinder", {0, 0.12f, 0.12f}, {0.045f, 0.3f, 0.045f}, p.wood,
                          {40, 0, 0}));
            g.child(shape("Barrel", "Cylinder", {0, 0.27f, 0.29f}, {0.065f, 0.16f, 0.065f}, p.wood,
                          {40, 0, 0}));
            break;
        case 19:  // torch
            g.child(tube("Body", {0, 0, 0.06f}, 0.035f, 0.18f, p.metal));
            g.child(tube("Head", {0, 0, 0.17f}, 0.055f, 0.05f, p.metal));
            g.child(tube("Lens", {0, 0, 0.197f}, 0.045f, 0.006f, p.amber));
            break;
        case 20:  // fire bottle: the lighter in the other hand
            g.child(bar("Lighter", {-0.18f, -0.02f, 0.08f}, {0.03f, 0.05f, 0.015f}, p.steel));
            break;
        default:
            pistol(g, p);
            break;
    }
    return g;
}

V3 viewAimAt(int gunId) {
    // Per gun: the sight line (its height over the grip, the rear sight's place along the gun),
    // how far before the eye the rear sight comes, and how far left of the grip the look
    // passes (the launcher's sight sits left of its tube; the bow is held left of the look, so
    // its riser and limb leave the crosshair clear).
    struct Aim {
        SightLine line;
        float eye, left = 0;
    };
    static const std::map<int, Aim> aims = {
        {0, {kPistolSights, 0.55f}},           // pistol
        {1, {{0.065f, 0.09f}, 0.4f}},          // rifle: its carry sight
        {2, {{0.035f, -0.05f}, 0.4f}},         // shotgun: along the receiver to the bead
        {3, {{0.055f, -0.01f}, 0.55f}},        // revolver
        {4, {{0.13f, -0.08f}, 0.4f}},          // minigun: over the carry handle, nose up
        {5, {kPistolSights, 0.55f}},           // twin pistols: the right one's sights
        {6, {{0.065f, -0.02f}, 0.2f}},         // scoped rifle (hidden under the scope)
        {7, {{0.052f, -0.03f}, 0.35f}},        // pump blaster: its stripe
        {9, {{0.025f, 0.02f}, 0.4f}},          // twin-barrel: between the barrels
        {10, {{0.035f, -0.05f}, 0.4f}},        // slug gun
        {11, {{0.0425f, -0.05f}, 0.4f}},       // pulse gun: over the coils
        {12, {{0.105f, 0.07f}, 0.4f, 0.06f}},  // launcher: its side sight
        {13, {{0.02f, 0}, 0.6f}},              // bow: the arrow's head
        {14, {{0.0325f, -0.2f}, 0.45f}},       // crossbow: along the stock over the prod
        {15, {{0.055f, 0.07f}, 0.45f}},        // flame lance
    };
    // The sights sit this far under the look, so the eye sees the top along the gun.
    constexpr float kUnder = 0.012f;
    auto it = aims.find(gunId);
    const Aim a = it == aims.end() ? Aim{kPistolSights, 0.55f} : it->second;
    return {a.left, -(a.line.top + kUnder), a.eye - a.line.rear};
}

V3 viewBowNock() {
    return {-0.03f, -0.045f, -0.26f};
}
V3 viewBowHead() {
    return {0, 0, 0.6f};
}

Obj viewHands(int gunId) {
    const Palette p;
    const Object skinM = skin();
    Obj h("Grip");
    // The right hand on the grip, its sleeve back toward the eye.
    if (gunId == 13) {
        // The bow's drawing hand holds the nock under the eye, the forearm back out to the
        // right toward the raised elbow.
        const V3 n = bowNockInHand();
        h.child(shape("HandR", "Sphere", {n.x + 0.015f, n.y - 0.02f, n.z}, {0.06f, 0.075f, 0.08f},
                      skinM));
        h.child(bar("SleeveR", {n.x + 0.19f, n.y - 0.1f, n.z - 0.06f}, {0.075f, 0.075f, 0.3f},
                    p.cloth, {-12, -70, 0}));
    } else {
        h.child(shape("HandR", "Sphere", {0.0f, -0.065f, 0.0f}, {0.06f, 0.075f, 0.09f}, skinM));
        h.child(
            bar("SleeveR", {0.03f, -0.12f, -0.2f}, {0.075f, 0.075f, 0.3f}, p.cloth, {-18, -8, 0}));
    }
    const bool oneHanded = gunId == 0 || gunId == 3 || gunId == 8 || gunId == 17 || gunId == 19 ||
                           gunId == 20 || gunId == 21 || gunId == 5;
    if (!oneHanded) {
        // The left hand round the fore-end from its left side, so it still shows past the
        // gun's body aimed, when the eye looks along the gun (on the saw's top handle, at the
        // bow's riser).
        const bool side = gunId != 13 && gunId != 16;
        const float z = gunId == 16 ? 0.03f : gunId == 13 ? 0.05f : 0.3f;
        const float y = gunId == 16 ? 0.1f : side ? -0.03f : -0.045f;
        // Wider the wider the gun: the minigun's body, the launcher's tube.
        const float x = gunId == 4 ? -0.09f : gunId == 12 ? -0.07f : side ? -0.04f : -0.01f;
        h.child(shape("HandL", "Sphere", {x, y, z}, {0.065f, 0.06f, 0.09f}, skinM));
        // The bow arm reaches out to the riser from low down.
        const float drop = gunId == 13 ? 0.11f : 0.06f;
        h.child(bar("SleeveL", {x - 0.15f, y - drop, z - 0.14f}, {0.075f, 0.075f, 0.32f}, p.cloth,
                    {-12, 42, 0}));
    }
    return h;
}

namespace {

struct ViewKey {
    float t;
    V3 at, turn;
};

// `v` turned by `yaw` degrees about Y (Z forward, X right).
V3 yawed(const V3& v, float yaw) {
    const float a = yaw * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Object viewCurve(const std::string& path, const std::vector<ViewKey>& keys, V3 rest = {}) {
    Object pos = Object::array(), rot = Object::array();
    for (const ViewKey& k : keys) {
        // The moves are the gun's own, so they turn with it; yaw applies last, so it adds.
        pos.push_back(key(k.t, vec(rest + yawed(k.at, kHeldYaw))));
        rot.push_back(key(k.t, vec(k.turn + V3{0, kHeldYaw, 0})));
    }
    return Object::array({Object{{"path", path}, {"property", "position"}, {"keys", pos}},
                          Object{{"path", path}, {"property", "rotation"}, {"keys", rot}}});
}

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// Keys (fractions of the clip) of a view model clip by its name; none for clips that only time.
std::vector<ViewKey> viewKeys(const std::string& name) {
    const V3 zero{};
    if (startsWith(name, "fire") || name == "press") {
        return {{0, zero, zero}, {0.15f, {0, 0.01f, -0.05f}, {-7, 0, 0}}, {1, zero, zero}};
    }
    if (name == "burn" || name == "cut") {
        // A held burn or cut: the gun shudders.
        return {{0, zero, zero},
                {0.25f, {0.004f, 0.003f, -0.01f}, {-1, 0, 1}},
                {0.5f, zero, zero},
                {0.75f, {-0.004f, 0.003f, -0.01f}, {-1, 0, -1}},
                {1, zero, zero}};
    }
    if (startsWith(name, "reload") || name == "open" || name == "close" ||
        startsWith(name, "load") || name == "light" || name == "reloadOne") {
        return {{0, zero, zero},
                {0.25f, {-0.02f, -0.06f, 0}, {15, 0, 30}},
                {0.6f, {-0.02f, -0.08f, 0}, {20, 0, 35}},
                {1, zero, zero}};
    }
    if (name == "pump" || name == "bolt") {
        return {{0, zero, zero}, {0.4f, {0, -0.01f, -0.03f}, {4, 0, 8}}, {1, zero, zero}};
    }
    if (startsWith(name, "ready") || name == "place") {
        return {{0, {0, -0.25f, -0.05f}, {50, 0, 0}}, {1, zero, zero}};
    }
    if (startsWith(name, "hide")) {
        return {{0, zero, zero}, {1, {0, -0.25f, -0.05f}, {50, 0, 0}}};
    }
    if (startsWith(name, "switch")) {
        // The knife's change of grip: down out of sight and back up in the other grip.
        return {{0, zero, zero}, {0.5f, {0, -0.25f, -0.05f}, {50, 0, 0}}, {1, zero, zero}};
    }
    if (startsWith(name, "slash") || startsWith(name, "swing") || name == "bash" ||
        name == "strike") {
        return {{0, zero, zero},
                {0.25f, {0.12f, 0.08f, -0.05f}, {-20, 40, 30}},
                {0.55f, {-0.2f, -0.05f, 0.12f}, {30, -50, -30}},
                {1, zero, zero}};
    }
    if (startsWith(name, "stab")) {
        return {{0, zero, zero}, {0.35f, {0, 0.02f, 0.22f}, {-10, 0, 0}}, {1, zero, zero}};
    }
    if (name == "throw") {
        return {{0, zero, zero},
                {0.35f, {0.05f, 0.15f, -0.15f}, {-60, 0, 10}},
                {0.6f, {0, 0.05f, 0.25f}, {40, 0, 0}},
                {1, zero, zero}};
    }
    if (name == "draw") return {{0, zero, zero}, {1, kBowDrawn, zero}};
    if (name == "relax") return {{0, kBowDrawn, zero}, {1, zero, zero}};
    if (name == "guard") {
        return {{0, zero, zero}, {1, {-0.05f, 0.04f, 0.02f}, {0, -10, 0}}};
    }
    if (name == "unguard") {
        return {{0, {-0.05f, 0.04f, 0.02f}, {0, -10, 0}}, {1, zero, zero}};
    }
    if (name == "idle") {
        return {{0, zero, zero}, {0.5f, {0, -0.004f, 0}, {0.5f, 0, 0}}, {1, zero, zero}};
    }
    return {};
}

V3 restOf(const Object& parent, const std::string& child) {
    for (const auto& c : parent.value("children", Object::array())) {
        if (c.value("name", "") == child && c.contains("position")) {
            const auto& p = c["position"];
            return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        }
    }
    return {};
}

bool hasChild(const Object& parent, const std::string& child) {
    for (const auto& c : parent.value("children", Object::array())) {
        if (c.value("name", "") == child) return true;
    }
    return false;
}

void addCurves(Object& v, const Object& gun) {
    if (v.is_object()) {
        if (v.contains("name") && v.contains("length") && v["name"].is_string() &&
            !v.contains("curves")) {
            const std::string name = v["name"].get<std::string>();
            auto keys = viewKeys(name);
            if (keys.empty()) return;
            for (auto& k : keys) k.t *= v["length"].get<float>();
            // The twin pistols' left gun fires its own clip.
            const bool left = name == "fire2" && hasChild(gun, "LeftModel");
            Object curves = Object::array();
            for (const char* part : {"Model", "Grip"}) {
                const std::string path =
                    left ? (std::string(part) == "Model" ? "LeftModel" : "") : part;
                if (path.empty() || !hasChild(gun, path)) continue;
                for (auto& c : viewCurve(path, keys, restOf(gun, path))) curves.push_back(c);
            }
            if (!curves.empty()) v["curves"] = curves;
            return;
        }
        for (auto& [k, e] : v.items()) addCurves(e, gun);
    } else if (v.is_array()) {
        for (auto& e : v) addCurves(e, gun);
    }
}

}  // namespace

namespace {

void dropRenderer(Object& o) {
    Object kept = Object::array();
    for (const auto& c : o.value("components", Object::array())) {
        if (c.value("type", "") != "MeshRenderer") kept.push_back(c);
    }
    if (kept.empty())
        o.erase("components");
    else
        o["components"] = kept;
}

// Parts the gun's code shows, hides or turns keep their names, places and colliders; only
// their looks change (a unit sphere in the tube, a metre cube on the saw, a box of barrels).
void restyle(Object& part, int layer) {
    const Palette p;
    const std::string name = part.value("name", "");
    auto withChildren = [&](std::vector<Obj> pieces) {
        dropRenderer(part);
        part.erase("scale");
        Object kids = part.value("children", Object::array());
        for (const Obj& piece : pieces) {
            Object j = piece.json();
            setLayer(j, layer);
            kids.push_back(j);
        }
        part["children"] = kids;
    };
    if (name == "TubeRocket") {
        withChildren({shape("Warhead", "Capsule", {0, 0.03f, 0.12f}, {0.08f, 0.08f, 0.08f},
                            p.polymer, {90, 0, 0}),
                      shape("Tip", "Sphere", {0, 0.03f, 0.19f}, {0.05f, 0.05f, 0.06f}, p.metal)});
    } else if (name == "Blade") {
        dropRenderer(part);  // the saw's bar is drawn by its model; this is its cutting zone
    } else if (name == "Barrels") {
        std::vector<Obj> barrels;
        for (int i = 0; i < 6; ++i) {
            const float a = float(i) * kPi / 3;
            barrels.push_back(tube("Barrel" + std::to_string(i),
                                   {0.03f * std::cos(a), 0.03f * std::sin(a), 0.05f}, 0.022f, 0.5f,
                                   p.metal));
        }
        barrels.push_back(tube("Clamp", {0, 0, 0.22f}, 0.09f, 0.03f, p.steel));
        withChildren(barrels);
    } else if (name == "LeftModel") {
        Obj left("Pistol");
        pistol(left, p);
        withChildren(
            {left, shape("HandL", "Sphere", {0.0f, -0.065f, 0.0f}, {0.06f, 0.075f, 0.09f}, skin()),
             bar("SleeveL", {-0.03f, -0.12f, -0.2f}, {0.075f, 0.075f, 0.3f}, p.cloth,
                 {-18, 8, 0})});
    }
}

}  // namespace

namespace {

// A part of the gun in hand turned in with it about the hand. What fires from the eye's line
// stays where it is: the rounds' start, the grenade hand and the melee hand (their throws and
// blows go along the look). What points where the shots go keeps facing the look: the muzzle
// flashes, the flame jet, the torch's beam.
void turnIn(Object& part) {
    const std::string name = part.value("name", "");
    if (name == "ProjectilePos" || name == "Grenade" || name == "Melee") return;
    V3 at;
    if (part.contains("position")) {
        const auto& p = part["position"];
        at = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    part["position"] = vec(yawed(at, kHeldYaw));
    if (name.rfind("Muzzle", 0) == 0 || name == "Flames" || name == "Beam") return;
    V3 turn;
    if (part.contains("rotation")) {
        const auto& r = part["rotation"];
        turn = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>()};
    }
    part["rotation"] = vec(turn + V3{0, kHeldYaw, 0});
}

}  // namespace

void dressViewModel(int gunId, int layer, Object& gun) {
    for (auto& c : gun["children"]) {
        const std::string name = c.value("name", "");
        // The flame jet alone was a string of flat orange blobs: a white-hot core inside it,
        // short and narrow, reads as fire. The gun sets every emitter under it flowing.
        if (name == "Flames") {
            c["children"].push_back(
                Obj("Core")
                    .comp("ParticleSystem", Object{{"duration", 1},
                                                   {"loop", true},
                                                   {"startLifetime", 0.22f},
                                                   {"startSize", 0.14f},
                                                   {"startSpeed", 8},
                                                   {"emissionRate", 0},
                                                   {"coneAngle", 4},
                                                   {"startColor", color(1, 0.92f, 0.6f)}})
                    .json());
        }
        if (name == "Model" || name == "Grip") {
            Object made = (name == "Model" ? viewGun(gunId) : viewHands(gunId)).json();
            setLayer(made, layer);
            c = made;
        } else {
            restyle(c, layer);
        }
        turnIn(c);
    }
    for (auto& comp : gun["components"]) {
        if (comp.contains("fields")) addCurves(comp["fields"], gun);
    }
}

void setLayer(Object& o, int layer) {
    o["layer"] = layer;
    if (o.contains("children")) {
        for (auto& c : o["children"]) setLayer(c, layer);
    }
}

}  // namespace gen::models
