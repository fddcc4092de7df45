#include "Showcase.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Animals.h"
#include "Models.h"

namespace gen {

namespace {

// What a showcase keeps of a template: what draws and what moves it by itself.
const std::set<std::string>& drawn() {
    static const std::set<std::string> kinds = {"MeshRenderer", "Animation",     "ParticleSystem",
                                                "LineRenderer", "TrailRenderer", "Light"};
    return kinds;
}

Object stripped(const Object& o) {
    Object out = Object::object();
    for (auto& [k, v] : o.items()) {
        if (k != "components" && k != "children") out[k] = v;
    }
    if (o.contains("components")) {
        Object comps = Object::array();
        for (const auto& c : o["components"]) {
            if (drawn().count(c.value("type", ""))) comps.push_back(c);
        }
        if (!comps.empty()) out["components"] = comps;
    }
    if (o.contains("children")) {
        Object kids = Object::array();
        for (const auto& c : o["children"]) {
            // The bar over an enemy is hidden until he is hit, and its canvas is no model.
            if (c.value("name", "") == "HealthBar") continue;
            kids.push_back(stripped(c));
        }
        if (!kids.empty()) out["children"] = kids;
    }
    return out;
}

const Object& find(const Templates& templates, const std::string& path) {
    for (const auto& [p, t] : templates) {
        if (p == path) return t;
    }
    throw std::runtime_error("showcase: no template " + path);
}

// Every particle system and clip of a copy made to repeat, so a screenshot at any time shows it.
Object looping(Object o) {
    if (o.contains("components")) {
        for (auto& c : o["components"]) {
            if (!c.contains("fields")) continue;
            if (c.value("type", "") == "ParticleSystem") c["fields"]["loop"] = true;
            if (c.value("type", "") == "Animation" && c["fields"].contains("clips")) {
                for (auto& clip : c["fields"]["clips"]) clip["wrapMode"] = "loop";
            }
        }
    }
    if (o.contains("children")) {
        for (auto& c : o["children"]) c = looping(c);
    }
    return o;
}

Object placed(Object o, const std::string& name, const V3& at, float yaw) {
    o["name"] = name;
    o["position"] = vec(at);
    o["rotation"] = vec({0, yaw, 0});
    o.erase("active");
    return o;
}

Object stage(const V3& cameraAt, const V3& cameraTurn, Object objects) {
    Object all = Object::array();
    all.push_back(Obj("Sun")
                      .rot({50, -35, 0})
                      .comp("Light", Object{{"type", "Directional"},
                                            {"color", color(1, 0.96f, 0.88f)},
                                            {"intensity", 1.1f}})
                      .json());
    all.push_back(Obj("Camera")
                      .tag("MainCamera")
                      .pos(cameraAt)
                      .rot(cameraTurn)
                      .comp("Camera", Object{{"fieldOfView", 50}, {"farClipPlane", 300}})
                      .json());
    all.push_back(Obj("Ground")
                      .pos({0, -0.5f, 0})
                      .scale({200, 1, 200})
                      .comp("MeshRenderer", Object{{"material", material(0.42f, 0.44f, 0.36f)}})
                      .json());
    for (auto& o : objects) all.push_back(o);
    return Object{{"settings", Object{{"ambient", color(0.4f, 0.42f, 0.45f)},
                                      {"skyColor", color(0.35f, 0.55f, 0.85f)},
                                      {"horizonColor", color(0.8f, 0.85f, 0.9f)}}},
                  {"objects", all}};
}

struct Held {
    std::string model, type, clip;
    int key;
};

// A soldier held in one pose: his animator's one state is that key of the clip.
Object heldSoldier(const Templates& templates, const Held& h, const V3& at) {
    Object o = stripped(find(templates, "EnemyModels/" + h.model + "/" + h.type + "_WexmoorEnemy"));
    Object state{{"name", h.clip},
                 {"clip", Object{{"name", h.clip},
                                 {"length", 1},
                                 {"wrapMode", "loop"},
                                 {"curves", models::soldierPose(h.clip, h.key)}}}};
    Object controller{
        {"name", "Held"}, {"defaultState", h.clip}, {"states", Object::array({state})}};
    o["components"] = Object::array(
        {Object{{"type", "Animator"}, {"fields", Object{{"controller", controller}}}}});
    return placed(o, "Soldier_" + h.clip, at, 180);
}

Object soldierRow(const Templates& templates, const std::vector<Held>& row) {
    Object objects = Object::array();
    const float gap = 1.3f, left = -gap * float(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) {
        objects.push_back(heldSoldier(templates, row[i], {left + gap * float(i), 0, 0}));
    }
    return stage({0, 1.3f, -4.6f}, {8, 0, 0}, objects);
}

// An animal held at one key of its animator's clip (every curve at that key, or its last).
Object heldAnimal(AnimalKind kind, const std::string& clip, int key, const V3& at) {
    Object animator = animalAnimator(kind);
    models::dressAnimalAnimator(animator, animalRig(kind));
    Object curves = Object::array();
    for (const auto& state : animator["states"]) {
        if (state["clip"].value("name", "") != clip) continue;
        for (auto curve : state["clip"]["curves"]) {
            const Object& keys = curve["keys"];
            Object held = keys[std::min(size_t(key), keys.size() - 1)];
            held[0] = 0;
            curve["keys"] = Object::array({held});
            curves.push_back(curve);
        }
    }
    if (curves.empty()) throw std::runtime_error("showcase: no animal clip " + clip);
    const std::string name = std::string(animalName(kind)) + "_" + clip;
    Object o = stripped(animalObject(kind, name, name, at, at));
    Object state{
        {"name", clip},
        {"clip", Object{{"name", clip}, {"length", 1}, {"wrapMode", "loop"}, {"curves", curves}}}};
    Object controller{{"name", "Held"}, {"defaultState", clip}, {"states", Object::array({state})}};
    o["components"] = Object::array(
        {Object{{"type", "Animator"}, {"fields", Object{{"controller", controller}}}}});
    return placed(o, name, at, 90);
}

// One kind in each of its animator's states: in front standing, grazing, the walk's and the
// run's strides; behind the attack, the flinch and dead on its side. Spaced and framed by its
// size, its head toward the right.
Object animalRows(AnimalKind kind) {
    const models::AnimalRig r = animalRig(kind);
    const float tail = r.body.z / 2, head = r.neckAt.z + r.neckLength + r.head * 0.6f;
    const float gap = tail + head + 0.3f, shift = (tail - head) / 2;
    const std::pair<const char*, int> front[] = {{"idle", 0}, {"eat", 2}, {"walk", 0}, {"run", 0}};
    const std::pair<const char*, int> back[] = {{"attack", 1}, {"hit", 1}, {"die", 3}};
    Object objects = Object::array();
    for (int i = 0; i < 4; ++i) {
        objects.push_back(heldAnimal(kind, front[i].first, front[i].second,
                                     {gap * (float(i) - 1.5f) + shift, 0, 0}));
    }
    for (int i = 0; i < 3; ++i) {
        objects.push_back(heldAnimal(kind, back[i].first, back[i].second,
                                     {gap * float(i - 1) + shift, 0, gap * 1.1f}));
    }
    // Far enough that the front row fills the width, looking down on the row behind it.
    const float d = (2 * gap + 0.5f) / 0.9f;
    return stage({0, r.trunkY + d * 0.62f, -d}, {30, 0, 0}, objects);
}

// The first child of that name, at any depth.
Object* childNamed(Object& o, const std::string& name) {
    if (!o.contains("children")) return nullptr;
    for (auto& c : o["children"]) {
        if (c.value("name", "") == name) return &c;
        if (Object* f = childNamed(c, name)) return f;
    }
    return nullptr;
}

// A round flying to and fro along +X for `length` metres, its tracer trailing it: a copy of
// the pool's round moved by a clip of its own, so a screenshot at any time shows it in flight.
Object inFlight(const Templates& templates, const std::string& path, const V3& from, float length,
                float seconds) {
    Object round = stripped(find(templates, path));
    round.erase("position");
    auto key = [](float t, float x) { return Object::array({t, vec({x, 0, 0})}); };
    Object clip{
        {"name", "flight"},
        {"length", seconds},
        {"wrapMode", "pingPong"},
        {"curves",
         Object::array({Object{{"path", ""},
                               {"property", "position"},
                               {"keys", Object::array({key(0, 0), key(seconds, length)})}}})}};
    Object comps = round.value("components", Object::array());
    comps.push_back(
        Object{{"type", "Animation"},
               {"fields", Object{{"clips", Object::array({clip})}, {"playAutomatically", true}}}});
    round["components"] = comps;
    round["name"] = "Round";
    return Obj(path.substr(path.rfind('/') + 1)).pos(from).child(round).json();
}

// What the guns in the world throw out, as their shipped templates make it: the flame gun's jet
// burning, a soldier's muzzle flash at his shot, the mounted gun's flash, every
// kind of round in flight with its tracer, spent cases on the ground, and an air strike's bombs
// bursting on an enemy.
Object weaponEffects(const Templates& templates, const std::vector<Object>& viewModels) {
    Object all = Object::array();
    for (const Object& v : viewModels) {
        Object gun = stripped(v);
        Object* flames = childNamed(gun, "Flames");
        if (!flames) continue;
        // As the gun does while the fire button is held: the jet at full flow, its lamp lit.
        for (auto& c : (*flames)["children"]) {
            for (auto& comp : c["components"]) {
                if (comp.value("type", "") == "ParticleSystem") comp["fields"]["emissionRate"] = 50;
            }
        }
        if (Object* lamp = childNamed(gun, "Lamp")) (*lamp)["active"] = true;
        all.push_back(placed(gun, "FlameGun", {-3.2f, 0.7f, 0}, 90));
    }
    Object firing = heldSoldier(templates, {"1", "1", "fire", 1}, {3.4f, 0, 4.5f});
    if (Object* flash = childNamed(firing, "MuzzleFlash")) (*flash)["active"] = true;
    firing["rotation"] = vec({0, 235, 0});
    all.push_back(firing);
    // At the start of the player's rounds; its light is on for a moment at each shot only (held
    // on, it floods the ground).
    all.push_back(placed(stripped(find(templates, "Weapons/ThirdPersonMuzzle")), "MountedGunFlash",
                         {-3.3f, 3.6f, 3}, 90));
    // The rounds, high to low: the player's tracer and round, the enemies' tracer and round,
    // the marksman's heavy shell.
    const std::pair<const char*, float> rounds[] = {{"Pools/PlayerTracer_Pool", 0.5f},
                                                    {"Pools/PlayerBullet_Pool", 0.7f},
                                                    {"Pools/EnemyTracer_Pool", 0.4f},
                                                    {"Pools/Enemy_bullet_Pool", 0.8f},
                                                    {"Weapons/EnemyShell", 0.9f}};
    for (int i = 0; i < 5; ++i) {
        all.push_back(inFlight(templates, rounds[i].first, {-3, 3.6f - 0.4f * float(i), 3}, 8,
                               rounds[i].second));
    }
    // Spent cases where a gun threw them.
    for (int i = 0; i < 5; ++i) {
        Object c =
            placed(stripped(find(templates, "Weapons/Shell")), "Case" + std::to_string(i),
                   {-0.5f + 0.22f * float(i), 0.02f, -1.4f + 0.07f * float(i % 2)}, float(i) * 47);
        c["rotation"] = vec({90, float(i) * 47, 0});
        all.push_back(c);
    }
    // The strike: its blast on an enemy far off, as the HUD's air strike places it.
    all.push_back(heldSoldier(templates, {"1", "1", "idle", 0}, {2, 0, 18}));
    all.push_back(placed(looping(stripped(find(templates, "Weapons/AirStrikeBlast"))), "AirStrike",
                         {2, 0, 18}, 0));
    return stage({0, 1.6f, -4.5f}, {8, 0, 0}, all);
}

}  // namespace

std::vector<std::pair<std::string, Object>> showcaseScenes(const Templates& templates,
                                                           const std::vector<Object>& viewModels,
                                                           const std::vector<Object>& props) {
    std::vector<std::pair<std::string, Object>> out;
    // Left to right: idle, walk, run, crouch, fire (the kick), hit.
    out.emplace_back("ShowcaseSoldiersA", soldierRow(templates, {{"1", "1", "idle", 0},
                                                                 {"1", "2", "walk", 0},
                                                                 {"2", "3", "run", 2},
                                                                 {"2", "5", "crouch", 0},
                                                                 {"3", "4", "fire", 1},
                                                                 {"1", "1", "hit", 1}}));
    // Reload, throw, melee attack, the roll, the fall, lying dead.
    out.emplace_back("ShowcaseSoldiersB", soldierRow(templates, {{"2", "2", "reload", 2},
                                                                 {"3", "5", "throw", 2},
                                                                 {"1", "3", "attack", 1},
                                                                 {"2", "3", "roll", 3},
                                                                 {"3", "4", "die", 2},
                                                                 {"1", "1", "die", 5}}));
    // The hunt's stags and boar, the flock's sheep and wolves.
    for (AnimalKind kind :
         {AnimalKind::Stag, AnimalKind::Boar, AnimalKind::Sheep, AnimalKind::Wolf})
        out.emplace_back(std::string("Showcase") + animalName(kind), animalRows(kind));
    Object vehicles = Object::array();
    vehicles.push_back(
        placed(stripped(find(templates, "EnemyModels/4/1")), "Tank", {-7, 0, 6}, 210));
    vehicles.push_back(
        placed(stripped(find(templates, "EnemyModels/6/1")), "ArmouredCar", {0.5f, 0, 3}, 160));
    vehicles.push_back(placed(stripped(find(templates, "EnemyModels/5/Helicopter2")), "Helicopter",
                              {6, 5, 10}, 230));
    vehicles.push_back(placed(stripped(find(templates, "Emplacements/GunEmplacement")),
                              "Emplacement", {5, 0, -1}, 200));
    out.emplace_back("ShowcaseVehicles", stage({0, 4, -14}, {12, 0, 0}, vehicles));
    // The view models in catalogue order, six to a row, turned to show the gun and both hands.
    Object guns = Object::array();
    for (size_t i = 0; i < viewModels.size(); ++i) {
        const float x = -1.6f + 0.64f * float(i % 6), y = 2.3f - 0.5f * float(i / 6);
        Object g =
            placed(stripped(viewModels[i]), viewModels[i].value("name", "Gun"), {x, y, 0}, 120);
        g["rotation"] = vec({-10, 120, 0});
        guns.push_back(g);
    }
    out.emplace_back("ShowcaseViewModels", stage({0.0f, 1.55f, -2.6f}, {0, 0, 0}, guns));
    // The effects, each playing over and over: an explosion, a burning tank, a rocket's exhaust
    // and the impacts of every surface on a wall facing the camera.
    Object effects = Object::array();
    effects.push_back(placed(looping(stripped(find(templates, "Weapons/Explosion"))), "Explosion",
                             {-4.5f, 0, 12}, 0));
    Object tank = stripped(find(templates, "EnemyModels/4/1"));
    for (auto& c : tank["children"]) {
        if (c.value("name", "").rfind("Smoke", 0) == 0) c["active"] = true;
    }
    effects.push_back(placed(looping(tank), "BurningTank", {5, 0, 13}, 200));
    Object rocket =
        placed(looping(stripped(find(templates, "Weapons/Rocket"))), "Rocket", {0.5f, 3.5f, 5}, 0);
    rocket["rotation"] = vec({0, 100, 0});
    effects.push_back(rocket);
    const char* kinds[] = {"Normal", "Concrete", "Wood", "Metal", "Glass", "Water", "Blood"};
    for (int i = 0; i < 7; ++i) {
        Object hit =
            placed(looping(stripped(find(templates, std::string("Weapons/Impacts/") + kinds[i]))),
                   std::string("Impact") + kinds[i], {-2.4f + 0.8f * float(i), 0.5f, 1.2f}, 0);
        hit["rotation"] = vec({-90, 0, 0});
        effects.push_back(hit);
    }
    effects.push_back(Obj("Wall")
                          .pos({0, 0.5f, 1.3f})
                          .scale({6, 1, 0.2f})
                          .comp("MeshRenderer", Object{{"material", material(0.55f, 0.53f, 0.5f)}})
                          .json());
    out.emplace_back("ShowcaseEffects", stage({0, 1.6f, -3.5f}, {6, 0, 0}, effects));
    out.emplace_back("ShowcaseWeaponEffects", weaponEffects(templates, viewModels));
    // The props as a player meets them, each on its own foot and turned as given, the lamps lit.
    Object row = Object::array();
    const float gap = 3, left = -gap * float(props.size() - 1) / 2;
    for (size_t i = 0; i < props.size(); ++i) {
        Object p = stripped(props[i]);
        const Object at = p.value("position", vec({0, 0, 0}));
        p["position"] = vec({left + gap * float(i), at[1].get<float>(), 4});
        p.erase("active");
        row.push_back(p);
    }
    out.emplace_back("ShowcaseProps", stage({0, 3.2f, -11}, {8, 0, 0}, row));
    return out;
}

}  // namespace gen
