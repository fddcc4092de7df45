#include "Templates.h"

#include <map>
#include <set>

#include "Models.h"
#include "Sounds.h"

namespace gen {

namespace {

const std::string kArmouredCarModel = "6";
constexpr float kWreckMass = 120;

struct Ids {
    std::string model, type;
};

// Cuts at the first two underscores and drops the rest: "3_2_1" gives model "3" and type "2". With
// a single underscore the type runs to the end of the id. With none, a + 1 wraps round to 0 and
// the whole id comes back as both model and type.
Ids split(const std::string& modelId) {
    size_t a = modelId.find('_');
    size_t b = modelId.find('_', a + 1);
    return {modelId.substr(0, a), modelId.substr(a + 1, b - a - 1)};
}

// Rounds per burst of each firing type: rifle, long and short bursts, one heavy round, one
// grenade.
int burstOf(const std::string& type) {
    static const std::map<std::string, int> bursts = {
        {"1", 3}, {"2", 5}, {"3", 2}, {"4", 1}, {"5", 1}};
    auto it = bursts.find(type);
    return it != bursts.end() ? it->second : 3;
}

// The health bar over an enemy: a small world-space bar, hidden until he is hit. Its fill runs
// over a scale of 100 health, so a tougher enemy's bar only starts to drop below 100.
Obj healthBar(const std::string& root, const V3& at, float width) {
    const std::string bar = root + "/HealthBar";
    Obj o("HealthBar");
    o.pos(at).scale({width / 100, width / 100, width / 100}).active(false);
    o.comp("RectTransform", Object{{"sizeDelta", Object::array({100, 12})}});
    o.comp("Canvas", Object{{"renderMode", "WorldSpace"}});
    o.comp("Image", Object{{"color", color(0.1f, 0.1f, 0.1f, 0.8f)}, {"raycastTarget", false}});
    // A bar to read, not a control: nothing on it takes a touch.
    o.comp("Slider", Object{{"interactable", false},
                            {"minValue", 0},
                            {"maxValue", 1},
                            {"value", 1},
                            {"fillRect", refTo(bar + "/Fill")}});
    Obj fill("Fill");
    fill.comp("RectTransform", Object{{"anchorMin", Object::array({0, 0})},
                                      {"anchorMax", Object::array({1, 1})},
                                      {"offsetMin", Object::array({0, 0})},
                                      {"offsetMax", Object::array({0, 0})}});
    fill.comp("Image", Object{{"color", color(0.85f, 0.15f, 0.1f)}, {"raycastTarget", false}});
    o.child(fill);
    return o;
}

// The walk and run clips with their foot falls: shared files, so every soldier's footstep
// events land on the one clip each animator plays.
const char* const kWalkClip = "Animators/Soldier/walk";
const char* const kRunClip = "Animators/Soldier/run";
constexpr float kWalkLength = 1, kRunLength = 0.7f;

Object footFalls(const char* clip, float length) {
    Object events = Object::array();
    for (float at : {0.f, length / 2})
        events.push_back(Object{{"eventTime", at}, {"functionName", "FootStep"}});
    return Object{{"motionClip", clip}, {"events", events}};
}

// A part that falls loose when he dies has its body off until then (forty soldiers' bodies
// following their animation cost the busy frame a tenth), and its collider too: the rounds
// meant for his hit box and head would stop on it. The head zone keeps its collider.
Object offUntilLoose(Object part) {
    for (auto& c : part["components"]) {
        const std::string type = c.value("type", "");
        if (type == "Rigidbody" || type == "BoxCollider" || type == "CapsuleCollider")
            c["enabled"] = false;
    }
    return part;
}

Object soldier(const Ids& ids) {
    const bool grenadier = ids.type == "5", marksman = ids.type == "4";
    const std::string root = "Soldier_" + ids.model + "_" + ids.type;
    // The head is a hit zone of its own; the root's box (the body) stops below it. Its face is
    // drawn on the torso; the zone falls loose when he dies.
    Obj head("Head");
    head.pos(models::soldierHeadAt()).scale({0.34f, 0.34f, 0.34f});
    head.comp("SphereCollider");
    head.comp("Rigidbody", Object{{"mass", 4}, {"isKinematic", true}, {"useGravity", false}});
    head.comp("PartDetector", Object{{"partName", "Head"}, {"enemyController", refTo(root)}});
    Object headZone = offUntilLoose(head.json());
    Obj rifle("Rifle");
    rifle.pos(models::soldierGunAt());
    rifle.comp("BoxCollider",
               Object{{"center", vec({0, 0, 0.1f})}, {"size", vec({0.08f, 0.16f, 0.7f})}});
    rifle.comp("Rigidbody", Object{{"mass", 4}});
    rifle.child(models::soldierGun(ids.type));
    // Ahead of the body box, so the soldier's rounds leave it.
    rifle.child(Obj("FireOrigin").pos({0, 0.02f, 0.6f}));
    Obj flash("MuzzleFlash");
    // A glowing spindle, not a quad: it is seen from in front, where a quad shows its back.
    flash.active(false).pos({0, 0.03f, 0.7f}).scale({0.14f, 0.14f, 0.3f});
    flash.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                      {"material", Object{{"color", color(1, 0.8f, 0.3f)},
                                                          {"emission", color(1, 0.7f, 0.2f)}}}});
    rifle.child(flash);
    Object fields{{"modelId", ids.model + "_" + ids.type + "_1"},
                  {"health", 100},
                  {"fireOrigin", refTo(root + "/Rifle/FireOrigin")},
                  {"muzzleFlash", refTo(root + "/Rifle/MuzzleFlash")},
                  {"fireSound", soundRef("EnemyShot")},
                  {"deadSound", soundRef("EnemyDeath")},
                  {"deadClips", Object::array({soundRef("EnemyDeath")})},
                  {"hitSound", soundRef("EnemyHurt")},
                  {"coinsDropSound", soundRef("CoinsDrop")},
                  {"canShowSlider", true},
                  {"healthSlider", refTo(root + "/HealthBar")},
                  {"bulletBurst", burstOf(ids.type)},
                  {"CoinsEffect", Object{{"template", "Effects/CoinsEffect"}}}};
    // The heavy round is a shell of its own; the grenade leaves the hand on the throw event of
    // the grenadier's own animator.
    if (marksman) fields["bullet"] = Object{{"template", "Weapons/EnemyShell"}};
    if (grenadier) fields["bullet"] = Object{{"template", "Weapons/EnemyGrenade"}};
    // The body falls loose from the hips when he dies, and lands with a thud.
    Obj body = models::soldierBody(ids.model, ids.type);
    body.comp("CapsuleCollider",
              Object{{"center", vec({0, -0.2f, 0.1f})}, {"radius", 0.22f}, {"height", 1.6f}})
        .comp("Rigidbody", Object{{"mass", 70}, {"angularDrag", 2}})
        .comp("AudioSource", Object{{"playOnAwake", false},
                                    {"spatialBlend", 1},
                                    {"minDistance", 3},
                                    {"maxDistance", 40}})
        .comp("footsounds", Object{{"Sounds", soundRefs("Step")}});
    Object heads = Object::array(), kits = Object::array();
    for (const std::string& h : models::soldierHeads())
        heads.push_back(refTo(root + "/Model/Hips/Torso/HeadModel/" + h));
    for (const std::string& k : models::soldierKits())
        kits.push_back(refTo(root + "/Model/Hips/Torso/" + k));
    return Obj(root)
        .tag("Enemy")
        .comp("BoxCollider",
              Object{{"center", vec({0, 0.78f, 0})}, {"size", vec({0.7f, 1.56f, 0.5f})}})
        .comp("AudioSource", Object{{"playOnAwake", false}})
        .comp("Animator", Object{{"controller", grenadier ? "Animators/EnemyGrenadier"
                                                          : "Animators/EnemySoldier"}})
        .comp("EnemyAnimationController", Object{{"animator", refTo(root)}})
        .comp("PathFollower", Object{{"speed", 1.2f}, {"orient", "yaw"}, {"moveToPath", true}})
        .comp("EnemySoldier", fields)
        .comp("EnemyHeadSelector", Object{{"heads", heads}, {"bodies", kits}})
        .comp("VxRagdollController")
        .comp("AnimationPrepare",
              Object{{"animationEvents", Object::array({footFalls(kWalkClip, kWalkLength),
                                                        footFalls(kRunClip, kRunLength)})}})
        .comp("AnimationEventReceiver", Object{{"footStepsSoundSource", refTo(root + "/Feet")},
                                               {"footStepsClips", soundRefs("Step")}})
        .child(offUntilLoose(body.json()))
        .child(Obj("Feet").comp("AudioSource", Object{{"playOnAwake", false},
                                                      {"spatialBlend", 1},
                                                      {"minDistance", 2},
                                                      {"maxDistance", 30}}))
        .child(models::blobShadow(0.9f, 0.9f))
        .child(headZone)
        .child(offUntilLoose(rifle.json()))
        .child(healthBar(root, {0, 2.15f, 0}, 0.8f))
        .json();
}

