#include "Templates.h"

#include <map>
#include <set>

namespace gen {

namespace {

struct Ids {
    std::string model, type;
};

Ids split(const std::string& modelId) {
    size_t a = modelId.find('_');
    size_t b = modelId.find('_', a + 1);
    return {modelId.substr(0, a), modelId.substr(a + 1, b - a - 1)};
}

Object part(const std::string& name, const V3& at, const V3& scale, const std::string& mesh,
            const Object& mat) {
    return Obj(name)
        .pos(at)
        .scale(scale)
        .comp("MeshRenderer", Object{{"mesh", mesh}, {"material", mat}})
        .json();
}

Object soldier(const Ids& ids) {
    static const std::map<std::string, Object> uniforms = {{"1", material(0.35f, 0.4f, 0.25f)},
                                                           {"2", material(0.28f, 0.28f, 0.3f)},
                                                           {"3", material(0.62f, 0.55f, 0.4f)}};
    auto it = uniforms.find(ids.model);
    Object uniform = it != uniforms.end() ? it->second : material(0.4f, 0.4f, 0.4f);
    Obj head("Head");
    head.pos({0, 1.72f, 0}).scale({0.34f, 0.34f, 0.34f});
    head.comp("MeshRenderer",
              Object{{"mesh", "Sphere"}, {"material", material(0.8f, 0.65f, 0.5f)}});
    head.comp("SphereCollider");
    return Obj("Soldier_" + ids.model + "_" + ids.type)
        .tag("Enemy")
        .comp("CapsuleCollider",
              Object{{"center", vec({0, 0.9f, 0})}, {"radius", 0.35f}, {"height", 1.8f}})
        .comp("PathFollower", Object{{"speed", 1.2f}, {"orient", "yaw"}, {"moveToPath", true}})
        .child(part("Body", {0, 0.8f, 0}, {0.7f, 0.8f, 0.5f}, "Capsule", uniform))
        .child(head)
        .child(part("Rifle", {0.28f, 1.15f, 0.35f}, {0.08f, 0.1f, 0.8f}, "Cube",
                    material(0.1f, 0.1f, 0.1f)))
        .json();
}

Object tank(const Ids& ids) {
    const Object hull = material(0.32f, 0.36f, 0.24f), dark = material(0.12f, 0.12f, 0.12f);
    return Obj("Tank_" + ids.model + "_" + ids.type)
        .tag("Enemy")
        .comp("BoxCollider", Object{{"center", vec({0, 1.1f, 0})}, {"size", vec({3.4f, 2.2f, 6})}})
        .comp("PathFollower", Object{{"speed", 3}, {"orient", "yaw"}, {"moveToPath", true}})
        .child(part("Hull", {0, 0.85f, 0}, {3, 1.1f, 5.8f}, "Cube", hull))
        .child(part("TrackLeft", {-1.55f, 0.45f, 0}, {0.55f, 0.9f, 6.1f}, "Cube", dark))
        .child(part("TrackRight", {1.55f, 0.45f, 0}, {0.55f, 0.9f, 6.1f}, "Cube", dark))
        .child(part("Turret", {0, 1.85f, -0.3f}, {2.1f, 0.85f, 2.6f}, "Cube", hull))
        .child(part("Barrel", {0, 1.9f, 2.3f}, {0.28f, 0.28f, 3}, "Cube", dark))
        .json();
}

Object helicopter(const Ids& ids) {
    const Object body = material(0.25f, 0.3f, 0.28f), dark = material(0.1f, 0.1f, 0.1f);
    return Obj("Helicopter_" + ids.model + "_" + ids.type)
        .tag("Enemy")
        .comp("BoxCollider", Object{{"size", vec({3, 2.6f, 9})}})
        .comp("PathFollower",
              Object{{"speed", 6}, {"orient", "yaw"}, {"loopType", "loop"}, {"moveToPath", true}})
        .child(part("Cabin", {0, 0, 0.8f}, {2.8f, 2.4f, 4.5f}, "Sphere", body))
        .child(part("TailBoom", {0, 0.3f, -3.2f}, {0.5f, 0.5f, 4.5f}, "Cube", body))
        .child(part("Rotor", {0, 1.45f, 0.5f}, {10, 0.06f, 0.45f}, "Cube", dark))
        .child(part("RotorCross", {0, 1.45f, 0.5f}, {0.45f, 0.06f, 10}, "Cube", dark))
        .child(part("TailRotor", {0.3f, 0.6f, -5.3f}, {0.05f, 1.8f, 0.3f}, "Cube", dark))
        .json();
}

Object pooled(Obj o) {
    return o.comp("DummypooledObject").json();
}

}  // namespace

std::vector<std::pair<std::string, Object>> enemyTemplates(
    const std::vector<MissionRecord>& missions) {
    std::set<std::string> soldiers, vehicles;
    std::map<std::string, bool> isTank;
    for (const MissionRecord& m : missions) {
        for (const StageRecord& s : m.stages) {
            for (const EnemyModel& e : s.soldierModels) soldiers.insert(e.id);
            if (s.tanks) isTank[s.tank.id] = true;
            if (s.helis) isTank.emplace(s.heli.id, false);
        }
    }
    std::map<std::string, Object> out;  // by path, so two ids of one model and type meet once
    for (const std::string& id : soldiers) {
        Ids ids = split(id);
        out["EnemyModels/" + ids.model + "/" + ids.type + "_WexmoorEnemy"] = soldier(ids);
    }
    // Vehicles of every kind ride in the helicopter kind: their path is "Helicopter<type>".
    for (const auto& [id, tankModel] : isTank) {
        Ids ids = split(id);
        out["EnemyModels/" + ids.model + "/Helicopter" + ids.type] =
            tankModel ? tank(ids) : helicopter(ids);
    }
    return {out.begin(), out.end()};
}

std::vector<std::pair<std::string, Object>> poolTemplates() {
    Obj bullet("Enemy_bullet_Pool");
    bullet.scale({0.12f, 0.12f, 0.12f});
    bullet.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                       {"material", Object{{"color", color(1, 0.85f, 0.3f)},
                                                           {"emission", color(1, 0.7f, 0.2f)}}}});
    Obj hit("EnemyHitEffect_Pool");
    hit.tag("Particle");
    hit.comp("ParticleSystem", Object{{"duration", 0.3f},
                                      {"loop", false},
                                      {"startLifetime", 0.35f},
                                      {"startSize", 0.2f},
                                      {"startSpeed", 3},
                                      {"emissionRate", 40},
                                      {"coneAngle", 40},
                                      {"gravityModifier", 0.5f},
                                      {"startColor", color(0.9f, 0.8f, 0.6f)}});
    Obj decal("MetalDecalPool");
    decal.tag("Particle").scale({0.3f, 0.3f, 0.3f});
    decal.comp("MeshRenderer", Object{{"mesh", "Quad"}, {"material", material(0.1f, 0.1f, 0.1f)}});
    return {{"Pools/Enemy_bullet_Pool", pooled(bullet)},
            {"Pools/EnemyHitEffect_Pool", pooled(hit)},
            {"Pools/MetalDecalPool", pooled(decal)}};
}

}  // namespace gen
