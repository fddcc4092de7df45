#include "Player.h"

#include <fstream>
#include <stdexcept>

#include "Models.h"
#include "Sounds.h"
#include "StagePlan.h"
#include "ViewModels.h"

namespace gen {

namespace {

constexpr const char* kRoot = "Players";
const std::string kSoldier = std::string(kRoot) + "/playerController";
const std::string kCamera = kSoldier + "/MainCamera";
const std::string kHud = "GameplayHUD";
const std::string kPanel = kHud + "/Controls/Controller1";  // the soldier's HUD panel

int bit(int layer) {
    return 1 << layer;
}
// Everything but the player's own colliders and the view models.
int playerRayMask() {
    return ~(bit(kPlayerLayer) | bit(kViewModelLayer));
}

Object quiet() {
    return Object{{"playOnAwake", false}};
}

Object impactField(const std::string& kind) {
    return Object{{"template", "Weapons/Impacts/" + kind}};
}

Object soldierCamera(const std::vector<CatalogueGun>& guns) {
    Obj weapons("Weapons");
    weapons.layer(kViewModelLayer);
    // The guns lag behind a turn of the body or the look and spring back; their rounds still
    // leave along the look.
    weapons.comp("gunSpring", Object{{"yrotator", refTo(kSoldier)}, {"xrotator", refTo(kCamera)}});
    for (const CatalogueGun& g : guns) weapons.child(viewModel(g));
    Obj weaponCamera("WeaponCamera");
    weaponCamera.comp("Camera", Object{{"depth", 1},
                                       {"fieldOfView", kViewModelFov},
                                       {"nearClipPlane", 0.05f},
                                       {"clearFlags", "Depth"},
                                       {"cullingMask", bit(kViewModelLayer)}});
    Obj cam("MainCamera");
    cam.tag("MainCamera").pos({0, 1.75f, 0});
    cam.comp("Camera", Object{{"depth", 0},
                              {"fieldOfView", 65},
                              {"farClipPlane", 600},
                              {"cullingMask", ~bit(kViewModelLayer)}});
    cam.comp("AudioListener");
    cam.comp("camerarotate");
    cam.comp("CameraShake");
    cam.comp("raycastfire", Object{{"mask", playerRayMask()},
                                   {"impactnormal", impactField("Normal")},
                                   {"impactconcrete", impactField("Concrete")},
                                   {"impactwood", impactField("Wood")},
                                   {"impactblood", impactField("Blood")},
                                   {"impactwater", impactField("Water")},
                                   {"impactmetal", impactField("Metal")},
                                   {"impactglass", impactField("Glass")},
                                   {"impactmelee", impactField("Melee")},
                                   {"impactnodecal", impactField("NoDecal")},
                                   {"aim", refTo(kHud + "/Status/Crosshair")}});
    cam.child(weaponCamera).child(weapons);
    return cam.json();
}

// The ride on to the next location: the stage hands the path, the follower carries the
// controller at a run and tells the listener each point it reaches. It starts on the way's
// first point (the location's start), not from where the soldier stands: the straight line back
// from a far corner can cross a fence that holds him, his controls gone, until the clock ends.
void ridesOn(Obj& controller) {
    controller.comp("PathFollower",
                    Object{{"speed", 9}, {"orient", "none"}, {"moveToPath", false}});
    controller.comp("PlayerEventListener");
}

Object soldierController(const std::vector<CatalogueGun>& guns) {
    Object weaponRefs = Object::array();
    for (const CatalogueGun& g : guns)
        weaponRefs.push_back(refTo(kCamera + "/Weapons/Gun" + std::to_string(g.id)));
    Obj s("playerController");
    s.tag("Player").layer(kPlayerLayer).active(false);
    s.comp("CharacterController",
           Object{{"center", vec({0, 1, 0})}, {"radius", 0.4f}, {"height", 2}});
    // He shoves loose debris aside as he walks into it.
    s.comp("pushbodies", Object{{"pushPower", 2}});
    // The body enemy bullets strike; the controller itself is no solid for them.
    s.comp("BoxCollider", Object{{"center", vec({0, 1, 0})}, {"size", vec({0.8f, 1.9f, 0.8f})}});
    s.comp("AudioSource", Object{{"playOnAwake", false}, {"loop", true}});
    s.comp("WeaponController",
           Object{{"WeaponLists", Object::array()}, {"targetPoint", refTo(kSoldier + "/Chest")}});
    s.comp("PlayerHealth", Object{{"selectedType", 0}});
    // The stage's own grenades; the wallet's gifted ones are added when he wakes.
    s.comp("weaponselector", Object{{"Weapons", weaponRefs},
                                    {"grenade", 5},
                                    {"switchsound", soundRef("GunReady")},
                                    {"myaudioSource", refTo(kSoldier + "/Voice")},
                                    {"AIM", refTo(kHud + "/Status/Crosshair")},
                                    {"SniperAim", refTo(kHud + "/Scope")},
                                    {"ammotext", refTo(kPanel + "/Ammo")},
                                    {"grenadetext", refTo(kPanel + "/Grenade/Count")},
                                    {"zoomSlider", refTo(kPanel + "/ZoomSlider")},
                                    {"autoFireBtn", refTo(kPanel + "/AutoFire")}});
    s.comp("playerrotate");
    s.comp("playercontroller",
           Object{{"mycamera", refTo(kCamera)},
                  {"recoilCamera", refTo(kCamera)},
                  {"weaponroot", refTo(kCamera + "/Weapons")},
                  {"head", refTo(kCamera)},
                  {"myAudioSource", refTo(kSoldier)},
                  {"myAudioSource2", refTo(kSoldier + "/Voice")},
                  {"hurtsounds", Object::array({soundRef("PlayerHurt"), soundRef("EnemyHurt")})},
                  {"walkloop", soundRef("Footsteps")},
                  {"runloop", soundRef("Footsteps")},
                  {"crouchloop", soundRef("Footsteps")},
                  {"climbloop", soundRef("Footsteps")},
                  {"jumpclip", soundRef("GunReady")},
                  {"landclip", soundRef("GunEmpty")},
                  {"mask", playerRayMask()},
                  {"playerRoot", refTo(kSoldier)},
                  {"hitBody", refTo(kSoldier)},
                  {"aimPoint", refTo(kSoldier + "/Chest")}});
    ridesOn(s);
    // First child: it takes the start point's angles.
    s.child(soldierCamera(guns));
    s.child(Obj("Chest").pos({0, 1.35f, 0}));
    s.child(Obj("Voice").comp("AudioSource", quiet()));
    return s.json();
}

// A player gun of the mounted rig or the third-person body: pooled rounds through the
// crosshair.
Object launcher(const std::string& name, const std::string& pool, float fireRate, int ammo,
                const std::string& at, const V3& pos) {
    Obj l(name);
    l.pos(pos);
    l.comp("AudioSource", quiet());
    l.comp("WeaponLauncher", Object{{"MissileOuter", Object::array({refTo(at + "/" + name)})},
                                    {"Missile", Object{{"template", "Pools/" + pool}}},
                                    {"bulletName", pool},
                                    {"FireRate", fireRate},
                                    {"Spread", 0.01f},
                                    {"ForceShoot", 300},
                                    {"Ammo", ammo},
                                    {"AmmoMax", ammo},
                                    {"ReloadTime", 1.5f},
                                    {"SoundGun", Object::array({soundRef("GunShot")})},
                                    {"canaim", true},
                                    {"aim", refTo(kHud + "/Status/Crosshair")}});
    return l.json();
}

// Every controller's camera is tagged "MainCamera": the registry shows only the current
// controller's rig, so `Camera::main` is always the current controller's camera (and the guns
// aim through the crosshair from it, along their barrels).
Object rigCamera(const std::string& name, const V3& at, int depth) {
    return Obj(name)
        .tag("MainCamera")
        .pos(at)
        .comp("Camera", Object{{"depth", depth}, {"fieldOfView", 60}, {"farClipPlane", 600}})
        .comp("CameraShake")
        .json();
}

Object mountedGun() {
    const std::string path = std::string(kRoot) + "/MountedGun";
    const std::string head = path + "/Swivel";
    Obj swivel("Swivel");
    swivel.pos({0, 1.4f, 0});
    // A swipe across the look pad turns the gun about 30 degrees per 300 pixels.
    swivel.comp("MouseLookingMachine",
                Object{{"machineId", 2}, {"bothAxis", true}, {"sensitivityX", 3}});
    // The rounds leave from the model's muzzle and the rockets from its pod's tubes.
    const V3 muzzle{0, 0, 1.4f}, pod{0.4f, 0, 1.2f};
    swivel.child(launcher("Rockets", "PlayerRocket_Pool", 1.0f, 1, head, pod));
    swivel.child(launcher("Gun", "PlayerTracer_Pool", 0.08f, 60, head, muzzle));
    Obj model("Model");
    for (const Obj& part : models::mountedMachineGun(muzzle, pod)) model.child(part);
    swivel.child(model);
    swivel.child(rigCamera("MountedCamera", {0, 0.45f, -0.9f}, 0));
    Obj m("MountedGun");
    m.tag("Player").layer(kPlayerLayer).active(false);
    m.comp("WeaponController",
           Object{{"WeaponLists", Object::array({refTo(head + "/Rockets"), refTo(head + "/Gun")})},
                  {"targetPoint", refTo(path + "/Swivel")}});
    m.comp("PlayerHealth", Object{{"selectedType", 1}});
    m.comp("BoxCollider", Object{{"center", vec({0, 1, 0})}, {"size", vec({1.2f, 2, 1.2f})}});
    ridesOn(m);
    m.child(swivel);
    // Rounds meant for the gunner strike here.
    m.child(Obj("HitBox")
                .tag("MachineGunPlayer")
                .layer(kPlayerLayer)
                .comp("BoxCollider",
                      Object{{"center", vec({0, 1.2f, 0})}, {"size", vec({1, 1.4f, 1})}}));
    return m.json();
}

// The body the third-person camera looks over; it stands with its controller, a soldier of the
// player's side with his rifle, or his machine gun after the HUD's gun button.
Object thirdPersonBody(const std::string& path, const std::string& controller,
                       const std::string& gun) {
    Obj b("ThirdPersonBody");
    b.active(false).layer(9);
    b.comp("CapsuleCollider",
           Object{{"center", vec({0, 0.9f, 0})}, {"radius", 0.35f}, {"height", 1.8f}});
    b.comp("Animator", Object{{"controller", "Animators/PlayerBody"}});
    b.comp(
        "PlayerAnimationHandler",
        Object{{"guns", Object::array({refTo(path + "/Rifle/Gun0"), refTo(path + "/Rifle/Gun1")})},
               {"animator", refTo(path)},
               {"cover", refTo(controller)},
               {"launcher", refTo(gun)}});
    b.comp("GernadeThrow", Object{{"Gernade", Object{{"template", "Weapons/ThrownGrenade"}}},
                                  {"origin", refTo(path + "/Hand")}});
    Obj rifle("Rifle");
    rifle.pos(models::soldierGunAt())
        .child(Obj("Gun0").child(models::soldierGun("1")))
        .child(Obj("Gun1").active(false).child(models::soldierGun("2")));
    for (Object part : {models::soldierBody(models::kOwnSide, "1").json(), rifle.json(),
                        models::blobShadow(0.9f, 0.9f).json()}) {
        models::setLayer(part, 9);  // the body's parts are drawn on the body's own layer
        b.child(part);
    }
    // Ahead of the controller's box, so the grenade leaves clear of it.
    b.child(Obj("Hand").pos({0.35f, 1.5f, 0.6f}));
    return b.json();
}

Object thirdPerson() {
    const std::string path = std::string(kRoot) + "/ThirdPersonController";
    // Look rides a stance that ducks by a metre: its standing place is the one the ducking
    // step's fixed target sits a metre under. Standing, the gun clears the 1.4 m cover blocks;
    // ducked, the view sinks behind them.
    const std::string look = path + "/Stance/Look";
    Obj lookObj("Look");
    lookObj.pos({0, 3.5f, 0});
    lookObj.comp("MouseLookingTPS", Object{{"Operate", true},
                                           {"root", refTo(path)},
                                           {"SpineBone", refTo(look)},
                                           {"sensitivityX", 3}});
    lookObj.child(launcher("Rockets", "PlayerRocket_Pool", 1.0f, 1, look, {0.3f, 0, 0.6f}));
    Object gun = launcher("Gun", "PlayerBullet_Pool", 0.12f, 40, look, {0.25f, -0.1f, 0.6f});
    // Each shot's flash lights the ground round the muzzle for a moment.
    for (auto& c : gun["components"]) {
        if (c["type"] != "WeaponLauncher") continue;
        c["fields"]["Muzzle"] = Object{{"template", "Weapons/ThirdPersonMuzzle"}};
        c["fields"]["MuzzleLifeTime"] = 0.1f;
    }
    lookObj.child(gun);
    lookObj.child(rigCamera("ThirdPersonCamera", {0.9f, 0.6f, -3.4f}, 0));
    Obj stance("Stance");
    stance.pos({0, -1.6f, 0}).child(lookObj);
    Obj c("ThirdPersonController");
    c.tag("Player").layer(kPlayerLayer).active(false);
    c.comp("WeaponController",
           Object{{"WeaponLists", Object::array({refTo(look + "/Rockets"), refTo(look + "/Gun")})},
                  {"targetPoint", refTo(look)}});
    c.comp("PlayerHealth", Object{{"selectedType", 0}});
    c.comp("BoxCollider", Object{{"center", vec({0, 1, 0})}, {"size", vec({0.8f, 2, 0.8f})}});
    c.comp(
        "CapsuleCollider",
        Object{{"center", vec({0, 1, 0})}, {"radius", 0.4f}, {"height", 2}, {"isTrigger", true}});
    ridesOn(c);
    // Placed, it walks its location's player path, then steps between the cover places by the
    // HUD's Left and Right and ducks by its Crouch.
    c.comp("PlayerMovementAnimationController", Object{{"playerType", 1}});
    Object places = Object::array();
    for (const std::string& p : coverPlacePaths()) places.push_back(refTo(p));
    c.comp("PlayerMovementController",
           Object{{"playerPositions", places}, {"fpsRoot", refTo(path + "/Stance")}, {"delay", 2}});
    c.child(stance);
    c.child(thirdPersonBody(path + "/ThirdPersonBody", path, look + "/Gun"));
    return c.json();
}

}  // namespace

std::vector<CatalogueGun> readCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Json store = Json::parse(in);
    std::vector<CatalogueGun> out;
    for (const Json& c : store.at("components")) {
        if (c.value("type", "") != "WeaponManagerStore") continue;
        for (const Json& m : c.at("fields").at("gunModels")) {
            CatalogueGun g;
            g.id = m.at("id").get<int>();
            g.name = m.at("name").get<std::string>();
            for (const Json& u : m.at("upgradeItems")) {
                const float v = u.at("values").at(0).get<float>();
                const std::string item = u.at("name").get<std::string>();
                if (item == "ClipSize") g.clipSize = int(v);
                if (item == "Damage") g.damage = v;
                if (item == "ReloadTime") g.reloadTime = v;
                if (item == "Zoom") g.zoom = v;
                if (item == "FireRate") g.fireRate = v;
                if (item == "TotalBullets") g.totalBullets = int(v);
            }
            out.push_back(g);
        }
    }
    if (out.empty()) throw std::runtime_error("no guns in " + file.string());
    return out;
}