// The grenadier's grenade: flown to the player's aim point, it bursts after its fuse.
Object enemyGrenade() {
    Obj g("EnemyGrenade");
    g.tag("Particle").scale({0.18f, 0.18f, 0.18f});
    g.comp("MeshRenderer", Object{{"mesh", "Sphere"}, {"material", material(0.2f, 0.25f, 0.15f)}});
    g.comp("CapsuleCollider", Object{{"radius", 0.5f}, {"height", 1}});
    g.comp("Rigidbody", Object{{"mass", 0.4f}, {"useGravity", false}});
    g.comp("GernadeAI", Object{{"lifeTime", 2.5f},
                               {"range", 4},
                               {"effect", Object{{"template", "Weapons/Explosion"}}}});
    return g.json();
}

// The marksman's heavy round: slower than a rifle's, it hurts more and goes when it lands.
Object enemyShell() {
    Obj o("EnemyShell");
    const Object c = color(1, 0.5f, 0.2f);
    o.tag("EnemyBullet").scale({0.2f, 0.2f, 0.2f});
    o.comp("MeshRenderer",
           Object{{"mesh", "Sphere"}, {"material", Object{{"color", c}, {"emission", c}}}});
    o.comp("SphereCollider");
    o.comp("Rigidbody", Object{{"mass", 0.1f}, {"useGravity", false}});
    o.comp("MoverBullet", Object{{"Speed", 20}, {"SpeedMax", 20}, {"Lifetime", 4}});
    o.comp("Damage_Tps", Object{{"TargetTag", Object::array({"Player"})},
                                {"HitedActive", true},
                                {"isPooling", false},
                                {"isDecalsNeeded", false},
                                {"isEnemyBullet", true},
                                {"bulletType", 1},
                                {"Damage", 12}});
    return o.json();
}

