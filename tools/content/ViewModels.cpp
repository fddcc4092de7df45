/*
 * Builds the JSON for the guns in the player's hands, the projectiles they spawn and the
 * air-strike zone. viewModel gives every gun the same rifle fields and child parts, then a builder
 * picked by gun id removes, replaces and adds to them before the pieces are joined and handed to
 * models::dressViewModel. Fields reach children by scene path and spawned objects by template
 * path, so a child's name or a template's path must agree in both places. Timing constants are
 * shared in the same way between the fire clip and the clip that follows it.
 * gunProjectileTemplates needs the whole catalogue, because some projectiles carry their gun's
 * damage.
 */
#include "ViewModels.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "Models.h"
#include "Sounds.h"

namespace gen {

namespace {

const std::string kSoldier = "Players/playerController";
// Has to stay below kSoldier: constants at this level are initialised in the order they are
// written, and this one is joined from the other at start-up.
const std::string kCamera = kSoldier + "/MainCamera";
// Each is used twice, for the clip the gun plays after a shot and for the time fireClipLength
// takes off the fire clip. A different length written straight into a builder would change the
// gun's rate of fire.
constexpr float kPumpClip = 0.35f, kBoltClip = 0.5f;
// Where the gun sits in the eye's frame: held low and just right of the crosshair, in the
// screen's clear middle between the joystick and the HUD's button columns; aimed, its sights
// under the look (models::viewAimAt, turned straight); running, lower; put away, out of sight
// below.
const V3 kHipAt{0.03f, -0.15f, 0.42f}, kRunAt{0.06f, -0.2f, 0.3f}, kRetractAt{0.04f, -0.6f, 0.3f};
// The grenade leaves the hand this long after the throw starts; the hand's clip outlasts it.
constexpr float kGrenadeRelease = 1, kGrenadeHandClip = 1.2f;

// The wrapMode key is written only for looping clips; a one-shot clip simply has no such key.
Object clip(const std::string& name, float length, bool loop = false) {
    Object c{{"name", name}, {"length", length}};
    if (loop) c["wrapMode"] = "loop";
    return c;
}

// Gun objects are switched on and off as wholes, so their audio sources must say outright that
// becoming active is no reason to play.
Object quiet() {
    return Object{{"playOnAwake", false}};
}

// The path carries no ".json" and has to equal the path a template is stored under, such as
// "Weapons/Slug" in gunProjectileTemplates.
Object tmpl(const std::string& path) {
    return Object{{"template", path}};
}

// The mesh is a unit cube, so the scale is the box's size in its parent's units, and the position
// is its centre, not a corner.
Object box(const std::string& name, const V3& at, const V3& size, const Object& mat) {
    return Obj(name)
        .pos(at)
        .scale(size)
        .layer(kViewModelLayer)
        .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", mat}})
        .json();
}

Object glow() {
    return Object{{"color", color(1, 0.8f, 0.3f)}, {"emission", color(1, 0.7f, 0.2f)}};
}

// A bright core turned on its corner with two see-through rays across it: it reads as a
// flash, not as a square pasted over the muzzle.
Obj flash(const std::string& name, const V3& at) {
    Obj f(name);
    // Starts inactive, and since the rays are children, switching this one object shows or hides
    // the whole flash.
    f.active(false).layer(kViewModelLayer).pos(at).rot({0, 0, 45}).scale({0.06f, 0.06f, 0.06f});
    f.comp("MeshRenderer", Object{{"mesh", "Quad"}, {"material", glow()}});
    Object ray{{"color", color(1, 0.85f, 0.4f, 0.6f)}, {"emission", color(1, 0.7f, 0.2f)}};
    // The rays' turns add to the parent's 45 degrees: 45 + 45 = 90 and 45 - 45 = 0, so one ray
    // stands upright and the other lies level while the core stays on its corner.
    for (float turn : {45.f, -45.f}) {
        Obj r("Ray");
        // Scale is multiplied by the parent's 0.06, so a ray is about 0.17 long and 0.015 thick.
        r.layer(kViewModelLayer).rot({0, 0, turn}).scale({2.8f, 0.25f, 1});
        r.comp("MeshRenderer", Object{{"mesh", "Quad"}, {"material", ray}});
        f.child(r);
    }
    return f;
}

// A burst lasts 0.3 s and its particles live 0.4 s, so the last one is gone 0.7 s after the start.
// At a rate of 20 that makes about 6 particles; at 0 the system gives off nothing by itself.
Object puff(float emission, const Object& colour) {
    return Object{{"duration", 0.3f},         {"loop", false},       {"playOnAwake", false},
                  {"startLifetime", 0.4f},    {"startSize", 0.05f},  {"startSpeed", 0.4f},
                  {"emissionRate", emission}, {"startColor", colour}};
}

Obj smoke(const std::string& name, const V3& at) {
    Obj s(name);
    s.layer(kViewModelLayer).pos(at);
    // With a rate of 0, playing this system is not enough to show smoke; particles have to be
    // emitted explicitly.
    s.comp("ParticleSystem", puff(0, color(0.7f, 0.7f, 0.7f, 0.5f)));
    return s;
}

// A hidden child whose default clip lasts the throw or the strike.
Object attachment(const std::string& name, const std::string& clipName, float length,
                  const std::string& gunPath, bool grenade) {
    Obj o(name);
    o.active(false).layer(kViewModelLayer);
    // The component below is told its own object's path, so the source it plays through is the one
    // added here and not the gun's.
    o.comp("Animation", Object{{"clips", Object::array({clip(clipName, length)})},
                               {"playAutomatically", false}});
    const std::string at = gunPath + "/" + name;
    if (grenade) {
        o.comp("AudioSource", quiet());
        // The hand's clip has to be longer than ejectdelay: with 1.2 s against 1 s, the arm still
        // has 0.2 s of movement left when the grenade goes.
        o.comp("throwgrenade", Object{{"projectile", tmpl("Weapons/Grenade")},
                                      {"ejectdelay", kGrenadeRelease},
                                      {"throwSound", soundRef("GunReady")},
                                      {"myAudioSource", refTo(at)},
                                      {"player", refTo(kSoldier)}});
    } else {
        o.comp("AudioSource", quiet());
        // The strike is described twice, as the Animation's clip and in attackAnims. Both use the
        // same length, and the caller has to pass "strike" as clipName for the names to agree.
        o.comp("meleeWeapon", Object{{"attackAnims", Object::array({clip("strike", length)})},
                                     {"attackSound", soundRef("GunEmpty")},
                                     {"myAudioSource", refTo(at)},
                                     {"rayfirer", refTo(kCamera)}});
    }
    return o.json();
}

// What a view model is made of while it is being built.
struct Model {
    // Held by reference, so the catalogue entry must outlive the model; viewModel keeps the model
    // only for the length of its call.
    const CatalogueGun& gun;
    std::string path;
    std::string type;
    Object fields;
    // Only gathers children. viewModel copies those into the finished object, so a component added
    // here by a builder would be lost; those belong in extra.
    Obj object;
    std::vector<std::pair<std::string, Object>> extra;  // more components