Object playersObject(const std::vector<CatalogueGun>& guns) {
    const std::string root = kRoot;
    Obj players(kRoot);
    players.child(thirdPerson());
    players.child(soldierController(guns));
    players.child(mountedGun());
    // Rigs by id: the soldier's and the mounted gun's cameras ride with their controllers.
    players.comp(
        "AllGameControllers",
        Object{{"mainThirdPerson", refTo(root + "/ThirdPersonController/ThirdPersonBody")},
               {"allControllers", Object::array({refTo(root + "/ThirdPersonController"),
                                                 refTo(kSoldier), refTo(root + "/MountedGun")})},
               {"allControllersCameras",
                Object::array({refTo(root + "/ThirdPersonController/Stance/Look/ThirdPersonCamera"),
                               refTo(kCamera), refTo(root + "/MountedGun/Swivel/MountedCamera")})},
               {"currentcontrollerId", 1}});
    return players.json();
}

// The third-person body's states: standing with the rifle shouldered, ducked while the controller
// ducks, a kick at each shot, and the grenade thrown over the shoulder.
Object playerBodyAnimator() {
    auto when = [](const char* p, const char* mode = "if") {
        return Object::array({Object{{"parameter", p}, {"mode", mode}}});
    };
    auto clip = [](const char* name, const char* pose, float length, bool loop) {
        Object c{
            {"name", name}, {"length", length}, {"curves", models::ownSoldierCurves(pose, length)}};
        if (loop) c["wrapMode"] = "loop";
        return c;
    };
    auto back = Object::array({Object{{"to", "Idle"}, {"exitTime", 1}, {"duration", 0.1f}}});
    Object idle{{"name", "Idle"},
                {"clip", clip("aim", "aim", 2, true)},
                {"transitions",
                 Object::array(
                     {Object{{"to", "Throw"}, {"conditions", when("Gernade")}},
                      Object{{"to", "Duck"}, {"conditions", when("Duck")}},
                      // The kick shows at once, not blended away.
                      Object{{"to", "Fire"}, {"conditions", when("Fire")}, {"duration", 0.04f}}})}};
    Object duck{{"name", "Duck"},
                {"clip", clip("duck", "crouch", 1.5f, true)},
                {"transitions",
                 Object::array({Object{{"to", "Throw"}, {"conditions", when("Gernade")}},
                                Object{{"to", "Idle"}, {"conditions", when("Duck", "ifNot")}}})}};
    Object fire{
        {"name", "Fire"}, {"clip", clip("fire", "aimfire", 0.3f, false)}, {"transitions", back}};
    // The arm comes over as the HUD's half-second wait ends and the grenade leaves the hand.
    Object toss{
        {"name", "Throw"}, {"clip", clip("throw", "throw", 0.9f, false)}, {"transitions", back}};
    Object controller{
        {"name", "PlayerBody"},
        {"parameters", Object::array({Object{{"name", "Duck"}, {"type", "bool"}},
                                      Object{{"name", "Fire"}, {"type", "trigger"}},
                                      Object{{"name", "Gernade"}, {"type", "trigger"}}})},
        {"defaultState", "Idle"},
        {"states", Object::array({idle, duck, fire, toss})}};
    for (auto& state : controller["states"]) {
        for (auto& t : state["transitions"]) {
            if (!t.contains("duration")) t["duration"] = 0.2f;
        }
    }
    return controller;
}