// The numbers are part of the data: vehicleRoot writes them out as selectedType, so renumbering
// changes what the templates say.
enum class VehicleKind { tank = 0, heli = 1, armouredCar = 2 };

// An enemy gun of a vehicle: the pool's enemy rounds toward the player, its shots 0.2 s apart
// (the vehicle's beat), never out of rounds.
Obj vehicleGun(const std::string& name, const std::string& root, const std::string& at,
               const V3& pos, const V3& rot, float spread = 0.5f,
               const std::string& pool = "Enemy_bullet_Pool") {
    Obj gun(name);
    gun.pos(pos).rot(rot);
    gun.comp("AudioSource", Object{{"playOnAwake", false}});
    gun.comp("WeaponLauncher",
             Object{{"isDestructionWeapon", true},
                    {"Missile", Object{{"template", "Pools/" + pool}}},
                    {"bulletName", pool},
                    {"MissileOuter", Object::array({refTo(root + "/" + at + "/" + name)})},
                    {"FireRate", 0.08f},
                    {"Spread", spread},
                    {"InfinityAmmo", true},
                    {"SoundGun", Object::array({soundRef("EnemyShot")})}});
    return gun;
}

// Starts inactive, and loops, so it goes on smoking once it is switched on. At 12 particles a
// second living 1.5 s each, about 18 are in the air at a time. The names given by the callers must
// be SmokeLeft, SmokeRight and SmokeCentre, which vehicleRoot refers to.
Obj smokeAt(const std::string& name, const V3& at, float size) {
    Obj o(name);
    o.pos(at).active(false);
    o.comp("ParticleSystem", Object{{"duration", 1},
                                    {"loop", true},
                                    {"startLifetime", 1.5f},
                                    {"startSize", size},
                                    {"startSpeed", 1.5f},
                                    {"emissionRate", 12},
                                    {"coneAngle", 15},
                                    {"startColor", color(0.15f, 0.15f, 0.15f, 0.7f)}});
    return o;
}

// A hit zone: hits on this part go to the vehicle.
Obj hitZone(const std::string& name, const std::string& root, const V3& at, const V3& size) {
    // The zone has no mesh, so its place and size are kept by hand in line with the part it
    // covers: the tank's TurretZone repeats the numbers of its Turret.
    Obj z(name);
    z.pos(at);
    z.comp("BoxCollider", Object{{"size", vec(size)}});
    z.comp("PartDetector", Object{{"partName", "body"}, {"enemyController", refTo(root)}});
    return z;
}

// The parts every vehicle shares: kinematic body, engine loop, path, launchers, wreck numbers.
Obj vehicleRoot(const std::string& root, VehicleKind kind, const V3& bodySize, const V3& bodyCentre,
                const std::string& nozzle, float speed, bool loop) {
    Object path{{"speed", speed}, {"orient", "yaw"}, {"moveToPath", true}};
    if (loop) path["loopType"] = "loop";
    Object fields{{"selectedType", int(kind)},
                  {"health", 400},
                  {"nozzle", refTo(root + "/" + nozzle)},
                  {"leftEffect", refTo(root + "/SmokeLeft")},
                  {"rightEffect", refTo(root + "/SmokeRight")},
                  {"centerEffect", refTo(root + "/SmokeCentre")},
                  {"deadSound", soundRef("Blast")},
                  {"deadClips", Object::array({soundRef("Blast")})},
                  {"hitSound", soundRef("EnemyHurt")},
                  {"coinsDropSound", soundRef("CoinsDrop")},
                  {"canShowSlider", true},
                  {"healthSlider", refTo(root + "/HealthBar")},
                  {"CoinsEffect", Object{{"template", "Effects/CoinsEffect"}}}};
    Obj o(root);
    o.tag("Enemy")
        // Light enough that the wreck's one-step push (42000 up for 0.02 s) throws it about 7 m/s
        // upward; at a real tank's weight it would barely lift.
        .comp("Rigidbody",
              Object{{"mass", kWreckMass}, {"isKinematic", true}, {"useGravity", false}})
        .comp("BoxCollider", Object{{"center", vec(bodyCentre)}, {"size", vec(bodySize)}})
        .comp("AudioSource",
              Object{{"clip", soundRef("Footsteps")}, {"loop", true}, {"playOnAwake", false}})
        .comp("PathFollower", path)
        .comp("TankWeaponController",
              Object{{"WeaponLists", Object::array({refTo(root + "/" + nozzle + "/MachineGun"),
                                                    refTo(root + "/" + nozzle + "/RocketGun")})}})
        .comp("DestructionVehicle", fields);
    return o;
}