    // The object has no name until viewModel replaces it, and that must happen before any part is
    // added.
    Model(const CatalogueGun& g, std::string p) : gun(g), path(std::move(p)), object("") {}
    Object ref(const std::string& child) const { return refTo(path + "/" + child); }
    // Removes the field but not the child it pointed at. Names that rifleFields never sets, such
    // as "force", may be listed, so shared lists like the one in noRays fit every gun.
    void drop(std::initializer_list<const char*> names) {
        for (const char* n : names) fields.erase(n);
    }
    void keepOnly(std::initializer_list<const char*> names) {
        // Starting from an explicit empty object leaves {} rather than null when nothing is kept.
        // The contains test stops a missing name from turning up in the result as a null field.
        Object kept = Object::object();
        for (const char* n : names) {
            if (fields.contains(n)) kept[n] = fields[n];
        }
        fields = kept;
    }
};

// Goes by the catalogue's magazine and not by the gun's kind, so anything listed without a clip
// counts, even if its builder gives it rounds later.
bool melee(const CatalogueGun& g) {
    return g.clipSize <= 0;
}

// Rounds a second at the catalogue's first fire-rate level, for the guns whose clips set their
// pace (the others fire once a clip, burn or swing). Upgrades speed the fire clip up from here.
float roundsPerSecond(int gunId) {
    // Keyed by the same ids as kinds(). A gun missing here gets 0, which fireClipLength reads as
    // having no set pace.
    static const std::map<int, float> rates = {{0, 2},  {1, 10},    {2, 1.2f},  {3, 2},
                                               {4, 15}, {5, 5},     {6, 1.25f}, {7, 1.5f},
                                               {9, 2},  {10, 1.5f}, {11, 4},    {21, 4}};
    auto it = rates.find(gunId);
    return it == rates.end() ? 0 : it->second;
}

// Seconds of the fire clip at speed 1. Clips played at the fire speed are that much shorter on
// screen; the pump guns and the bolt rifle add their second clip to each shot.
float fireClipLength(const CatalogueGun& g, float pump, float bolt) {
    const float rate = roundsPerSecond(g.id);
    // Also keeps the division below from ever seeing a zero rate.
    if (rate <= 0) return 0.55f;
    // Half a 60 fps frame short: a clip ends inside the frame its last shot is due in, so the
    // frame grid never pushes a shot to the next frame.
    const float interval = 1 / rate - 1.0f / 120;
    // The second clip fills the rest of the interval. For gun 2, 1 / 1.2 - 1 / 120 = 0.825 s, less
    // the 0.35 s pump leaves a 0.475 s fire clip. A rate above roughly 2.8 would leave nothing or
    // a negative length.
    if (g.id == 2 || g.id == 7) return interval - pump;
    // Only half the bolt clip is counted: 0.8 - 0.008 = 0.792 s, less 0.25 s gives about 0.542 s.
    if (g.id == 6) return interval - 0.5f * bolt;
    // Multiplying by the speed the clip is played at cancels out on screen. Gun 1 at 10 rounds a
    // second has an interval of 0.0917 s, which is 5.5 frames at 60 fps; with a fireRate of 1.5
    // the clip is 0.1375 s long and still takes 0.0917 s to play.
    return g.fireRate * interval;
}

// The reference rifle's fields with the gun's catalogue numbers.
Object rifleFields(const CatalogueGun& g, const std::string& path) {
    // A gun without a magazine gets a clip of 1, already loaded, and no spare rounds, so the clip
    // size is never written as 0.
    const bool m = melee(g);
    const int clip0 = m ? 1 : g.clipSize;
    const float reload = g.reloadTime > 0 ? g.reloadTime : 0.6f;
    // Every refTo below this gun's path names a child that rifleParts adds, so the two functions
    // must change together. The range depends on the word "Sniper", with that capital, being in
    // the catalogue name.
    return Object{{"damage", g.damage},
                  {"range", g.name.find("Sniper") != std::string::npos ? 300 : 100},
                  {"ammo", m ? 0 : g.totalBullets},
                  {"currentammo", clip0},
                  {"clipSize", clip0},
                  {"aimFOV", g.zoom},
                  {"fireAnimSpeed", g.fireRate},
                  // Tight enough to hit a soldier across a zone from the hip.
                  {"spreadNormal", 0.01f},
                  {"spreadAim", 0.004f},
                  {"inaccuracy", 0.01f},
                  {"normalposition", vec(kHipAt)},
                  {"aimposition", vec(models::viewAimAt(g.id))},
                  {"aimrotation", vec({0, -models::kHeldYaw, 0})},
                  {"retractPos", vec(kRetractAt)},
                  {"runposition", vec(kRunAt)},
                  {"myAudioSource", refTo(path)},
                  {"fireAudioSource", refTo(path + "/FireAudio")},
                  {"emptySound", soundRef("GunEmpty")},
                  {"fireSound", gunShotRef(g.id)},
                  {"readySound", soundRef("GunReady")},
                  {"reloadSound", soundRef("GunReload")},
                  {"fireAnim", clip("fire", fireClipLength(g, kPumpClip, kBoltClip))},
                  {"reloadAnim", clip("reload", reload)},
                  {"readyAnim", clip("ready", 0.3f)},
                  {"hideAnim", clip("hide", 0.3f)},
                  {"shell", tmpl("Weapons/Shell")},
                  {"shellPos", refTo(path + "/ShellPos")},
                  {"shellejectdelay", 0.1f},
                  {"muzzle", refTo(path + "/Muzzle")},
                  {"muzzlesmoke", refTo(path + "/Smoke")},
                  {"clipShell", refTo(path + "/Clip")},
                  {"weaponcamera", refTo(kCamera + "/WeaponCamera")},
                  {"grenadethrower", refTo(path + "/Grenade")},
                  {"meleeweapon", refTo(path + "/Melee")},
                  {"rayfirer", refTo(kCamera)},
                  {"player", refTo(kSoldier)}};
}

// The rifle's body, muzzle, smoke, case port and the two hand-offs.
void rifleParts(Model& m) {
    // Every gun gets these parts, even those whose builder drops the fields that point at them.
    // The names are the ones rifleFields refers to, and sniperModel also counts on "Model" and
    // "Grip".
    const Object metal = material(0.15f, 0.15f, 0.17f);
    m.object.child(Obj("FireAudio").comp("AudioSource", quiet()));
    m.object.child(box("Model", {0, 0, 0.1f}, {0.08f, 0.12f, 0.55f}, metal));
    m.object.child(box("Grip", {0, -0.1f, 0.05f}, {0.05f, 0.14f, 0.08f}, metal));
    // An empty object that only marks a place; it has no mesh of its own.
    m.object.child(Obj("Clip").layer(kViewModelLayer).pos({0, -0.12f, 0.15f}));
    m.object.child(flash("Muzzle", {0, 0, 0.42f}));
    m.object.child(smoke("Smoke", {0, 0, 0.45f}));
    m.object.child(Obj("ShellPos").pos({0.05f, 0.03f, 0.1f}));
    m.object.child(attachment("Grenade", "throwAnim", kGrenadeHandClip, m.path, true));
    m.object.child(attachment("Melee", "strike", 0.5f, m.path, false));
}

Object shown(const std::string& name, const V3& at) {
    return Obj(name)
        .layer(kViewModelLayer)
        .pos(at)
        .scale({0.02f, 0.02f, 0.04f})
        .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", material(0.8f, 0.65f, 0.2f)}})
        .json();
}

// Rounds drawn on the gun (belt links, cylinder chambers), named Bullet1..n.
void rounds(Model& m, int n) {
    // Counts from 1 because the fields are numbered that way. The child is "Bullet1" but the field
    // is "bullet1", so the two differ in case. Eight rounds sit at z 0.02 to 0.16.
    for (int i = 1; i <= n; ++i) {
        const std::string name = "Bullet" + std::to_string(i);
        m.object.child(shown(name, {0.05f, -0.05f, 0.02f * float(i)}));
        m.fields["bullet" + std::to_string(i)] = m.ref(name);
    }
}

// Guns that shoot a template from the muzzle, not rays.
void noRays(Model& m) {
    // Several of these names are not in the rifle's set at all, and dropping them changes nothing.
    m.drop({"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force", "projectilecount",
            "zoomSliderVal"});
}
void noCases(Model& m) {
    m.drop({"shell", "shellPos", "shellejectdelay", "clipShell"});
}
// Needs a path that gunProjectileTemplates provides. The spawn point at z 0.6 lies ahead of the
// muzzle at 0.42, so a round starts clear of the gun's body.
void shoots(Model& m, const std::string& projectile) {
    m.fields["projectile"] = tmpl(projectile);
    m.fields["projectilePos"] = m.ref("ProjectilePos");
    m.object.child(Obj("ProjectilePos").pos({0, 0, 0.6f}));
}

void machinegunModel(Model& m) {
    m.drop({"clipShell"});
    // The second reload takes 60 percent of the catalogue's time, so a 3 s reload gives a clip of
    // 1.8 s.
    m.fields["reload2Anim"] = clip("reload2", m.gun.reloadTime * 0.6f);
    m.fields["reload2Sound"] = soundRef("GunReload");
    rounds(m, 8);
}

void minigunModel(Model& m) {
    m.drop({"clipShell"});
    m.object.child(box("Barrels", {0, 0, 0.35f}, {0.1f, 0.1f, 0.5f}, material(0.1f, 0.1f, 0.1f)));
    // A source of its own lets the motor's sound loop while shots play through FireAudio.
    m.object.child(
        Obj("Servo").comp("AudioSource", Object{{"playOnAwake", false}, {"loop", true}}));
    m.fields["barrels"] = m.ref("Barrels");
    m.fields["barrelrotatedirection"] = vec({0, 0, 1});
    m.fields["servoAudioSource"] = m.ref("Servo");
    m.fields["servosound"] = soundRef("Footsteps");
}

void akimboModel(Model& m) {
    // These single-gun fields give way to numbered pairs made in the loop; the rifle's own
    // children of those names stay in the tree.
    m.drop({"clipShell", "fireAudioSource", "fireAnim", "shellPos", "muzzle", "muzzlesmoke"});
    // The left pistol close enough beside the right one to stay clear of the joystick.
    constexpr float kLeftX = -0.19f;
    for (int side : {1, 2}) {
        const std::string s = std::to_string(side);
        // Side 1 is the left pistol. Side 2 sits at x 0, where the rifle's shared body already
        // stands, so only the left one needs a box of its own, added after the loop.
        const float x = side == 1 ? kLeftX : 0;
        m.object.child(Obj("FireAudio" + s).comp("AudioSource", quiet()));
        m.object.child(flash("Muzzle" + s, {x, 0, 0.42f}));
        m.object.child(smoke("Smoke" + s, {x, 0, 0.45f}));
        m.object.child(Obj("ShellPos" + s).pos({x + 0.05f, 0.03f, 0.1f}));
        m.fields["fireAudioSource" + s] = m.ref("FireAudio" + s);
        // The zeros stand for no pump and no bolt, which this gun does not have. Both hands get
        // the same length: at 5 rounds a second, 0.1917 s times the fireRate.
        m.fields["fireAnim" + s] = clip("fire" + s, fireClipLength(m.gun, 0, 0));
        m.fields["muzzle" + s] = m.ref("Muzzle" + s);
        m.fields["muzzlesmoke" + s] = m.ref("Smoke" + s);
        m.fields["shellPos" + s] = m.ref("ShellPos" + s);
    }
    m.object.child(
        box("LeftModel", {kLeftX, 0, 0.1f}, {0.06f, 0.1f, 0.3f}, material(0.15f, 0.15f, 0.17f)));
}

void revolverModel(Model& m) {
    m.drop({"clipShell"});
    m.fields["toreloadAnim"] = clip("open", 0.5f);
    m.fields["reloadlastAnim"] = clip("close", 0.4f);
    // One clip for each chamber, so this count must match the rounds drawn below. Opening, six
    // loads and closing add up to 0.5 + 6 * 0.25 + 0.4 = 2.4 s.
    for (int b = 1; b <= 6; ++b)
        m.fields["reloadB" + std::to_string(b) + "Anim"] = clip("load" + std::to_string(b), 0.25f);
    m.fields["toreloadSound"] = soundRef("GunReload");
    m.fields["reloadonceSound"] = soundRef("GunEmpty");
    m.fields["reloadlastSound"] = soundRef("GunReady");
    rounds(m, 6);
}

void shotgunModel(Model& m) {
    m.drop({"clipShell"});
    // Has no mesh here and starts hidden; the handshell field needs it as a direct child of the
    // gun.
    m.object.child(Obj("HandShell").active(false).layer(kViewModelLayer));
    m.fields["handshell"] = m.ref("HandShell");
    m.fields["projectilecount"] = 6;
    m.fields["toreloadAnim"] = clip("open", 0.4f);
    m.fields["reloadonceAnim"] = clip("loadShell", 0.45f);
    m.fields["reloadlastAnim"] = clip("close", 0.4f);
    // Together with the 0.475 s fire clip this fills the 0.825 s between shots, which is why it
    // uses kPumpClip and not a number of its own.
    m.fields["pumpAnim"] = clip("pump", kPumpClip);
    m.fields["pumpSound"] = soundRef("GunReload");
    m.fields["reloadonceSound"] = soundRef("GunEmpty");
    m.fields["reloadlastSound"] = soundRef("GunReady");
}

void blasterModel(Model& m) {
    // The same bargain as the shotgun's: a fire clip of about 0.308 s plus this 0.35 s makes up
    // the 0.658 s between shots.
    m.fields["pumpAnim"] = clip("pump", kPumpClip);
    m.fields["pumpSound"] = soundRef("GunReload");
}

void sniperModel(Model& m) {
    // fireClipLength has already made room for half of this clip, so its length has to stay
    // kBoltClip.
    m.fields["ejectshellAnim"] = clip("bolt", kBoltClip);
    // The model's own parts go while the scope is up.
    m.extra.push_back({"SniperZoomController",
                       Object{{"objects", Object::array({m.ref("Model"), m.ref("Grip")})}}});
}

void thumperModel(Model& m) {
    // One muzzle becomes a left and a right one, so the single fields go and the loop below builds
    // a flash and smoke for each barrel.
    m.drop({"muzzle", "muzzlesmoke", "clipShell", "zoomSliderVal"});
    m.fields["reload2Anim"] = clip("reloadOne", m.gun.reloadTime * 0.6f);
    m.fields["reload2Sound"] = soundRef("GunReload");
    // Cases fly before the first load, at half the reload.
    m.fields["shellejectdelay"] = 0.1f;
    for (const char* side : {"Left", "Right"}) {
        // Copied into a string so that the test against "Left" compares letters; two plain char
        // pointers would compare addresses.
        const std::string s = side;
        const float x = s == "Left" ? -0.04f : 0.04f;
        m.object.child(flash("Muzzle" + s, {x, 0, 0.42f}));
        m.object.child(smoke("Smoke" + s, {x, 0, 0.45f}));
    }
    m.fields["muzzleLeft"] = m.ref("MuzzleLeft");
    m.fields["muzzleRight"] = m.ref("MuzzleRight");
    // These two field names end in lower case, unlike muzzleLeft and muzzleRight, while the
    // children they point at keep the capital.
    m.fields["muzzlesmokeleft"] = m.ref("SmokeLeft");
    m.fields["muzzlesmokeright"] = m.ref("SmokeRight");
}

void sluggerModel(Model& m) {
    // The shell fields stay, so unlike the pulser, the RPG and the bows this gun still throws out
    // cases.
    noRays(m);
    shoots(m, "Weapons/Slug");
}

void pulserModel(Model& m) {
    noRays(m);
    noCases(m);
    m.drop({"muzzlesmoke"});
    shoots(m, "Weapons/PulseShot");
}

void rpgModel(Model& m) {
    noRays(m);
    noCases(m);
    shoots(m, "Weapons/Rocket");
    m.object.child(Obj("TubeRocket")
                       .layer(kViewModelLayer)
                       .pos({0, 0, 0.45f})
                       .comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                                    {"material", material(0.4f, 0.45f, 0.3f)}}));
    // This is the rocket seen in the tube, a child of the gun. The one that flies is a separate
    // object made from the "Weapons/Rocket" template.
    m.fields["rocket"] = m.ref("TubeRocket");
}