Object cutSceneWalker() {
    Obj w("CutSceneWalker");
    w.comp("Animator", Object{{"controller", "Animators/CutSceneWalker"}});
    w.child(models::soldierBody(models::kOwnSide, "1"));
    w.child(Obj("Rifle").pos(models::soldierGunAt()).child(models::soldierGun("1")));
    w.child(models::blobShadow(0.9f, 0.9f));
    return w.json();
}

Object cutSceneWalkerAnimator() {
    const float stride = 0.9f;  // a pace that keeps up with his path at 1.6 m/s
    Object walk{{"name", "Walk"},
                {"clip", Object{{"name", "walk"},
                                {"length", stride},
                                {"wrapMode", "loop"},
                                {"curves", models::ownSoldierCurves("walk", stride)}}}};
    return Object{
        {"name", "CutSceneWalker"}, {"defaultState", "Walk"}, {"states", Object::array({walk})}};
}

std::vector<std::pair<std::string, Object>> weaponTemplates(const std::vector<CatalogueGun>& guns) {
    std::vector<std::pair<std::string, Object>> out;
    struct Mark {
        const char* kind;
        float r, g, b;
    };
    for (const Mark& m : {Mark{"Normal", 0.1f, 0.1f, 0.1f}, Mark{"Concrete", 0.45f, 0.45f, 0.42f},
                          Mark{"Wood", 0.4f, 0.28f, 0.15f}, Mark{"Blood", 0.5f, 0.05f, 0.05f},
                          Mark{"Water", 0.6f, 0.75f, 0.9f}, Mark{"Metal", 0.8f, 0.75f, 0.6f},
                          Mark{"Glass", 0.8f, 0.9f, 0.95f}, Mark{"Melee", 0.3f, 0.3f, 0.3f},
                          Mark{"NoDecal", 0.6f, 0.6f, 0.6f}}) {
        Obj o(std::string("Impact") + m.kind);
        o.tag("Particle");
        o.comp("ParticleSystem", Object{{"duration", 0.2f},
                                        {"loop", false},
                                        {"startLifetime", 0.3f},
                                        {"startSize", 0.08f},
                                        {"startSpeed", 2},
                                        {"emissionRate", 30},
                                        {"coneAngle", 35},
                                        {"startColor", color(m.r, m.g, m.b)}});
        o.comp("waitAndDestroy", Object{{"waitTime", 2}});
        out.push_back({std::string("Weapons/Impacts/") + m.kind, o.json()});
    }
    Obj shell("Shell");
    shell.tag("Particle").scale({0.02f, 0.02f, 0.05f});
    shell.comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", material(0.8f, 0.65f, 0.2f)}});
    shell.comp("BoxCollider");
    // The ejection's torque spins a body this small to thousands of turns a second, and the
    // first touch of the ground turns that spin into a round's speed: the case keeps the random
    // heading it starts with and only the push tosses it aside.
    shell.comp("Rigidbody", Object{{"mass", 0.5f}, {"angularDrag", 40}, {"constraints", 112}});
    shell.comp("AudioSource", quiet());
    const Object tinkles = Object::array({soundRef("GunEmpty"), soundRef("TypeWriterTick")});
    shell.comp("shell", Object{{"waitTime", 1.5f},
                               {"myAudioSource", refTo("Shell")},
                               {"shellsounds", tinkles},
                               {"desiredmask", 1}});
    out.push_back({"Weapons/Shell", shell.json()});
    // The third-person gun's flash: its clip's event at the shot turns the light on for a
    // moment through the gun's controller.
    const Object flame = color(1, 0.75f, 0.3f);
    Obj muzzle("ThirdPersonMuzzle");
    muzzle.tag("Particle");
    muzzle.comp("Light",
                Object{{"type", "Point"}, {"color", flame}, {"intensity", 3}, {"range", 8}});
    muzzle.comp(
        "Animation",
        Object{{"clips",
                Object::array({Object{
                    {"name", "shot"},
                    {"length", 0.1f},
                    {"events", Object::array({Object{{"time", 0}, {"function", "Attack"}}})}}})},
               {"playAutomatically", true}});
    muzzle.comp("TPV_WeaponController", Object{{"lightOnShot", refTo("ThirdPersonMuzzle")},
                                               {"bulletOrigin", refTo("ThirdPersonMuzzle")}});
    muzzle.child(Obj("Flame")
                     .scale({0.12f, 0.12f, 0.28f})
                     .comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                                  {"material", Object{{"color", flame},
                                                                      {"emission", flame},
                                                                      {"unlit", true}}}}));
    Object flash = muzzle.json();
    for (auto& c : flash["components"]) {
        if (c["type"] == "Light") c["enabled"] = false;  // on only while the shot flashes
    }
    out.push_back({"Weapons/ThirdPersonMuzzle", flash});
    for (auto& t : gunProjectileTemplates(guns)) out.push_back(std::move(t));
    return out;
}

}  // namespace gen