Object tank(const std::string& root) {
    const Object hull = material(0.32f, 0.36f, 0.24f);
    // The gun mount is turned to (-90, yaw, 0) while it aims: its barrel lies along its up axis
    // turned back, and its guns sit down its -y axis, so both end up ahead of the hull, clear of
    // the tank's own colliders.
    Obj mount("Nozzle");
    // At rest as it aims: pitched so its guns point ahead; the turret and barrel ride a child
    // turned back up, so they only follow the aim's yaw.
    mount.pos({0, 1.9f, 0.6f}).rot({-90, 0, 0});
    Obj turret("BarrelModel");
    turret.rot({90, 0, 0});
    for (const Obj& p : models::tankTurret(hull)) turret.child(p);
    mount.child(turret);
    mount.child(vehicleGun("MachineGun", root, "Nozzle", {0.3f, -3.9f, 0}, {90, 0, 0}));
    mount.child(vehicleGun("RocketGun", root, "Nozzle", {-0.3f, -3.9f, 0}, {90, 0, 0}));
    Obj o = vehicleRoot(root, VehicleKind::tank, {3.4f, 2.2f, 6}, {0, 1.1f, 0}, "Nozzle", 3, false);
    for (const Obj& p : models::tankBody(hull)) o.child(p);
    o.child(models::blobShadow(4.2f, 7));
    return o.child(hitZone("TurretZone", root, {0, 1.85f, -0.3f}, {2.1f, 0.85f, 2.6f}))
        .child(mount)
        .child(healthBar(root, {0, 3.4f, 0}, 2.5f))
        .child(smokeAt("SmokeLeft", {-1, 1.6f, -2}, 0.8f))
        .child(smokeAt("SmokeRight", {1, 1.6f, -2}, 0.8f))
        .child(smokeAt("SmokeCentre", {0, 2.3f, -0.3f}, 1))
        .json();
}

Object helicopter(const std::string& root) {
    const Object body = material(0.25f, 0.3f, 0.28f);
    Obj gun("Nozzle");
    // Under the nose, its guns clear of the body's box.
    gun.pos({0, -1.5f, 3.2f});
    gun.child(models::chinGun());
    gun.child(vehicleGun("MachineGun", root, "Nozzle", {0, 0, 1.6f}, {0, 0, 0}));
    gun.child(vehicleGun("RocketGun", root, "Nozzle", {0.3f, 0, 1.6f}, {0, 0, 0}));
    Obj o = vehicleRoot(root, VehicleKind::heli, {3, 2.6f, 9}, {0, 0, 0}, "Nozzle", 6, true);
    o.comp("Animation",
           Object{{"clips", Object::array({models::rotorSpin()})}, {"playAutomatically", true}});
    for (const Obj& p : models::helicopterBody(body)) o.child(p);
    return o.child(hitZone("TailZone", root, {0, 0.3f, -5}, {0.8f, 1.8f, 1.2f}))
        .child(gun)
        .child(healthBar(root, {0, 2.4f, 0}, 3))
        .child(smokeAt("SmokeLeft", {-1, 0.8f, -1}, 0.8f))
        .child(smokeAt("SmokeRight", {1, 0.8f, -1}, 0.8f))
        .child(smokeAt("SmokeCentre", {0, 1.2f, 0}, 1))
        .json();
}

Object armouredCar(const std::string& root) {
    const Object paint = material(0.35f, 0.33f, 0.25f);
    Obj gun("Nozzle");
    gun.pos({0, 2.3f, 0});
    gun.child(models::armouredCarGun());
    gun.child(vehicleGun("MachineGun", root, "Nozzle", {0, 0, 1.2f}, {0, 0, 0}));
    gun.child(vehicleGun("RocketGun", root, "Nozzle", {0.2f, 0, 1.2f}, {0, 0, 0}));
    Obj o =
        vehicleRoot(root, VehicleKind::armouredCar, {2.4f, 2, 4.8f}, {0, 1, 0}, "Nozzle", 5, false);
    for (const Obj& p : models::armouredCarBody(paint)) o.child(p);
    o.child(models::blobShadow(3, 5.5f));
    return o.child(hitZone("CabinZone", root, {0, 1.9f, -0.5f}, {1.8f, 0.6f, 2}))
        .child(gun)
        .child(healthBar(root, {0, 3.2f, 0}, 2))
        .child(smokeAt("SmokeLeft", {-0.8f, 1.8f, 1.5f}, 0.6f))
        .child(smokeAt("SmokeRight", {0.8f, 1.8f, 1.5f}, 0.6f))
        .child(smokeAt("SmokeCentre", {0, 2, 1.5f}, 0.8f))
        .json();
}

