#include "Animals.h"

#include <cmath>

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
    root.child(Obj("Body")
                   .pos({0, r.trunkY, 0})
                   .scale(s.body)
                   .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", s.coat}}));
    // Four legs hung from hip joints at the trunk's corners, so a stride swings the foot and
    // keeps the top in the trunk; drawn only.
    int n = 1;
    for (float x : {-r.legX, r.legX}) {
        for (float z : {-r.legZ, r.legZ}) {
            root.child(Obj("Leg" + std::to_string(n++))
                           .pos({x, r.legLength, z})
                           .child(Obj("Shank")
                                      .pos({0, -r.legLength / 2, 0})
                                      .scale({0.14f, r.legLength / 2, 0.14f})
                                      .comp("MeshRenderer", Object{{"mesh", "Cylinder"},
                                                                   {"material", s.headColor}})));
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
    // The head: its own hit zone, not tagged as the root is, so a hit counts once.
    const models::PartPose head = models::animalHead(r, r.neckPitch);
    Obj headZone("Head");
    headZone.pos(head.at).rot(head.turn).scale({r.head, r.head, r.head * 1.2f});
    headZone.comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", s.headColor}});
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
                    .comp("MeshRenderer", Object{{"mesh", "Cylinder"},
                                                 {"material", material(0.85f, 0.8f, 0.65f)}}));
        }
    }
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
