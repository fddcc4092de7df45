#include "Props.h"

#include <cmath>

#include "Sounds.h"

namespace gen {

namespace {

Object renderer(const char* mesh, const Object& mat) {
    return Object{{"mesh", mesh}, {"material", mat}};
}

// Pieces that fly apart and are gone after a while.
Obj debris(const std::string& name, const Object& mat, float size, int pieces) {
    Obj root(name);
    root.comp("AudioSource", Object{{"playOnAwake", false}});
    Object sounds = Object::array({soundRef("Splinter1"), soundRef("Splinter2")});
    root.comp("playrandomsound", Object{{"Sounds", sounds}});
    root.comp("waitAndDestroy", Object{{"waitTime", 6}});
    for (int i = 0; i < pieces; ++i) {
        const float a = float(i) / float(pieces) * 6.283f;
        Obj p(name + "_Piece" + std::to_string(i + 1));
        p.pos({0.3f * std::cos(a), 0.3f + 0.15f * float(i % 3), 0.3f * std::sin(a)})
            .rot({float(20 * i), float(45 * i), 0})
            .scale({size, size * 0.3f, size * 0.8f})
            .tag("Particle");
        p.comp("MeshRenderer", renderer("Cube", mat));
        p.comp("BoxCollider");
        p.comp("Rigidbody", Object{{"mass", 0.5f}});
        root.child(p);
    }
    return root;
}

Object explosiveBarrel(const std::string& name, const V3& at) {
    Obj b(name);
    b.pos(at + V3{0, 0.6f, 0}).scale({0.8f, 0.6f, 0.8f}).tag("ExplosiveObstacles");
    b.comp("MeshRenderer", renderer("Cylinder", material(0.75f, 0.12f, 0.08f)));
    b.comp("BoxCollider", Object{{"size", vec({1, 2, 1})}});
    // A shot sets it off through its health; flames and burning zones through "Damage".
    b.comp("ObstacleExplosion", Object{{"health", 30},
                                       {"ExplosionRadius", 8},
                                       {"Explosive", true},
                                       {"particleEffect", "Weapons/Explosion"}});
    b.comp("explosive", Object{{"hitpoints", 60},
                               {"spawnobject", "Props/BarrelWreck"},
                               {"explosion", "Weapons/Explosion"},
                               {"radius", 6},
                               {"power", 300}});
    b.child(Obj(name + "_Band").pos({0, 0.4f, 0}).scale({1.02f, 0.08f, 1.02f}).comp(
        "MeshRenderer", renderer("Cylinder", material(0.9f, 0.8f, 0.1f))));
    return b.json();
}

Object woodenCrate(const std::string& name, const V3& at) {
    Obj c(name);
    c.pos(at + V3{0, 0.6f, 0}).scale({1.2f, 1.2f, 1.2f}).tag("wood");
    c.comp("MeshRenderer", renderer("Cube", material(0.6f, 0.43f, 0.22f)));
    c.comp("BoxCollider");
    c.comp("crate", Object{{"hitpoints", 40},
                           {"spawnobject", "Props/CrateDebris"},
                           {"radius", 3},
                           {"power", 150}});
    return c.json();
}

// A lamp post whose lamp breaks under flames.
Object breakableLamp(const std::string& name, const V3& foot) {
    Obj lamp(name);
    lamp.pos(foot).tag("metal");
    lamp.child(Obj(name + "_Pole")
                   .pos({0, 2.5f, 0})
                   .scale({0.2f, 2.5f, 0.2f})
                   .tag("metal")
                   .comp("MeshRenderer", renderer("Cylinder", material(0.2f, 0.2f, 0.22f)))
                   .comp("BoxCollider", Object{{"size", vec({1, 2, 1})}}));
    Obj head(name + "_Lamp");
    head.pos({0, 5.2f, 0}).scale({0.6f, 0.4f, 0.6f}).tag("glass");
    head.comp("MeshRenderer",
              Object{{"mesh", "Sphere"},
                     {"material", Object{{"color", color(1, 0.95f, 0.7f)},
                                         {"emission", color(1, 0.9f, 0.6f)}}}});
    head.comp("SphereCollider");
    head.comp("breakablelight",
              Object{{"hitpoints", 30}, {"brokenobject", "Props/BrokenLamp"}});
    head.child(Obj(name + "_Light").comp(
        "Light", Object{{"type", "Point"}, {"color", color(1, 0.9f, 0.7f)}, {"intensity", 1.4f},
                        {"range", 12}}));
    lamp.child(head);
    return lamp.json();
}

// A floating marker with a trigger: walking into it collects it.
Obj pickupBase(const std::string& name, const V3& at, const Object& mat) {
    Obj p(name);
    p.pos(at + V3{0, 0.9f, 0});
    p.comp("BoxCollider", Object{{"size", vec({1.4f, 1.8f, 1.4f})}, {"isTrigger", true}});
    p.child(Obj(name + "_Marker")
                .scale({0.6f, 0.35f, 0.6f})
                .comp("MeshRenderer", renderer("Cube", mat)));
    return p;
}

Object weaponPickup(const std::string& name, const V3& at, int gunId, const std::string& gun,
                    bool unlock, int ammos, int clip) {
    Obj p = pickupBase(name, at, unlock ? material(0.95f, 0.75f, 0.1f) : material(0.3f, 0.6f, 0.3f));
    p.comp("AddWeaponWithAmmo", Object{{"gunId", gunId},
                                       {"ammos", ammos},
                                       {"clipSize", clip},
                                       {"shouldUnlockFromStore", unlock},
                                       {"gunName", gun}});
    return p.json();
}

Object grenadePickup(const std::string& name, const V3& at) {
    Obj p = pickupBase(name, at, material(0.25f, 0.35f, 0.2f));
    p.comp("grenadepickup");
    return p.json();
}

// A burning pit: flames, a crackle, and a zone that hurts whoever stands in it.
Object firePit(const std::string& name, const V3& at) {
    Obj pit(name);
    pit.pos(at);
    pit.child(Obj(name + "_Rim")
                  .pos({0, 0.1f, 0})
                  .scale({3, 0.2f, 3})
                  .tag("concrete")
                  .comp("MeshRenderer", renderer("Cube", material(0.15f, 0.13f, 0.12f))));
    Obj flames(name + "_Flames");
    flames.pos({0, 0.3f, 0}).tag("Particle");
    flames.comp("ParticleSystem", Object{{"duration", 1},
                                         {"loop", true},
                                         {"startLifetime", 0.9f},
                                         {"startSize", 0.7f},
                                         {"startSpeed", 2},
                                         {"emissionRate", 0},
                                         {"coneAngle", 25},
                                         {"startColor", color(1, 0.5f, 0.1f)}});
    Obj zone(name + "_Zone");
    zone.pos({0, 1, 0});
    zone.comp("BoxCollider", Object{{"size", vec({2.6f, 2, 2.6f})}, {"isTrigger", true}});
    zone.comp("AudioSource", Object{{"playOnAwake", false}});
    zone.comp("triggerdamage", Object{{"damage", 40},
                                      {"particles", refTo(name + "/" + name + "_Flames")},
                                      {"bloodparticles", refTo(name + "/" + name + "_Flames")},
                                      {"impactsound", soundRef("Splinter2")},
                                      {"myAudioSource", refTo(name + "/" + name + "_Zone")},
                                      {"setOn", true}});
    pit.child(flames).child(zone);
    return pit.json();
}

// A watch tower with a platform and a ladder zone up its front.
void watchTower(Environment& env, const std::string& name, const V3& foot) {
    const Object wood = material(0.45f, 0.32f, 0.2f);
    for (float x : {-1.4f, 1.4f}) {
        for (float z : {-1.4f, 1.4f}) {
            env.pieces.push_back({name + "_Post" + std::to_string(env.pieces.size()),
                                  foot + V3{x, 2.5f, z}, {0.3f, 5, 0.3f}, wood, "wood"});
        }
    }
    env.pieces.push_back({name + "_Deck", foot + V3{0, 5.1f, 0}, {3.4f, 0.2f, 3.4f}, wood, "wood"});
    Obj ladder(name + "_Ladder");
    ladder.pos(foot + V3{0, 2.6f, -1.9f});
    ladder.comp("BoxCollider", Object{{"size", vec({1.2f, 5.2f, 0.8f})}, {"isTrigger", true}});
    ladder.comp("Ladder", Object{{"ladderTop", refTo(name + "_Ladder/Top")},
                                 {"ladderBottom", refTo(name + "_Ladder/Bottom")}});
    ladder.child(Obj("Top").pos({0, 2.8f, 0.6f})).child(Obj("Bottom").pos({0, -2.6f, 0}));
    for (int rung = 0; rung < 10; ++rung) {
        ladder.child(Obj("Rung" + std::to_string(rung + 1))
                         .pos({0, -2.3f + 0.5f * float(rung), 0.25f})
                         .scale({1, 0.06f, 0.06f})
                         .comp("MeshRenderer", renderer("Cube", wood)));
    }
    env.extras.push_back(ladder.json());
}

}  // namespace

void addZoneProps(Environment& env, const Zone& zone, const PropSet& props) {
    const V3 o = zone.origin;
    env.extras.push_back(explosiveBarrel("ExplosiveBarrel1", o + V3{9, 0, 24}));
    env.extras.push_back(explosiveBarrel("ExplosiveBarrel2", o + V3{-8.5f, 0, 34}));
    env.extras.push_back(woodenCrate("Crate1", o + V3{-8.5f, 0, 13.5f}));
    env.extras.push_back(woodenCrate("Crate2", o + V3{16, 0, 12}));
    env.extras.push_back(breakableLamp("BreakableLamp1", o + V3{-7, 0, 3}));
    env.extras.push_back(weaponPickup("WeaponPickup", o + V3{-3, 0, 4}, props.unlockGun,
                                      props.unlockName, true, 0, 0));
    env.extras.push_back(weaponPickup("AmmoPickup", o + V3{3, 0, 4}, 0, "Pistol", false, 24, 12));
    env.extras.push_back(grenadePickup("GrenadePickup", o + V3{6, 0, 1}));
    if (props.firePit) env.extras.push_back(firePit("FirePit", o + V3{-6, 0, -3}));
    if (props.ladder) watchTower(env, "WatchTower", o + V3{7, 0, -4});
}

std::vector<std::pair<std::string, Object>> propTemplates() {
    return {{"Props/CrateDebris", debris("CrateDebris", material(0.6f, 0.43f, 0.22f), 0.5f, 6).json()},
            {"Props/BarrelWreck", debris("BarrelWreck", material(0.3f, 0.08f, 0.05f), 0.45f, 4).json()},
            {"Props/BrokenLamp", debris("BrokenLamp", material(0.85f, 0.85f, 0.8f), 0.15f, 5).json()}};
}

}  // namespace gen