// A gun emplacement behind sandbags: a machine gun and a heavy gun on a turning mount, the wreck
// smoke shown when it is destroyed. Its numbers are its own (no wave sets it up).
Object emplacement() {
    const std::string root = "GunEmplacement";
    Obj o(root);
    o.tag("Enemy");
    o.comp("BoxCollider", Object{{"center", vec({0, 0.8f, 0})}, {"size", vec({1.8f, 1.6f, 1.4f})}});
    o.comp("AudioSource", Object{{"playOnAwake", false}});
    o.comp("VxFixedGunnerWeaponController",
           Object{{"health", 250},
                  {"damage", 2},
                  {"attackTime", 1.5f},
                  {"delayTime", 4},
                  {"WeaponLists", Object::array({refTo(root + "/Mount/MachineGun"),
                                                 refTo(root + "/Mount/HeavyGun")})},
                  {"particles", Object::array({refTo(root + "/Wreck")})},
                  {"deadSound", soundRef("Blast")},
                  {"hitSound", soundRef("EnemyHurt")},
                  {"coinsDropSound", soundRef("CoinsDrop")},
                  {"CoinsEffect", Object{{"template", "Effects/CoinsEffect"}}}});
    for (const Obj& p : models::emplacementBody()) o.child(p);
    o.child(models::blobShadow(2.4f, 2));
    Obj mount("Mount");
    mount.pos({0, 1.25f, 0});
    mount.child(models::emplacementGun());
    // Its rounds leave ahead of its own colliders.
    mount.child(vehicleGun("MachineGun", root, "Mount", {0, 0, 1.3f}, {0, 0, 0}));
    // The heavy gun's rounds are tracers that strike at once, so they are spread wide: it is to be
    // fought, not a sure hit on whoever stands in its sight.
    mount.child(
        vehicleGun("HeavyGun", root, "Mount", {0.2f, 0, 1.3f}, {0, 0, 0}, 3, "EnemyTracer_Pool"));
    o.child(mount);
    o.child(smokeAt("Wreck", {0, 1.2f, 0}, 1.2f));
    return o.json();
}

// Hit effects and impact marks go back to their pool every time they are done, after the
// same 4 s they have always shown for.
Object pooled(Obj o) {
    return o.comp("HitEffectPooling", Object{{"lifeTime", 4}}).json();
}

}  // namespace

Object sceneHelicopter(const std::string& path, const std::string& approach,
                       const std::vector<std::string>& hover) {
    const Object body = material(0.22f, 0.26f, 0.3f);
    Obj gun("Nozzle");
    gun.pos({0, -1.5f, 3.2f});
    gun.child(models::chinGun());
    // It fires its rounds' own damage, three a second once it is up: a wide spread keeps it a
    // threat to be shot down, not a sure death.
    gun.child(vehicleGun("MachineGun", path, "Nozzle", {0, 0, 1.6f}, {0, 0, 0}, 12));
    Object hoverRefs = Object::array();
    for (const std::string& h : hover) hoverRefs.push_back(refTo(h));
    Obj o("SceneHelicopter");
    o.tag("Enemy").active(false);
    o.comp("Rigidbody", Object{{"mass", kWreckMass}, {"isKinematic", true}, {"useGravity", false}});
    o.comp("BoxCollider", Object{{"size", vec({3, 2.6f, 9})}});
    o.comp("AudioSource", Object{{"playOnAwake", false}});
    o.comp("CommonEnemyBehaviour",
           Object{{"health", 300},
                  {"deadSound", soundRef("Blast")},
                  {"hitSound", soundRef("EnemyHurt")},
                  {"coinsDropSound", soundRef("CoinsDrop")},
                  {"canShowSlider", true},
                  {"healthSlider", refTo(path + "/HealthBar")},
                  {"CoinsEffect", Object{{"template", "Effects/CoinsEffect"}}}});
    o.comp("HeliWeaponsController",
           Object{{"WeaponLists", Object::array({refTo(path + "/Nozzle/MachineGun")})}});
    o.comp("HeliAI", Object{{"heli_origin", Object::array({refTo(approach + "/P1")})},
                            {"heli_dest", hoverRefs}});
    // It flies in along its approach; the last point starts its guns and its hover.
    o.comp("PathFollower", Object{{"path", refTo(approach)},
                                  {"speed", 10},
                                  {"orient", "yaw"},
                                  {"moveToPath", true},
                                  {"playOnStart", true}});
    o.comp("Animation",
           Object{{"clips", Object::array({models::rotorSpin()})}, {"playAutomatically", true}});
    for (const Obj& p : models::helicopterBody(body)) o.child(p);
    o.child(hitZone("TailZone", path, {0, 0.3f, -5}, {0.8f, 1.8f, 1.2f}))
        .child(gun)
        .child(healthBar(path, {0, 2.4f, 0}, 3));
    return o.json();
}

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
    // Vehicles of every kind ride in the helicopter kind ("Helicopter<type>"); a ground model is
    // also written at the tank kind's own path "<type>". Model 6 is the armoured car.
    for (const auto& [id, ground] : isTank) {
        Ids ids = split(id);
        const std::string heliPath = "EnemyModels/" + ids.model + "/Helicopter" + ids.type;
        const std::string name = ids.model + "_" + ids.type;
        const bool car = ids.model == kArmouredCarModel;
        Object body = !ground ? helicopter("Helicopter_" + name)
                      : car   ? armouredCar("ArmouredCar_" + name)
                              : tank("Tank_" + name);
        out[heliPath] = body;
        if (ground) out["EnemyModels/" + ids.model + "/" + ids.type] = body;
    }
    if (!out.count("EnemyModels/" + kArmouredCarModel + "/1")) {
        out["EnemyModels/" + kArmouredCarModel + "/1"] =
            armouredCar("ArmouredCar_" + kArmouredCarModel + "_1");
    }
    out["Emplacements/GunEmplacement"] = emplacement();
    out["Weapons/EnemyGrenade"] = enemyGrenade();
    out["Weapons/EnemyShell"] = enemyShell();
    return {out.begin(), out.end()};
}

