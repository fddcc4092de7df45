#include "Animals.h"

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

Object animalObject(AnimalKind kind, const std::string& name, const std::string& path, const V3& at,
                    const V3& firstTarget) {
    const Spec s = specOf(kind);
    const float legH = s.body.y * 0.9f;
    const float trunkY = legH + s.body.y / 2;
    Obj root(name);
    root.pos(at).tag("Enemy");
    root.comp("BoxCollider", Object{{"center", vec({0, trunkY, 0})}, {"size", vec(s.body)}});
    root.comp("NavMeshAgent", Object{{"speed", s.walk},
                                     {"acceleration", 12},
                                     {"angularSpeed", 240},
                                     {"radius", 0.5f},
                                     {"height", trunkY + s.body.y}});
    root.comp("AudioSource", Object{{"playOnAwake", false}});
    root.comp("Animator", Object{{"controller", "Animators/Animal"}});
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
                   .pos({0, trunkY, 0})
                   .scale(s.body)
                   .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", s.coat}}));
    // Four legs at the trunk's corners, drawn only.
    const float lx = s.body.x * 0.35f, lz = s.body.z * 0.38f;
    int n = 1;
    for (float x : {-lx, lx}) {
        for (float z : {-lz, lz}) {
            root.child(
                Obj("Leg" + std::to_string(n++))
                    .pos({x, legH / 2, z})
                    .scale({0.14f, legH / 2, 0.14f})
                    .comp("MeshRenderer", Object{{"mesh", "Cylinder"}, {"material", s.headColor}}));
        }
    }
    // The head: its own hit zone, not tagged as the root is, so a hit counts once.
    const float head = s.body.x * 0.8f;
    Obj headZone("Head");
    headZone.pos({0, trunkY + s.body.y * 0.45f, s.body.z / 2 + head * 0.4f})
        .scale({head, head, head * 1.2f});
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

Object animalAnimator() {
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
        {"name", "Animal"},
        {"parameters",
         Object::array({param("Walk", "bool"), param("Run", "bool"), param("Attack", "bool"),
                        param("Eat", "bool"), param("Die", "trigger"), param("Hit", "trigger")})},
        {"defaultState", "Idle"},
        {"states", Object::array({idle, walk, run, attack, eat, hit, dead})},
        {"anyState", Object::array({Object{{"to", "Dead"}, {"conditions", when("Die")}},
                                    Object{{"to", "Hit"}, {"conditions", when("Hit")}}})}};
}

}  // namespace gen