// One builder for two weapons: with draw set it makes the bow, without it the crossbow. They
// differ in projectile, in how the nocked arrow lies and in the aiming clips.
void bowModel(Model& m, bool draw) {
    noRays(m);
    noCases(m);
    m.drop({"muzzle", "muzzlesmoke"});
    shoots(m, draw ? "Weapons/Arrow" : "Weapons/Bolt");
    if (draw) {
        // The arrow from the nock in the drawing hand to its head ahead of the riser.
        const V3 n = models::viewBowNock(), h = models::viewBowHead();
        const V3 d{h.x - n.x, h.y - n.y, h.z - n.z};
        // Used as a divisor below, so the nock and the head must not be the same point.
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        Object arrow = box("Nocked", {(n.x + h.x) / 2, (n.y + h.y) / 2, (n.z + h.z) / 2},
                           {0.01f, 0.01f, len}, material(0.5f, 0.35f, 0.2f));
        // The box is long along z, so it is tipped about x and then turned about y to lie along d.
        // For d = (0, 0.3, 0.4) the length is 0.5 and the tip is -asin(0.6), about -36.9 degrees;
        // the minus sign raises the head. It is set on the JSON because box takes no rotation.
        arrow["rotation"] = vec({-std::asin(d.y / len) * 180 / 3.14159265f,
                                 std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        m.object.child(arrow);
    } else {
        // Centred at z 0.3 and 0.6 long, so the bolt runs from the gun's origin to the point where
        // the projectile appears.
        m.object.child(
            box("Nocked", {0, 0.02f, 0.3f}, {0.01f, 0.01f, 0.6f}, material(0.5f, 0.35f, 0.2f)));
    }
    // Both branches call the child "Nocked", so one reference serves either weapon.
    m.fields["arrow"] = m.ref("Nocked");
    if (draw) {
        m.fields["aimSound"] = soundRef("GunReady");
        m.fields["aimAnim"] = clip("draw", 0.3f);
        m.fields["unaimAnim"] = clip("relax", 0.25f);
    }
}

void flamethrowerModel(Model& m) {
    // Listing what stays is shorter here than listing what goes: the ray, spread, case, muzzle and
    // smoke fields all leave together.
    m.keepOnly({"damage",     "range",         "ammo",           "currentammo",     "clipSize",
                "aimFOV",     "fireAnimSpeed", "normalposition", "aimposition",     "aimrotation",
                "retractPos", "runposition",   "myAudioSource",  "fireAudioSource", "emptySound",
                "fireSound",  "readySound",    "reloadSound",    "fireAnim",        "reloadAnim",
                "readyAnim",  "hideAnim",      "weaponcamera",   "grenadethrower",  "meleeweapon",
                "player"});
    // Gun 15 has no entry in the rates, so the rifle's clip was only the 0.55 s fallback; the burn
    // loops instead.
    m.fields["fireAnim"] = clip("burn", 0.5f, true);
    Obj flames("Flames");
    flames.pos({0, 0, 0.5f});
    Obj jet("Jet");
    // Put on layer 0 and so kept off the view model's layer, unlike the gun's visible parts.
    jet.layer(0);
    // The system loops, but with a rate of 0 it throws nothing until the rate is raised. At speed
    // 9 for 0.5 s a flame reaches about 4.5 units.
    jet.comp("ParticleSystem",
             Object{{"duration", 1},
                    {"loop", true},
                    {"startLifetime", 0.5f},
                    {"startSize", 0.3f},
                    {"startSpeed", 9},
                    {"emissionRate", 0},
                    {"coneAngle", 8},
                    {"startColor", color(1, 0.5f, 0.1f)},
                    // Burns what it reaches, never the soldier or his gun.
                    {"collision", true},
                    {"collisionMask", ~((1 << kPlayerLayer) | (1 << kViewModelLayer))}});
    jet.comp("flamedamage");
    flames.child(jet);
    m.object.child(flames);
    m.object.child(Obj("Lamp").active(false).comp(
        "Light", Object{{"type", "Point"}, {"color", color(1, 0.6f, 0.2f)}, {"range", 6}}));
    m.fields["flames"] = m.ref("Flames");
    m.fields["flamelight"] = m.ref("Lamp");
}

// The fields every weapon outside the common base keeps as its own.
void standalone(Model& m) {
    // Neither damage, rayfirer nor any clip survives this, so a builder has to call it first and
    // add its own fields afterwards.
    m.keepOnly({"normalposition", "retractPos", "runposition", "myAudioSource", "fireAudioSource",
                "readySound", "weaponcamera", "grenadethrower", "player"});
}

void chainsawModel(Model& m) {
    standalone(m);
    Obj zone("Blade");
    // With a collider 1.2 long centred at z 0.8, the cutting zone runs from 0.2 to 1.4 ahead of
    // the gun.
    zone.layer(kViewModelLayer).pos({0, 0, 0.8f});
    zone.comp("BoxCollider", Object{{"isTrigger", true}, {"size", vec({0.3f, 0.3f, 1.2f})}});
    // Kinematic, so the blade follows the gun and is not pushed about or pulled down by physics.
    zone.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
    zone.comp("AudioSource", quiet());
    // The damage goes on the blade's own component; the chainsaw's fields carry none.
    zone.comp("triggerdamage", Object{{"damage", m.gun.damage},
                                      {"impactsound", soundRef("EnemyHurt")},
                                      {"myAudioSource", m.ref("Blade")}});
    zone.comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", material(0.6f, 0.6f, 0.62f)}});
    m.object.child(zone);
    m.fields["bladecollider"] = m.ref("Blade");
    m.fields["blade"] = m.ref("Blade");
    m.fields["fireSound"] = gunShotRef(m.gun.id);
    m.fields["fireAnim"] = clip("cut", 0.5f, true);
    m.fields["idleAnim"] = clip("idle", 1, true);
    m.fields["readyAnim"] = clip("ready", 0.3f);
    m.fields["hideAnim"] = clip("hide", 0.3f);
}

void swing(Model& m) {
    // Comes first, since it would wipe out the rayfirer and damage set below.
    standalone(m);
    m.fields["rayfirer"] = refTo(kCamera);
    m.fields["fireSounds"] = Object::array({soundRef("GunEmpty"), soundRef("EnemyHurt")});
    m.fields["damage"] = m.gun.damage;
}

void knifeModel(Model& m) {
    swing(m);
    m.fields["fireAnimsA"] = Object::array({clip("slashA", 0.45f), clip("stabA", 0.5f)});
    m.fields["fireAnimsB"] = Object::array({clip("slashB", 0.45f)});
    // Each side yields three fields, for A hideA, readytoA and switchA. Only the ready clip's
    // name, "readyA", differs from its field.
    for (const char* side : {"A", "B"}) {
        const std::string s = side;
        m.fields["hide" + s] = clip("hide" + s, 0.3f);
        m.fields["readyto" + s] = clip("ready" + s, 0.3f);
        m.fields["switch" + s] = clip("switch" + s, 0.3f);
    }
}

void batModel(Model& m) {
    swing(m);
    m.fields["fireAnimsA"] = Object::array({clip("swingA", 0.6f), clip("swingB", 0.65f)});
    m.fields["readyAnim"] = clip("ready", 0.3f);
    m.fields["hideAnim"] = clip("hide", 0.3f);
}

void flashlightModel(Model& m) {
    swing(m);
    m.fields["fireAnims"] = Object::array({clip("bash", 0.55f)});
    m.fields["idleAnim"] = clip("idle", 1, true);
    m.fields["readyAnim"] = clip("ready", 0.3f);
    m.fields["hideAnim"] = clip("hide", 0.3f);
    m.object.child(Obj("Beam").comp(
        "Light", Object{{"type", "Spot"}, {"color", color(1, 1, 0.9f)}, {"range", 25}}));
}

void molotovModel(Model& m) {
    // Has to run before the assignments below, or it would strip those whose names are not in the
    // list, such as projectile and throwforce.
    m.keepOnly({"normalposition", "retractPos", "runposition", "myAudioSource", "fireAudioSource",
                "fireSound", "emptySound", "readySound", "reloadAnim", "fireAnim", "readyAnim",
                "hideAnim", "ammo", "currentammo", "clipSize", "weaponcamera", "grenadethrower",
                "meleeweapon", "player"});
    m.fields["fireAnim"] = clip("throw", 0.7f);
    m.fields["reloadAnim"] = clip("light", 0.8f);
    m.fields["emptyAnim"] = clip("empty", 0.3f);
    m.fields["idleAnim"] = clip("idle", 1, true);
    m.fields["projectile"] = tmpl("Weapons/FireBottle");
    m.fields["throwforce"] = 400;
    // The bottle's own numbers (the catalogue gives it none): one in the hand, five behind it.
    m.fields["ammo"] = 5;
    m.fields["currentammo"] = 1;
    m.fields["clipSize"] = 1;
    m.object.child(
        box("HandBottle", {0, 0, 0.1f}, {0.08f, 0.2f, 0.08f}, material(0.3f, 0.5f, 0.3f)));
    // Both must be direct children of the gun, because the references below look for them right
    // under its path. The wick at y 0.12 sits just above the bottle, whose top is at 0.1.
    Obj lighter("Lighter"), wick("Wick");
    lighter.active(false)
        .pos({-0.1f, 0, 0.1f})
        .comp("ParticleSystem", puff(20, color(1, 0.6f, 0.2f)));
    wick.active(false).pos({0, 0.12f, 0.1f}).comp("ParticleSystem", puff(20, color(1, 0.5f, 0.1f)));
    m.object.child(lighter).child(wick);
    m.fields["handmolotov"] = m.ref("HandBottle");
    m.fields["lighterparticles"] = m.ref("Lighter");
    m.fields["bottleparticles"] = m.ref("Wick");
}

void remoterModel(Model& m) {
    // aimFOV stays but aimposition does not, so viewModel gives this one no weaponaimFOV.
    m.keepOnly({"damage",         "range",       "ammo",          "currentammo",
                "clipSize",       "aimFOV",      "fireAnimSpeed", "normalposition",
                "retractPos",     "runposition", "myAudioSource", "fireAudioSource",
                "emptySound",     "fireSound",   "readySound",    "reloadSound",
                "fireAnim",       "readyAnim",   "hideAnim",      "weaponcamera",
                "grenadethrower", "meleeweapon", "player"});
    m.fields["placeSound"] = soundRef("GunReload");
    m.fields["placeAnim"] = clip("place", 0.6f);
    m.fields["fireAnim"] = clip("press", 0.4f);
    // Every layer's bit is set except the two named. If they were layers 8 and 9, the bits 256 +
    // 512 = 768 would be cleared and an int would hold -769, so a negative number here is normal.
    m.fields["mask"] = ~((1 << kPlayerLayer) | (1 << kViewModelLayer));
    m.fields["bombprefab"] = tmpl("Weapons/RemoteBomb");
    m.object.child(
        box("HandBomb", {0, 0, 0.1f}, {0.15f, 0.08f, 0.1f}, material(0.3f, 0.3f, 0.25f)));
    m.object.child(Obj("BombPosition").pos({0, 0, 0.6f}));
    m.fields["handbomb"] = m.ref("HandBomb");
    m.fields["bombposition"] = m.ref("BombPosition");
}

void shieldModel(Model& m) {
    // Dropping aimposition also keeps viewModel from adding weaponaimFOV: this weapon guards where
    // others aim.
    m.drop({"aimFOV", "aimposition", "aimrotation", "zoomSliderVal"});
    m.fields["guardAnim"] = clip("guard", 0.3f);
    m.fields["unguardAnim"] = clip("unguard", 0.3f);
    m.fields["recoilCamera"] = refTo(kCamera);
    m.fields["cameracontroller"] = refTo(kCamera);
    // Its numbers are its own: a sidearm behind the shield.
    m.fields["damage"] = 20;
    // Both keys are already there from rifleFields, so the chained assignment only overwrites them
    // and inserts nothing.
    m.fields["clipSize"] = m.fields["currentammo"] = 12;
    m.fields["ammo"] = 60;
    m.object.child(
        box("Plate", {-0.3f, 0, 0.3f}, {0.5f, 0.7f, 0.04f}, material(0.3f, 0.32f, 0.35f)));
}

// Pairs the component's type name with the function that turns the shared rifle into that gun. The
// builder changes the Model in place and returns nothing.
struct Kind {
    const char* type;
    std::function<void(Model&)> build;
};

// Built on the first call and shared after that. The keys are catalogue ids that also appear in
// roundsPerSecond, fireClipLength and gunProjectileTemplates, so renumbering a gun means changing
// all four.
const std::map<int, Kind>& kinds() {
    static const std::map<int, Kind> table = {
        {0, {"genericShooter", [](Model&) {}}},
        {1, {"machinegun", machinegunModel}},
        {2, {"shotgun", shotgunModel}},
        {3, {"revolver", revolverModel}},
        {4, {"minigun", minigunModel}},
        {5, {"akimboShooter", akimboModel}},
        {6, {"sniper", sniperModel}},
        {7, {"blaster", blasterModel}},
        {8, {"remoter", remoterModel}},
        {9, {"Thumper", thumperModel}},
        {10, {"slugger", sluggerModel}},
        {11, {"pulser", pulserModel}},
        {12, {"RPG", rpgModel}},
        {13, {"bow", [](Model& m) { bowModel(m, true); }}},
        {14, {"crossbow", [](Model& m) { bowModel(m, false); }}},
        {15, {"flamethrower", flamethrowerModel}},
        {16, {"chainsaw", chainsawModel}},
        {17, {"knife", knifeModel}},
        {18, {"baseballbat", batModel}},
        {19, {"flashlight", flashlightModel}},
        {20, {"molotov", molotovModel}},
        {21, {"shield", shieldModel}},
    };
    return table;
}

}  // namespace

// Answers from the table alone, without building a model. The fallback must stay the same as the
// one in viewModel, or the two would disagree about an unknown gun.
std::string weaponClassFor(int gunId) {
    auto it = kinds().find(gunId);
    return it == kinds().end() ? "genericShooter" : it->second.type;
}

// The steps depend on their order: fields, then parts, then the builder that edits both, then the
// camera fields, and last the joining and dressing. An id without a table entry comes out as a
// plain genericShooter, just as gun 0 does with its empty builder.
Object viewModel(const CatalogueGun& g) {
    const std::string name = "Gun" + std::to_string(g.id);
    // Every reference inside the gun starts from this path, so it has to match where the object
    // ends up in the scene.
    Model m(g, kCamera + "/Weapons/" + name);
    m.object = Obj(name);
    m.object.active(false).layer(kViewModelLayer).pos(kHipAt);
    m.fields = rifleFields(g, m.path);
    rifleParts(m);
    auto it = kinds().find(g.id);
    m.type = it == kinds().end() ? "genericShooter" : it->second.type;
    if (it != kinds().end()) it->second.build(m);
    // Set after the builder has run, because a keepOnly would have removed it.
    m.fields["weaponnormalFOV"] = kViewModelFov;
    // Only guns that still have a place to aim from get a field of view for aiming; knives, the
    // molotov, the remoter and the shield do not.
    if (m.fields.contains("aimposition")) m.fields["weaponaimFOV"] = kViewModelAimFov;
    Obj out(name);
    out.active(false).layer(kViewModelLayer).pos(kHipAt);
    out.comp("Animation", Object{{"playAutomatically", false}});
    out.comp("AudioSource", quiet());
    // The fields are final by now. The builder's extra components follow, so the weapon itself
    // comes before them in the component list.
    out.comp(m.type, m.fields);
    for (auto& [type, fields] : m.extra) out.comp(type, fields);
    Object json = out.json();
    // Moves over only the gathered children; the components were all put on out.
    json["children"] = m.object.json().value("children", Object::array());
    // Comes last because it works on the finished JSON, children included.
    models::dressViewModel(g.id, kViewModelLayer, json);
    return json;
}

std::vector<std::pair<std::string, Object>> gunProjectileTemplates(
    const std::vector<CatalogueGun>& guns) {
    std::vector<std::pair<std::string, Object>> out;
    // Throws when an id is missing, so the catalogue must hold guns 10, 11, 13 and 14 or no
    // templates are returned at all. With a repeated id the first entry counts.
    auto damageOf = [&](int id) {
        for (const CatalogueGun& g : guns) {
            if (g.id == id) return g.damage;
        }
        throw std::runtime_error("no gun " + std::to_string(id) + " in the catalogue");
    };
    Obj blast("Explosion");
    blast.tag("Particle");
    // 80 a second for 0.4 s is about 32 particles, and the last fades at 1 s, well before the
    // object is destroyed at 2 s.
    blast.comp("ParticleSystem", Object{{"duration", 0.4f},
                                        {"loop", false},
                                        {"startLifetime", 0.6f},
                                        {"startSize", 0.8f},
                                        {"startSpeed", 6},
                                        {"emissionRate", 80},
                                        {"coneAngle", 80},
                                        {"startColor", color(1, 0.55f, 0.15f)}});
    blast.comp("AudioSource", Object{{"clip", soundRef("Blast")}, {"playOnAwake", true}});
    blast.comp("waitAndDestroy", Object{{"waitTime", 2}});
    out.push_back({"Weapons/Explosion", blast.json()});
    // The tags that a shot's damage component is given as its targets, shared by the slug and the
    // pulse.
    const Object targets = Object::array({"Enemy", "Player", "ExplosiveObstacles"});
    // A round that flies on its own and hurts on its first contact with its own damage: the
    // pooled bullets' component, not pooled (the instantiated one's gun kinds would take another
    // gun's catalogue damage).
    auto shot = [&](const std::string& name, float speed, float size, int bulletType, float damage,
                    const Object& colour) {
        Obj o(name);
        o.tag("PlayerBullet").scale({size, size, size});
        o.comp("MeshRenderer",
               Object{{"mesh", "Sphere"},
                      {"material", Object{{"color", colour}, {"emission", colour}}}});
        o.comp("SphereCollider");
        o.comp("Rigidbody", Object{{"mass", 0.05f}, {"useGravity", false}});
        // Speed and SpeedMax are equal, so the round keeps one pace: 25 units a second for 4 s
        // carries it 100 units, the same as the range of the guns that are not sniper rifles.
        o.comp("MoverBullet", Object{{"Speed", speed}, {"SpeedMax", speed}, {"Lifetime", 4}});
        o.comp("Damage_Tps", Object{{"TargetTag", targets},
                                    {"Damage", damage},
                                    {"DamageForVxCharacter", damage},
                                    {"bulletType", bulletType},
                                    {"HitedActive", true},
                                    {"isPooling", false},
                                    {"Effect", tmpl("Weapons/Impacts/Normal")}});
        return o.json();
    };
    out.push_back(
        {"Weapons/Slug", shot("Slug", 25, 0.08f, 6, damageOf(10), color(0.8f, 0.75f, 0.6f))});
    out.push_back(
        {"Weapons/PulseShot", shot("PulseShot", 25, 0.15f, 1, damageOf(11), color(0.3f, 0.7f, 1))});
    Obj rocketShot("Rocket");
    rocketShot.tag("PlayerBullet").scale({0.15f, 0.15f, 0.4f});
    rocketShot.comp("MeshRenderer",
                    Object{{"mesh", "Capsule"}, {"material", material(0.4f, 0.45f, 0.3f)}});
    // Direction 2 lays the capsule along z. With the object's scale, the radius becomes 0.5 * 0.15
    // = 0.075 and the length 1 * 0.4 = 0.4.
    rocketShot.comp("CapsuleCollider", Object{{"radius", 0.5f}, {"height", 1}, {"direction", 2}});
    rocketShot.comp("Rigidbody", Object{{"mass", 1}, {"useGravity", false}});
    rocketShot.comp("rocket", Object{{"speed", 20}, {"explosion", tmpl("Weapons/Explosion")}});
    out.push_back({"Weapons/Rocket", rocketShot.json()});
    // The bow's arrow and the crossbow's bolt: one shape, each its gun's damage.
    auto arrowShot = [&](float damage) {
        Obj o("Arrow");
        o.tag("PlayerBullet");
        // The collider sits on the unscaled root, so its size is in real units. It is as long as
        // the shaft but wider, 0.05 against 0.02, and the shaft is a scaled child so that its
        // thinness does not shrink the box.
        o.comp("BoxCollider", Object{{"size", vec({0.05f, 0.05f, 0.8f})}});
        o.comp("Rigidbody", Object{{"mass", 0.1f}, {"useGravity", false}});
        o.comp("arrow", Object{{"damage", damage}, {"cam", nullptr}});
        o.child(Obj("Shaft")
                    .scale({0.02f, 0.02f, 0.8f})
                    .comp("MeshRenderer",
                          Object{{"mesh", "Cube"}, {"material", material(0.5f, 0.35f, 0.2f)}}));
        return o.json();
    };
    out.push_back({"Weapons/Arrow", arrowShot(damageOf(13))});
    out.push_back({"Weapons/Bolt", arrowShot(damageOf(14))});
    Obj shards("BrokenBottle");
    shards.tag("Particle");
    // About 12 shards, 60 a second for 0.2 s, and the last is gone at 0.8 s, before the object
    // goes at 1.5 s.
    shards.comp("ParticleSystem", Object{{"duration", 0.2f},
                                         {"loop", false},
                                         {"startLifetime", 0.6f},
                                         {"startSize", 0.05f},
                                         {"startSpeed", 3},
                                         {"emissionRate", 60},
                                         {"coneAngle", 70},
                                         {"gravityModifier", 1},
                                         {"startColor", color(0.4f, 0.6f, 0.4f)}});
    shards.comp("waitAndDestroy", Object{{"waitTime", 1.5f}});
    out.push_back({"Weapons/BrokenBottle", shards.json()});
    Obj bottle("FireBottle");
    bottle.tag("PlayerBullet").scale({0.1f, 0.2f, 0.1f});
    bottle.comp("MeshRenderer",
                Object{{"mesh", "Capsule"}, {"material", material(0.3f, 0.5f, 0.3f)}});
    // Scaled, this is 0.05 in radius and 0.4 tall, the full size of the capsule mesh it wraps.
    bottle.comp("CapsuleCollider", Object{{"radius", 0.5f}, {"height", 2}});
    // Gravity is not switched off here, as it is for the rocket and the arrows, so the bottle
    // falls in an arc.
    bottle.comp("Rigidbody", Object{{"mass", 0.5f}});
    bottle.comp("molotovcocktail", Object{{"explosion", tmpl("Weapons/Explosion")},
                                          {"brokenmodel", tmpl("Weapons/BrokenBottle")}});
    out.push_back({"Weapons/FireBottle", bottle.json()});
    Obj grenade("Grenade");
    grenade.tag("PlayerBullet").scale({0.15f, 0.15f, 0.15f});
    grenade.comp("MeshRenderer",
                 Object{{"mesh", "Sphere"}, {"material", material(0.25f, 0.3f, 0.2f)}});
    grenade.comp("SphereCollider");
    grenade.comp("Rigidbody", Object{{"mass", 0.4f}});
    // Its fuse and blast: 2 s, 6 m, 200 per enemy collider inside.
    grenade.comp(
        "grenade",
        Object{{"explosion", tmpl("Weapons/Explosion")}, {"waitTime", 2}, {"explodeRadius", 6}});
    out.push_back({"Weapons/Grenade", grenade.json()});
    Obj bomb("RemoteBomb");
    bomb.tag("PlayerBullet").scale({0.3f, 0.15f, 0.2f});
    bomb.comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", material(0.3f, 0.3f, 0.25f)}});
    bomb.comp("BoxCollider");
    // Falls where the hand left it unless it was stuck to something (which takes the body away).
    bomb.comp("Rigidbody", Object{{"mass", 0.5f}});
    bomb.comp("remotebomb", Object{{"explosion", tmpl("Weapons/Explosion")}});
    out.push_back({"Weapons/RemoteBomb", bomb.json()});
    return out;
}

Object airStrikeObject() {
    // Over the whole stage for 5 s after a strike: 40 a second to every enemy collider inside
    // (a soldier's body and head take 400 in all, a vehicle's body and hit zone 400); it
    // spares the soldier himself.
    Obj zone("AirStrikeZone");
    // Inactive until a strike. Centred at height 20 and 80 tall, it reaches from -20 to 60, and
    // 600 units each way from the middle.
    zone.active(false).pos({0, 20, 0});
    zone.comp("BoxCollider", Object{{"isTrigger", true}, {"size", vec({1200, 80, 1200})}});
    zone.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
    zone.comp("triggerdamage", Object{{"damage", 40}, {"setOn", true}, {"sparesPlayer", true}});
    Obj bridge("WeaponAmmoManager");
    // The path is made of the two names given here, so renaming either the bridge or the zone
    // breaks the reference. The bridge itself stays active while its zone is off.
    bridge.comp("WeaponAmmoManagerCS", Object{{"poison", refTo("WeaponAmmoManager/AirStrikeZone")},
                                              {"strikeEffect", tmpl("Weapons/AirStrikeBlast")}});
    bridge.child(zone);
    return bridge.json();
}

}  // namespace gen