namespace {

// A pooled round: flies on its own mover, hurts on its first contact and goes back to its pool
// (on the hit, or 4 s after it was shown).
Object round(const std::string& name, const std::string& tag, float speed, Object damage,
             float size, const Object& colour) {
    // The fields all rounds share; the caller's damage object adds what differs between them.
    Object fields{{"TargetTag", Object::array({"Enemy", "Player", "ExplosiveObstacles"})},
                  {"HitedActive", true},
                  {"isPooling", true},
                  {"isDecalsNeeded", true}};
    // Copied last, so a round can also replace one of the shared values by using the same key.
    for (auto& [k, v] : damage.items()) fields[k] = v;
    Obj o(name);
    o.tag(tag).scale({size, size, size});
    o.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                  {"material", Object{{"color", colour}, {"emission", colour}}}});
    o.comp("SphereCollider");
    // Without gravity the round keeps to a straight line from the gun.
    o.comp("Rigidbody", Object{{"mass", 0.05f}, {"useGravity", false}});
    o.comp("MoverBullet", Object{{"Speed", speed}, {"SpeedMax", speed}, {"IsPooled", true}});
    o.comp("Damage_Tps", fields);
    return o.json();
}

// The controllers' missile: it flies on its own mover at about 25 m/s (its speed is per physics
// step), turns onto the nearest enemy ahead once clear of the launcher, and at its first contact,
// or half a second before its 5 s run out, blows up: 200 to every enemy collider within 6 m, its
// blast seen, heard and pushing what lies loose.
Object missile() {
    const Object c = color(0.9f, 0.4f, 0.1f);
    Obj o("PlayerRocket_Pool");
    o.tag("PlayerBullet").scale({0.3f, 0.3f, 0.3f});
    o.comp("MeshRenderer",
           Object{{"mesh", "Sphere"}, {"material", Object{{"color", c}, {"emission", c}}}});
    o.comp("SphereCollider");
    o.comp("Rigidbody", Object{{"mass", 0.05f}, {"useGravity", false}});
    o.comp("MoverMissile", Object{{"Speed", 1250},
                                  {"SpeedMax", 1250},
                                  {"Noise", vec({0.5f, 0.5f, 0.5f})},
                                  {"Damping", 4},
                                  {"Seeker", true},
                                  {"DurationLock", 10},
                                  {"TargetLockDirection", 0.9f},
                                  {"DistanceLock", 90},
                                  {"LifeTime", 5}});
    o.comp("Damage", Object{{"TargetTag", Object::array({"Enemy", "Player", "ExplosiveObstacles"})},
                            // Not the shoulder rocket's kind: that one sends a message
                            // nothing takes, and goes off on any speck it brushes.
                            {"bulletType", 4},
                            {"Damage", 200},
                            {"isRocket", true},
                            {"Explosive", true},
                            {"ExplosionRadius", 6},
                            {"Effect", Object{{"template", "Weapons/MissileBlast"}}}});
    return o.json();
}

// Where a missile bursts: the blast's sound and a push for every loose body within its reach.
Object missileBlast() {
    Obj o("MissileBlast");
    o.tag("Particle");
    o.comp("Explosion",
           Object{{"Force", 400}, {"Radius", 6}, {"Sounds", Object::array({soundRef("Blast")})}});
    return o.json();
}

// The grenade the third-person body throws: it bursts a second after it lands (or 7 s after the
// throw), 200 to every live enemy collider within 6 m.
Object thrownGrenade() {
    Obj g("ThrownGrenade");
    g.tag("PlayerBullet");
    g.comp("Rigidbody", Object{{"mass", 0.4f}});
    g.comp("CapsuleCollider", Object{{"radius", 0.08f}, {"height", 0.22f}});
    g.comp("DamageGernade",
           Object{{"TargetTag", Object::array({"Enemy", "Player", "ExplosiveObstacles"})},
                  {"Explosive", true},
                  {"ExplosionRadius", 6},
                  {"ExplosionForce", 300},
                  {"Effect", Object{{"template", "Weapons/Explosion"}}}});
    // Its look on a child: the burst takes it away and the sweep goes on.
    g.child(Obj("Body")
                .scale({0.15f, 0.2f, 0.15f})
                .comp("MeshRenderer",
                      Object{{"mesh", "Sphere"}, {"material", material(0.25f, 0.3f, 0.2f)}}));
    return g.json();
}

// Where a controller's round strikes scenery: a spray of sparks, gone in half a second.
Object roundSparks() {
    Obj o("RoundSparks");
    o.tag("Particle");
    o.comp("HitParticlePooling",
           Object{{"particles", Object::array({refTo("RoundSparks/Sparks")})}});
    Obj sparks("Sparks");
    sparks.rot({-90, 0, 0});
    sparks.comp("ParticleSystem", Object{{"playOnAwake", false},
                                         {"duration", 0.08f},
                                         {"loop", false},
                                         {"startLifetime", 0.3f},
                                         {"startSize", 0.04f},
                                         {"startSpeed", 6},
                                         {"emissionRate", 250},
                                         {"coneAngle", 60},
                                         {"gravityModifier", 1},
                                         {"startColor", color(1, 0.85f, 0.4f)}});
    return o.child(sparks).json();
}

