#include "Animals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Sounds.h"

namespace gen {

namespace {

struct Spec {
    const char* id;  // species_type_behaviour: 3 is the prize kind, type 1 a predator
    int health;
    float walk, run, attackTime, biteRange;
    V3 body;  // the trunk's size; legs and head follow from it
    Object coat, headColor;
};

Spec specOf(AnimalKind k) {
    switch (k) {
        case AnimalKind::Stag:
            return {"3_2_1",
                    40,
                    3,
                    8,
                    6,
                    23,
                    {0.7f, 0.8f, 1.7f},
                    material(0.5f, 0.33f, 0.18f),
                    material(0.42f, 0.27f, 0.15f)};
        case AnimalKind::Boar:
            return {"2_2_2",
                    60,
                    2.5f,
                    6.5f,
                    6,
                    2.2f,
                    {0.7f, 0.6f, 1.3f},
                    material(0.25f, 0.2f, 0.17f),
                    material(0.2f, 0.16f, 0.13f)};
        case AnimalKind::Sheep:
            return {"5_2_1",
                    30,
                    1.8f,
                    5,
                    6,
                    23,
                    {0.8f, 0.7f, 1.1f},
                    material(0.9f, 0.88f, 0.82f),
                    material(0.2f, 0.2f, 0.2f)};
        case AnimalKind::Wolf:
            return {"4_1_4",
                    24,
                    3,
                    7,
                    14,
                    23,
                    {0.5f, 0.55f, 1.3f},
                    material(0.45f, 0.45f, 0.47f),
                    material(0.38f, 0.38f, 0.4f)};
    }
    return {};
}

using models::shape;

const Object& antler() {
    static const Object m = material(0.85f, 0.8f, 0.65f);
    return m;
}
const Object& hornDark() {
    static const Object m = material(0.1f, 0.08f, 0.07f);
    return m;
}
const Object& eyeDark() {
    static const Object m = material(0.04f, 0.03f, 0.03f);
    return m;
}

// A frame that undoes its parent's scale: the parts drawn in it are sized in metres and turn
// without shearing.
Obj metres(const std::string& name, const V3& parentScale) {
    Obj o(name);
    o.scale({1 / parentScale.x, 1 / parentScale.y, 1 / parentScale.z});
    return o;
}

// An upright pointed ear: a square turned onto its corner and drawn out tall; `out` leans it
// away from the head's middle.
Obj pointedEar(const std::string& name, const V3& at, float size, float out, float height,
               const Object& mat) {
    Obj ear(name);
    ear.pos(at).rot({-10, 0, out}).scale({1, height, 1});
    ear.child(shape("Flap", "Cube", {}, {size, size, size * 0.3f}, mat, {0, 0, 45}));
    return ear;
}

// The trunk's drawn build in the trunk's frame (metres from its middle): what the box alone
// cannot say of each kind. Nothing bulges past the trunk's sides by more than 2 cm, so the
// dead lying on their side keep every part above the ground.
Obj trunkLook(AnimalKind kind, const Spec& s) {
    const V3 b = s.body;
    Obj o = metres("Coat", b);
    if (kind == AnimalKind::Sheep) {
        // Wool in rounded puffs over the back, the flanks and the rump, in two shades.
        const Object wool = material(0.93f, 0.91f, 0.85f), shade = material(0.84f, 0.82f, 0.75f);
        int n = 0;
        auto puff = [&](const V3& at, float d) {
            ++n;
            o.child(shape("Wool" + std::to_string(n), "Sphere", at, {d, d * 0.85f, d},
                          n % 2 ? wool : shade));
        };
        for (float z : {-0.38f, 0.f, 0.38f}) {
            for (float x : {-0.22f, 0.22f}) puff({x, b.y / 2 - 0.04f, z + x * 0.1f}, 0.4f);
        }
        for (float z : {-0.22f, 0.2f}) puff({0, b.y / 2 + 0.02f, z}, 0.4f);
        for (float z : {-0.28f, 0.28f}) {
            for (float x : {-0.25f, 0.25f}) puff({x, -0.02f, z}, 0.33f);
        }
        puff({0, 0.08f, -b.z / 2}, 0.5f);
        puff({0, 0.05f, b.z / 2}, 0.5f);
        o.child(shape("Tail", "Sphere", {0, 0.12f, -b.z / 2 - 0.22f}, {0.16f, 0.2f, 0.16f}, wool));
        return o;
    }
    // Shoulders and haunches round out the trunk over the hips, a paler belly under it.
    o.child(shape("Chest", "Sphere", {0, 0, b.z * 0.27f}, {b.x + 0.02f, b.y, b.z * 0.5f}, s.coat));
    o.child(shape("Haunch", "Sphere", {0, 0.02f, -b.z * 0.27f}, {b.x + 0.02f, b.y, b.z * 0.5f},
                  s.coat));
    const Object pale = kind == AnimalKind::Boar   ? material(0.36f, 0.3f, 0.26f)
                        : kind == AnimalKind::Wolf ? material(0.7f, 0.69f, 0.66f)
                                                   : material(0.78f, 0.66f, 0.5f);
    o.child(
        shape("Belly", "Sphere", {0, -b.y * 0.2f, 0}, {b.x * 0.7f, b.y * 0.66f, b.z * 0.7f}, pale));
    switch (kind) {
        case AnimalKind::Stag: {
            const Object white = material(0.93f, 0.91f, 0.86f);
            o.child(shape("Rump", "Sphere", {0, 0.06f, -b.z * 0.47f},
                          {b.x * 0.6f, b.y * 0.55f, 0.12f}, white));
            o.child(shape("Tail", "Cube", {0, b.y * 0.35f, -b.z / 2 - 0.05f}, {0.12f, 0.2f, 0.07f},
                          white, {-20, 0, 0}));
            break;
        }
        case AnimalKind::Boar: {
            // A hump at the shoulders and a bristly ridge along the spine, tallest there.
            o.child(shape("Hump", "Sphere", {0, b.y * 0.38f, b.z * 0.22f},
                          {b.x * 0.85f, b.y * 0.55f, b.z * 0.45f}, s.coat));
            for (int i = 0; i < 7; ++i) {
                const float z = b.z * (0.4f - i * 0.12f);
                const float tall = 0.2f - std::abs(i - 2) * 0.02f;
                o.child(shape("Bristle" + std::to_string(i + 1), "Cube",
                              {0, b.y / 2 + (i < 4 ? 0.12f : 0.05f), z}, {0.06f, tall, 0.12f},
                              hornDark(), {-35, 0, 0}));
            }
            o.child(shape("Tail", "Cylinder", {0, b.y * 0.25f, -b.z / 2 - 0.04f},
                          {0.03f, 0.12f, 0.03f}, s.headColor, {-160, 0, 0}));
            o.child(shape("Tuft", "Sphere", {0, b.y * 0.25f - 0.11f, -b.z / 2 - 0.08f},
                          {0.06f, 0.08f, 0.06f}, hornDark()));
            break;
        }
        case AnimalKind::Wolf: {
            // A pale ruff at the chest and a bushy tail hanging back, its tip dark.
            o.child(shape("Ruff", "Sphere", {0, -0.06f, b.z * 0.45f},
                          {b.x * 0.8f, b.y * 0.8f, 0.24f}, pale));
            o.child(shape("Tail", "Sphere", {0, b.y / 2 - 0.2f, -b.z / 2 - 0.14f},
                          {0.2f, 0.5f, 0.22f}, s.coat, {-140, 0, 0}));
            o.child(shape("TailTip", "Sphere", {0, b.y / 2 - 0.39f, -b.z / 2 - 0.3f},
                          {0.15f, 0.2f, 0.15f}, material(0.2f, 0.2f, 0.21f), {-140, 0, 0}));
            break;
        }
        case AnimalKind::Sheep:
            break;
    }
    return o;
}

// In a leg's unscaled joint frame: the thigh swelling from the hip into the trunk, and the hoof
// or paw, its sole on the shank's end.
std::vector<Obj> legLook(AnimalKind kind, const Spec& s, float legLength) {
    std::vector<Obj> parts;
    const float w = s.body.x * 0.3f;
    parts.push_back(shape("Thigh", "Sphere", {0, 0.02f, 0}, {w, 0.42f, w * 1.3f}, s.coat));
    if (kind == AnimalKind::Wolf) {
        parts.push_back(shape("Paw", "Sphere", {0, -legLength + 0.035f, 0.03f},
                              {0.12f, 0.07f, 0.18f}, material(0.3f, 0.3f, 0.31f)));
    } else {
        parts.push_back(shape("Hoof", "Cylinder", {0, -legLength + 0.05f, 0}, {0.16f, 0.05f, 0.16f},
                              hornDark()));
    }
    return parts;
}

// The face on the skull, in the head's frame in metres (`h` the head zone's width; it is
// 1.2 h long): each kind's muzzle, nose, ears and eyes, and the stag's antler tines. The muzzle
// stays short enough that grazing keeps it off the ground.
Obj faceLook(AnimalKind kind, const Spec& s, float h) {
    Obj o = metres("Face", {h, h, h * 1.2f});
    const float front = h * 0.6f;
    auto eyes = [&](float y, float z, float d, const Object& mat) {
        // On the skull's surface at that height and reach.
        const float ry = y / (h / 2), rz = z / front;
        const float x = h / 2 * std::sqrt(std::max(0.f, 1 - ry * ry - rz * rz)) - d * 0.3f;
        for (float side : {-1.f, 1.f})
            o.child(shape(side < 0 ? "EyeL" : "EyeR", "Sphere", {side * x, y, z}, {d, d, d}, mat));
    };
    switch (kind) {
        case AnimalKind::Stag: {
            // A slender muzzle with a dark nose, wide ears, and tines off each antler.
            o.child(shape("Muzzle", "Cube", {0, -0.09f, front - 0.1f}, {0.18f, 0.17f, 0.3f},
                          s.headColor));
            o.child(shape("Nose", "Sphere", {0, -0.07f, front + 0.07f}, {0.14f, 0.1f, 0.08f},
                          eyeDark()));
            for (float side : {-1.f, 1.f}) {
                o.child(pointedEar(side < 0 ? "EarL" : "EarR", {side * 0.22f, 0.2f, -0.12f}, 0.14f,
                                   -side * 55, 1.6f, s.coat));
                // The beam of the antler on this side (as AntlerL/AntlerR draw it), in metres.
                const V3 base{side * (0.33f * h - 0.45f * h * 0.34f), 0.9f * h - 0.45f * h * 0.94f,
                              -0.12f * h};
                const V3 along{side * 0.34f, 0.94f, 0};
                const float beam = 0.9f * h;
                struct Tine {
                    float at, length, forward, outward;
                };
                const Tine tines[] = {{0.2f, 0.2f, 75, 0},
                                      {0.5f, 0.22f, 55, 5},
                                      {0.85f, 0.18f, 35, 0},
                                      {1.f, 0.16f, -20, 10}};
                int n = 0;
                for (const Tine& t : tines) {
                    const V3 from = base + along * (beam * t.at);
                    const float fr = t.forward * 3.14159265f / 180;
                    const V3 dir{side * std::sin(t.outward * 3.14159265f / 180), std::cos(fr),
                                 std::sin(fr)};
                    o.child(shape(std::string(side < 0 ? "TineL" : "TineR") + std::to_string(++n),
                                  "Cylinder", from + dir * (t.length / 2),
                                  {0.035f, t.length / 2, 0.035f}, antler(),
                                  {t.forward, 0, -side * t.outward}));
                }
            }
            eyes(0.07f, 0.17f, 0.07f, eyeDark());
            break;
        }
        case AnimalKind::Boar: {
            // A thick snout ending in a flat disc nose, tusks curling up from the jaw.
            o.child(shape("Snout", "Cylinder", {0, -0.08f, front}, {0.26f, 0.15f, 0.22f},
                          s.headColor, {90, 0, 0}));
            o.child(shape("Nose", "Cylinder", {0, -0.08f, front + 0.15f}, {0.25f, 0.02f, 0.21f},
                          material(0.55f, 0.4f, 0.38f), {90, 0, 0}));
            for (float side : {-1.f, 1.f}) {
                o.child(shape(side < 0 ? "NostrilL" : "NostrilR", "Sphere",
                              {side * 0.05f, -0.08f, front + 0.17f}, {0.05f, 0.06f, 0.02f},
                              eyeDark()));
                o.child(shape(side < 0 ? "TuskL" : "TuskR", "Cylinder",
                              {side * 0.14f, -0.1f, front + 0.06f}, {0.04f, 0.08f, 0.04f}, antler(),
                              {35, 0, -side * 20}));
                o.child(pointedEar(side < 0 ? "EarL" : "EarR", {side * 0.17f, 0.25f, -0.14f}, 0.13f,
                                   -side * 30, 1.3f, s.headColor));
            }
            eyes(0.1f, 0.12f, 0.06f, eyeDark());
            break;
        }
        case AnimalKind::Sheep: {
            // A woolly cap over a short dark face, the ears out sideways.
            const Object wool = material(0.93f, 0.91f, 0.85f);
            o.child(shape("Cap", "Sphere", {0, 0.2f, -0.1f}, {0.52f, 0.32f, 0.48f}, wool));
            o.child(shape("Muzzle", "Sphere", {0, -0.1f, front - 0.07f}, {0.3f, 0.26f, 0.24f},
                          material(0.15f, 0.15f, 0.15f)));
            o.child(shape("Nose", "Sphere", {0, -0.08f, front + 0.04f}, {0.12f, 0.08f, 0.05f},
                          eyeDark()));
            for (float side : {-1.f, 1.f}) {
                o.child(shape(side < 0 ? "EarL" : "EarR", "Sphere", {side * 0.3f, 0.08f, -0.02f},
                              {0.2f, 0.06f, 0.11f}, s.headColor, {0, 0, -side * 20}));
            }
            eyes(0.04f, 0.2f, 0.07f, material(0.55f, 0.45f, 0.2f));
            break;
        }
        case AnimalKind::Wolf: {
            // A long pointed snout narrowing to a black nose, upright pointed ears, amber eyes.
            o.child(shape("Muzzle", "Cube", {0, -0.04f, 0.22f}, {0.2f, 0.15f, 0.18f}, s.headColor));
            o.child(shape("Snout", "Cube", {0, -0.03f, 0.33f}, {0.13f, 0.1f, 0.12f}, s.headColor));
            o.child(shape("Jaw", "Cube", {0, -0.1f, 0.27f}, {0.14f, 0.04f, 0.18f},
                          material(0.7f, 0.69f, 0.66f)));
            o.child(shape("Nose", "Sphere", {0, 0, 0.39f}, {0.08f, 0.06f, 0.05f}, eyeDark()));
            for (float side : {-1.f, 1.f}) {
                o.child(pointedEar(side < 0 ? "EarL" : "EarR", {side * 0.1f, 0.19f, -0.06f}, 0.14f,
                                   -side * 12, 1.8f, material(0.3f, 0.3f, 0.32f)));
            }
            eyes(0.07f, 0.13f, 0.05f, material(0.85f, 0.6f, 0.12f));
            break;
        }
    }
    return o;
}

Object clips(std::initializer_list<const char*> names) {
    Object list = Object::array();
    for (const char* n : names) list.push_back(soundRef(n));
    return list;
}

}  // namespace

models::AnimalRig animalRig(AnimalKind kind) {
    const Spec s = specOf(kind);
    models::AnimalRig r;
    r.body = s.body;
    r.legLength = s.body.y * 0.9f;
    r.trunkY = r.legLength + s.body.y / 2;
    r.legX = s.body.x * 0.35f;
    r.legZ = s.body.z * 0.38f;
    r.head = s.body.x * 0.8f;
    r.neckAt = {0, r.trunkY + s.body.y * 0.25f, s.body.z * 0.42f};
    // How each carries its head: the stag high, the boar's snout low and forward.
    switch (kind) {
        case AnimalKind::Stag:
            r.neckPitch = -40;
            break;
        case AnimalKind::Boar:
            r.neckPitch = 15;
            break;
        case AnimalKind::Sheep:
            r.neckPitch = -25;
            break;
        case AnimalKind::Wolf:
            r.neckPitch = -10;
            break;
    }
    // Long enough that grazing, the neck near upright down, brings the muzzle to the grass:
    // the head's lowest corner (it tips nose down as the neck does) just above the ground.
    const float rad = 3.14159265f / 180;
    const float tip = models::animalHeadPitch(r, models::kGrazePitch) * rad;
    const float reach = r.head / 2 * std::cos(tip) + r.head * 0.6f * std::sin(tip) + 0.03f;
    r.neckLength = (r.neckAt.y - reach) / std::sin(models::kGrazePitch * rad);
    return r;
}

const char* animalName(AnimalKind kind) {
    const char* names[] = {"Stag", "Boar", "Sheep", "Wolf"};
    return names[int(kind)];
}

Object animalObject(AnimalKind kind, const std::string& name, const std::string& path, const V3& at,
                    const V3& firstTarget) {
    const Spec s = specOf(kind);
    const models::AnimalRig r = animalRig(kind);
    Obj root(name);
    root.pos(at).tag("Enemy");
    root.comp("BoxCollider", Object{{"center", vec({0, r.trunkY, 0})}, {"size", vec(s.body)}});
    root.comp("NavMeshAgent", Object{{"speed", s.walk},
                                     {"acceleration", 12},
                                     {"angularSpeed", 240},
                                     {"radius", 0.5f},
                                     {"height", r.trunkY + s.body.y}});
    root.comp("AudioSource", Object{{"playOnAwake", false}});
    root.comp("Animator", Object{{"controller", std::string("Animators/") + animalName(kind)}});
    root.comp("AnimalAnimationController", Object{{"animator", refTo(path)}});
    root.comp("AnimalController",
              Object{{"refModelMeta", Object{{"modelMetaId", s.id},
                                             {"prefabName", name},
                                             {"health", s.health},
                                             {"walkSpeed", s.walk},
                                             {"runSpeed", s.run},
                                             {"attackTime", s.attackTime},
                                             {"stopAtDistanceToPlayer", s.biteRange}}},
                     {"health", s.health},
                     {"deadClips", clips({"AnimalCry"})},
                     {"hitSound", clips({"AnimalCry"})},
                     {"attackSound", clips({"AnimalGrowl"})},
                     {"idleSound", clips({"AnimalCall"})},
                     {"DestinationPos", vec(firstTarget)}});
    Obj body("Body");
    body.pos({0, r.trunkY, 0})
        .scale(s.body)
        .comp("MeshRenderer", Object{{"mesh", "Sphere"}, {"material", s.coat}});
    body.child(trunkLook(kind, s));
    root.child(body);
    // Four legs hung from hip joints at the trunk's corners, so a stride swings the foot and
    // keeps the top in the trunk; drawn only.
    int n = 1;
    for (float x : {-r.legX, r.legX}) {
        for (float z : {-r.legZ, r.legZ}) {
            Obj leg("Leg" + std::to_string(n++));
            leg.pos({x, r.legLength, z})
                .child(Obj("Shank")
                           .pos({0, -r.legLength / 2, 0})
                           .scale({0.14f, r.legLength / 2, 0.14f})
                           .comp("MeshRenderer",
                                 Object{{"mesh", "Cylinder"}, {"material", s.headColor}}));
            for (const Obj& p : legLook(kind, s, r.legLength)) leg.child(p);
            root.child(leg);
        }
    }
    // The neck turns at the trunk's front; the head rides at its end.
    const models::PartPose neck = models::animalNeck(r, r.neckPitch);
    root.child(Obj("Neck").pos(neck.at).rot(neck.turn).child(
        Obj("Shape")
            .pos({0, 0, r.neckLength / 2})
            .rot({90, 0, 0})
            .scale({s.body.x * 0.4f, r.neckLength / 2, s.body.x * 0.4f})
            .comp("MeshRenderer", Object{{"mesh", "Cylinder"}, {"material", s.coat}})));
    // The head: its own hit zone, not tagged as the root is, so a hit counts once. The skull
    // is rounded inside the zone; the face's parts stay within reach of it so that what is
    // seen is what is hit.
    const models::PartPose head = models::animalHead(r, r.neckPitch);
    const V3 headSize{r.head, r.head, r.head * 1.2f};
    Obj headZone("Head");
    headZone.pos(head.at).rot(head.turn).scale(headSize);
    headZone.comp("MeshRenderer", Object{{"mesh", "Sphere"}, {"material", s.headColor}});
    headZone.comp("BoxCollider");
    headZone.comp("AnimalPartDetector",
                  Object{{"partName", "Head"}, {"animalController", refTo(path)}});
    if (kind == AnimalKind::Stag) {
        for (float x : {-0.22f, 0.22f}) {
            headZone.child(
                Obj(x < 0 ? "AntlerL" : "AntlerR")
                    .pos({x * 1.5f, 0.9f, -0.1f})
                    .rot({0, 0, x < 0 ? 20.f : -20.f})
                    .scale({0.08f, 0.45f, 0.08f})
                    .comp("MeshRenderer", Object{{"mesh", "Cylinder"}, {"material", antler()}}));
        }
    }
    headZone.child(faceLook(kind, s, r.head));
    root.child(headZone);
    return root.json();
}

Object animalAnimator(AnimalKind kind) {
    auto param = [](const char* name, const char* type) {
        return Object{{"name", name}, {"type", type}};
    };
    auto when = [](const char* p, const char* mode = "if") {
        return Object::array({Object{{"parameter", p}, {"mode", mode}}});
    };
    auto loop = [](const char* name, float length) {
        return Object{{"name", name}, {"length", length}, {"wrapMode", "loop"}};
    };
    auto to = [&](const char* target, const char* p, const char* mode = "if") {
        return Object{{"to", target}, {"conditions", when(p, mode)}};
    };
    auto state = [](const char* name, Object clip, Object transitions) {
        return Object{{"name", name}, {"clip", clip}, {"transitions", transitions}};
    };
    Object idle = state("Idle", loop("idle", 2),
                        Object::array({to("Run", "Run"), to("Walk", "Walk"), to("Attack", "Attack"),
                                       to("Eat", "Eat")}));
    Object walk = state(
        "Walk", loop("walk", 1),
        Object::array({to("Run", "Run"), to("Attack", "Attack"), to("Idle", "Walk", "ifNot")}));
    Object run = state("Run", loop("run", 0.6f),
                       Object::array({to("Attack", "Attack"), to("Idle", "Run", "ifNot")}));
    Object attack = state("Attack", loop("attack", 0.8f),
                          Object::array({to("Run", "Run"), to("Idle", "Attack", "ifNot")}));
    Object eat = state("Eat", loop("eat", 2), Object::array({to("Idle", "Eat", "ifNot")}));
    Object hit{{"name", "Hit"},
               {"clip", Object{{"name", "hit"}, {"length", 0.3f}}},
               {"transitions", Object::array({Object{{"to", "Idle"}, {"exitTime", 1}}})}};
    Object dead{{"name", "Dead"},
                {"clip", Object{{"name", "die"}, {"length", 1}, {"wrapMode", "clampForever"}}}};
    return Object{
        {"name", animalName(kind)},
        {"parameters",
         Object::array({param("Walk", "bool"), param("Run", "bool"), param("Attack", "bool"),
                        param("Eat", "bool"), param("Die", "trigger"), param("Hit", "trigger")})},
        {"defaultState", "Idle"},
        {"states", Object::array({idle, walk, run, attack, eat, hit, dead})},
        {"anyState", Object::array({Object{{"to", "Dead"}, {"conditions", when("Die")}},
                                    Object{{"to", "Hit"}, {"conditions", when("Hit")}}})}};
}

}  // namespace gen