// A tracer round: its tracer mover carries it (the player's along its line at `speed`; the
// enemy's heavy round fast, stopping where its path meets something), its damage takes the first
// contact, and both give it back to the pool. The player's steps a frame's flight at a time, so
// its collider is wide (`reach`) and it cannot step past a soldier.
Object tracer(const std::string& name, const std::string& tag, const Object& mover, Object damage,
              float size, const Object& colour, float reach = 0.5f) {
    Object fields{{"TargetTag", Object::array({"Enemy", "Player", "ExplosiveObstacles"})},
                  {"HitedActive", true},
                  {"isPooling", true},
                  {"isDecalsNeeded", true}};
    for (auto& [k, v] : damage.items()) fields[k] = v;
    Obj o(name);
    o.tag(tag).scale({size, size, size});
    o.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                  {"material", Object{{"color", colour}, {"emission", colour}}}});
    o.comp("SphereCollider", Object{{"radius", reach}});
    o.comp("Rigidbody", Object{{"mass", 0.05f}, {"useGravity", false}});
    for (auto& [type, f] : mover.items()) o.comp(type, f);
    o.comp("Damage_Tps", fields);
    return o.json();
}

}  // namespace

std::vector<std::pair<std::string, Object>> projectileTemplates() {
    return {{"Weapons/MissileBlast", missileBlast()},
            {"Weapons/ThrownGrenade", thrownGrenade()},
            {"Weapons/RoundSparks", roundSparks()}};
}

std::vector<std::pair<std::string, Object>> poolTemplates() {
    // Slow enough that a round never steps through the soldier's body in one physics step.
    Object enemyRound = round("Enemy_bullet_Pool", "EnemyBullet", 25,
                              Object{{"isEnemyBullet", true}, {"bulletType", 1}, {"Damage", 5}},
                              0.12f, color(1, 0.85f, 0.3f));
    Object playerRound = round("PlayerBullet_Pool", "PlayerBullet", 30,
                               Object{{"bulletType", 1},
                                      {"Damage", 25},
                                      {"Effect", Object{{"template", "Weapons/RoundSparks"}}}},
                               0.1f, color(1, 0.95f, 0.6f));
    Object rocket = missile();
    Object playerTracer = tracer("PlayerTracer_Pool", "PlayerBullet",
                                 Object{{"Bullet_FPsTps", Object{{"speed", 40}}}},
                                 Object{{"bulletType", 1},
                                        {"Damage", 25},
                                        {"Effect", Object{{"template", "Weapons/RoundSparks"}}}},
                                 0.1f, color(1, 0.95f, 0.6f), 2);
    Object enemyTracer = tracer("EnemyTracer_Pool", "EnemyBullet",
                                Object{{"Bullet_TpsFps", Object{{"speed", 90}, {"life", 3}}}},
                                Object{{"isEnemyBullet", true}, {"bulletType", 1}, {"Damage", 5}},
                                0.14f, color(1, 0.6f, 0.25f));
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
    // The pool turns the mark's up axis to the struck face's normal; the quad is laid flat on
    // that axis, just off the face, so it sits on the surface instead of standing out of it.
    Obj decal("MetalDecalPool");
    decal.tag("Particle");
    decal.child(Obj("Mark")
                    .pos({0, 0.01f, 0})
                    .rot({90, 0, 0})
                    .scale({0.15f, 0.15f, 0.15f})
                    .comp("MeshRenderer",
                          Object{{"mesh", "Quad"}, {"material", material(0.1f, 0.1f, 0.1f)}}));
    return {{"Pools/Enemy_bullet_Pool", enemyRound}, {"Pools/PlayerBullet_Pool", playerRound},
            {"Pools/PlayerRocket_Pool", rocket},     {"Pools/PlayerTracer_Pool", playerTracer},
            {"Pools/EnemyTracer_Pool", enemyTracer}, {"Pools/EnemyHitEffect_Pool", pooled(hit)},
            {"Pools/MetalDecalPool", pooled(decal)}};
}

// The soldiers' state machine: idle (with its random idles), walk, run, hide, and the one-shot
// fire, hit, reload, roll and attack clips; either death from anywhere.
Object soldierAnimator(bool grenadier) {
    auto param = [](const char* name, const char* type) {
        return Object{{"name", name}, {"type", type}};
    };
    auto when = [](const char* p, const char* mode = "if") {
        return Object::array({Object{{"parameter", p}, {"mode", mode}}});
    };
    auto loopClip = [](const char* name, float length) {
        return Object{{"name", name},
                      {"length", length},
                      {"wrapMode", "loop"},
                      {"curves", models::soldierCurves(name, length)}};
    };
    auto back = Object::array({Object{{"to", "Idle"}, {"exitTime", 1}, {"duration", 0.1f}}});
    auto shot = [&](const char* name, float length, const char* pose) {
        return Object{{"name", name},
                      {"clip", Object{{"name", name},
                                      {"length", length},
                                      {"curves", models::soldierCurves(pose, length)}}},
                      {"transitions", back}};
    };
    Object fire = shot("Fire", 0.4f, grenadier ? "throw" : "fire");
    // The grenade leaves the hand halfway through the throw.
    if (grenadier) {
        fire["clip"]["events"] =
            Object::array({Object{{"time", 0.2f}, {"function", "ThrowGernade"}}});
    }
    Object idle{{"name", "Idle"},
                {"clip", loopClip("idle", 2)},
                {"behaviours", Object::array({"RandomStateAnimationBehaviour"})},
                {"transitions",
                 Object::array({Object{{"to", "Run"}, {"conditions", when("canRun")}},
                                Object{{"to", "Walk"}, {"conditions", when("Walk")}},
                                Object{{"to", "Hide"}, {"conditions", when("canHide")}},
                                Object{{"to", "Fire"}, {"conditions", when("Fire")}},
                                Object{{"to", "Hit"}, {"conditions", when("Hit")}},
                                Object{{"to", "Reload"}, {"conditions", when("Reload")}},
                                Object{{"to", "Roll"}, {"conditions", when("forwardRole")}},
                                Object{{"to", "Attack"}, {"conditions", when("AttackP")}}})}};
    Object walk{{"name", "Walk"},
                {"clip", kWalkClip},
                {"transitions",
                 Object::array({Object{{"to", "Run"}, {"conditions", when("canRun")}},
                                Object{{"to", "Idle"}, {"conditions", when("Walk", "ifNot")}}})}};
    Object run{{"name", "Run"},
               {"clip", kRunClip},
               {"transitions",
                Object::array({Object{{"to", "Idle"}, {"conditions", when("canRun", "ifNot")}}})}};
    Object hide{{"name", "Hide"},
                {"clip", loopClip("crouch", 1.5f)},
                {"transitions",
                 Object::array({Object{{"to", "Idle"}, {"conditions", when("canHide", "ifNot")}},
                                Object{{"to", "Fire"}, {"conditions", when("Fire")}}})}};
    // Killed, he sags and tips back; then his limbs go limp and the loose body falls.
    Object dying{
        {"name", "Dying"},
        {"clip", Object{{"name", "dying"},
                        {"length", 0.5f},
                        {"curves", models::soldierCurves("dying", 0.5f)}}},
        {"transitions", Object::array({Object{{"to", "Dead"}, {"exitTime", 1}, {"duration", 0}}})}};
    Object dead{
        {"name", "Dead"},
        {"clip",
         Object{{"name", "limp"},
                {"length", 0.5f},
                {"wrapMode", "clampForever"},
                {"events", Object::array({Object{{"time", 0}, {"function", "EnableRagdoll"}}})},
                {"curves", models::soldierCurves("limp", 0.5f)}}}};
    Object controller{
        {"name", grenadier ? "EnemyGrenadier" : "EnemySoldier"},
        {"parameters",
         Object::array({param("Walk", "bool"), param("canRun", "bool"), param("canHide", "bool"),
                        param("Fire", "trigger"), param("Hit", "trigger"),
                        param("Reload", "trigger"), param("Die1", "trigger"),
                        param("Die2", "trigger"), param("forwardRole", "trigger"),
                        param("AttackP", "trigger"), param("IdleAnimId", "int")})},
        {"defaultState", "Idle"},
        {"states", Object::array({idle, walk, run, hide, fire, shot("Hit", 0.3f, "hit"),
                                  shot("Reload", 1.2f, "reload"), shot("Roll", 0.8f, "roll"),
                                  shot("Attack", 0.6f, "attack"), dying, dead})},
        {"anyState", Object::array({Object{{"to", "Dying"}, {"conditions", when("Die1")}},
                                    Object{{"to", "Dying"}, {"conditions", when("Die2")}}})}};
    // Poses blend over a moment instead of snapping from one state's to the next.
    for (auto& state : controller["states"]) {
        if (!state.contains("transitions")) continue;
        for (auto& t : state["transitions"]) {
            if (!t.contains("duration")) t["duration"] = 0.15f;
        }
    }
    for (auto& t : controller["anyState"]) t["duration"] = 0.1f;
    return controller;
}

std::vector<std::pair<std::string, Object>> soldierClips() {
    auto loop = [](const char* name, float length) {
        return Object{{"name", name},
                      {"length", length},
                      {"wrapMode", "loop"},
                      {"curves", models::soldierCurves(name, length)}};
    };
    return {{kWalkClip, loop("walk", kWalkLength)}, {kRunClip, loop("run", kRunLength)}};
}

// The coins left where an enemy fell.
Object coinsEffect() {
    // Soldiers and vehicles both point at this as "Effects/CoinsEffect", so it has to be stored
    // under that path.
    Obj o("CoinsEffect");
    o.tag("Particle");
    // Half a second at 25 a second drops about 12 coins, and the last fades 0.5 + 0.8 = 1.3 s
    // after the start.
    o.comp("ParticleSystem", Object{{"duration", 0.5f},
                                    {"loop", false},
                                    {"startLifetime", 0.8f},
                                    {"startSize", 0.1f},
                                    {"startSpeed", 2.5f},
                                    {"emissionRate", 25},
                                    {"coneAngle", 30},
                                    {"gravityModifier", 1},
                                    {"startColor", color(1, 0.85f, 0.2f)}});
    // Not pooled: it removes itself after 2 s. The wait must stay above those 1.3 s, or coins
    // would vanish in mid-air.
    o.comp("waitAndDestroy", Object{{"waitTime", 2}});
    return o.json();
}

}  // namespace gen
