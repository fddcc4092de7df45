/*
 * Builds the descriptions of the props in a zone as nested Object data: each builder fills an Obj
 * with a transform, a tag, components and children, then turns it into an Object. `addZoneProps`
 * places them by adding fixed offsets to the zone's origin and appends the results to
 * `env.extras`, while the tower and the shed also add plain boxes to `env.pieces`. Behaviour is
 * named by component type strings and their fields, so nothing is simulated here. Props point to
 * what they leave behind by template path, and `propTemplates` supplies those paths, so the
 * strings on both sides must stay equal.
 */
#include "Props.h"

#include <cmath>

#include "Models.h"
#include "Sounds.h"

namespace gen {

namespace {

Object renderer(const char* mesh, const Object& mat) {
    return Object{{"mesh", mesh}, {"material", mat}};
}

// Pieces that fly apart and are gone after a while. A blast's wreck is thrown by its own
// push and bang; the other pieces knock as they land.
Obj debris(const std::string& name, const Object& mat, float size, int pieces, bool blast = false,
           bool knocks = false) {
    // The root has no mesh: it carries the sound and the lifetime, while the pieces carry the
    // meshes, colliders and bodies. Both branches below set a `waitTime` of 6, so a change to how
    // long debris stays has to be made in each.
    Obj root(name);
    root.comp("AudioSource", Object{{"playOnAwake", false}});
    Object sounds = Object::array({soundRef("Splinter1"), soundRef("Splinter2")});
    if (blast) {
        root.comp("explosionForce",
                  Object{{"radius", 4},
                         {"power", 250},
                         {"waitTime", 6},
                         {"explodeSounds", Object::array({soundRef("Blast"), soundRef("Splinter1"),
                                                          soundRef("Splinter2")})}});
    } else {
        root.comp("playrandomsound", Object{{"Sounds", sounds}});
        root.comp("waitAndDestroy", Object{{"waitTime", 6}});
    }
    // With no pieces the loop is skipped, so the division by `pieces` below never meets a zero.
    for (int i = 0; i < pieces; ++i) {
        // Spreads the pieces evenly round a full turn in radians: four pieces stand at 0, 1.57,
        // 3.14 and 4.71. The conversion to float comes before the division, since an integer
        // division would give 0 for every piece.
        const float a = float(i) / float(pieces) * 6.283f;
        Obj p(name + "_Piece" + std::to_string(i + 1));
        // Heights repeat in threes, 0.3, 0.45 and 0.6, so neighbours on the ring start at
        // different levels. Each piece is a flat slab: a `size` of 0.5 gives 0.5 by 0.15 by 0.4.
        p.pos({0.3f * std::cos(a), 0.3f + 0.15f * float(i % 3), 0.3f * std::sin(a)})
            .rot({float(20 * i), float(45 * i), 0})
            .scale({size, size * 0.3f, size * 0.8f})
            .tag("Particle");
        p.comp("MeshRenderer", renderer("Cube", mat));
        p.comp("BoxCollider");
        p.comp("Rigidbody", Object{{"mass", 0.5f}});
        // The source and the impact sounds go on each piece and not on the root, because it is the
        // pieces that have the bodies and colliders that strike things.
        if (knocks) {
            p.comp("AudioSource", Object{{"playOnAwake", false}});
            p.comp("ImpactAudio", Object{{"impactSounds", sounds}});
        }
        root.child(p);
    }
    return root;
}

// `at` is the point on the ground. The box of height 2 is scaled by 0.6 to 1.2 m, so lifting the
// centre by 0.6 puts its foot exactly at `at`; the lift and the y scale have to change together.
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
    // This component keeps its own hit points and radius, apart from the `health` and
    // `ExplosionRadius` above, so tuning one leaves the other as it was.
    b.comp("explosive", Object{{"hitpoints", 60},
                               {"spawnobject", "Props/BarrelWreck"},
                               {"explosion", "Weapons/Explosion"},
                               {"radius", 6},
                               {"power", 300}});
    // The extra parts become children of a scaled root, so their offsets and sizes are in the
    // barrel's scaled space and not in metres.
    for (const Obj& part : models::barrelParts()) b.child(part);
    return b.json();
}

// The cube is 1.2 m on a side and lifted by half of that, so it rests on `at`. As with the barrel,
// its parts hang under a scaled root.
Object woodenCrate(const std::string& name, const V3& at) {
    Obj c(name);
    c.pos(at + V3{0, 0.6f, 0}).scale({1.2f, 1.2f, 1.2f}).tag("wood");
    c.comp("MeshRenderer", renderer("Cube", material(0.6f, 0.43f, 0.22f)));
    c.comp("BoxCollider");
    c.comp("crate", Object{{"hitpoints", 40},
                           {"spawnobject", "Props/CrateDebris"},
                           {"radius", 3},
                           {"power", 150}});
    for (const Obj& part : models::crateParts()) c.child(part);
    return c.json();
}

// The enemy's field radio: a plain target that clatters under each hit and, its hit points gone,
// bursts into parts thrown about.
Object fieldRadio(const std::string& name, const V3& at) {
    Obj r(name);
    // The root is left unscaled so that the case, dial and aerial can be given in metres. The box
    // below repeats the scale of the case, so the two must be kept equal; the aerial rises from
    // the case's top, 0.25 above the centre, and stays outside the box.
    r.pos(at + V3{0, 0.25f, 0}).tag("metal");
    r.comp("BoxCollider", Object{{"size", vec({0.6f, 0.5f, 0.35f})}});
    // Here the template path is wrapped in an object under "template", unlike the bare path
    // strings that the barrel and crate pass as `spawnobject`.
    r.comp("DamageManager",
           Object{{"HP", 60},
                  {"HitSound", Object::array({soundRef("Splinter1"), soundRef("Splinter2")})},
                  {"Effect", Object{{"template", "Props/RadioWreck"}}}});
    r.child(Obj(name + "_Case")
                .scale({0.6f, 0.5f, 0.35f})
                .comp("MeshRenderer", renderer("Cube", material(0.28f, 0.32f, 0.2f))));
    r.child(Obj(name + "_Dial")
                .pos({-0.12f, 0.08f, 0.18f})
                .scale({0.18f, 0.12f, 0.02f})
                .comp("MeshRenderer", renderer("Cube", material(0.1f, 0.1f, 0.1f))));
    r.child(Obj(name + "_Aerial")
                .pos({0.22f, 0.75f, 0})
                .scale({0.02f, 0.5f, 0.02f})
                .comp("MeshRenderer", renderer("Cylinder", material(0.15f, 0.15f, 0.15f))));
    return r.json();
}

// What is left of the radio: its bang and its parts flung out, gone after 3 s.
Object radioWreck() {
    // The radio breaks up in two steps: its `Effect` names this template, which in turn names
    // "Props/RadioPart" as the piece to throw. Both paths must be among those `propTemplates`
    // returns.
    Obj w("RadioWreck");
    w.comp("ExplosionObject", Object{{"Force", vec({120, 260, 120})},
                                     {"Prefab", "Props/RadioPart"},
                                     {"Num", 6},
                                     {"Scale", 1},
                                     {"LifeTimeObject", 3},
                                     {"Sounds", Object::array({soundRef("Splinter2")})}});
    return w.json();
}

// Collider and body sit on an unscaled root and the mesh on a child, with the same three sizes
// written in both places.
Object radioPart() {
    Obj p("RadioPart");
    p.tag("Particle");
    p.comp("BoxCollider", Object{{"size", vec({0.18f, 0.08f, 0.14f})}});
    p.comp("Rigidbody", Object{{"mass", 0.3f}});
    p.child(Obj("Piece")
                .scale({0.18f, 0.08f, 0.14f})
                .comp("MeshRenderer", renderer("Cube", material(0.28f, 0.32f, 0.2f))));
    return p.json();
}

// A lamp post whose lamp breaks under flames.
Object breakableLamp(const std::string& name, const V3& foot) {
    Obj lamp(name);
    lamp.pos(foot).tag("metal");
    // The pole is 5 m tall, 2 times 2.5, and centred at 2.5, so it runs from the foot to 5.0,
    // where the underside of the lamp head begins.
    lamp.child(Obj(name + "_Pole")
                   .pos({0, 2.5f, 0})
                   .scale({0.2f, 2.5f, 0.2f})
                   .tag("metal")
                   .comp("MeshRenderer", renderer("Cylinder", material(0.2f, 0.2f, 0.22f)))
                   .comp("BoxCollider", Object{{"size", vec({1, 2, 1})}}));
    // The head is an object of its own, with its own collider and hit points, so a break concerns
    // it and not the pole. The light is its child and goes wherever the head goes.
    Obj head(name + "_Lamp");
    head.pos({0, 5.2f, 0}).scale({0.6f, 0.4f, 0.6f}).tag("glass");
    head.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                     {"material", Object{{"color", color(1, 0.95f, 0.7f)},
                                                         {"emission", color(1, 0.9f, 0.6f)}}}});
    head.comp("SphereCollider");
    head.comp("breakablelight", Object{{"hitpoints", 30}, {"brokenobject", "Props/BrokenLamp"}});
    head.child(Obj(name + "_Light")
                   .comp("Light", Object{{"type", "Point"},
                                         {"color", color(1, 0.9f, 0.7f)},
                                         {"intensity", 1.4f},
                                         {"range", 12}}));
    lamp.child(head);
    // The 5.2 is the height of the head's centre set above; raising the lamp means changing both.
    // The fittings hang on the post and not on the head.
    for (const Obj& part : models::lampFitting(5.2f)) lamp.child(part);
    return lamp.json();
}

// A floating marker with a trigger: walking into it collects it.
Obj pickupBase(const std::string& name, const V3& at, const Object& mat) {
    Obj p(name);
    // The trigger is 1.8 m high and centred 0.9 above `at`, so it reaches from the ground to 1.8.
    // The result is returned as an Obj, not yet converted, so that each kind of pickup can add its
    // own component before calling `json()`.
    p.pos(at + V3{0, 0.9f, 0});
    p.comp("BoxCollider", Object{{"size", vec({1.4f, 1.8f, 1.4f})}, {"isTrigger", true}});
    p.child(Obj(name + "_Marker")
                .scale({0.6f, 0.35f, 0.6f})
                .comp("MeshRenderer", renderer("Cube", mat)));
    return p;
}

// `unlock` decides two things at once: the `shouldUnlockFromStore` field and the marker's colour,
// gold for a gun to unlock and green for plain ammunition.
Object weaponPickup(const std::string& name, const V3& at, int gunId, const std::string& gun,
                    bool unlock, int ammos, int clip) {
    Obj p =
        pickupBase(name, at, unlock ? material(0.95f, 0.75f, 0.1f) : material(0.3f, 0.6f, 0.3f));
    p.comp("AddWeaponWithAmmo", Object{{"gunId", gunId},
                                       {"ammos", ammos},
                                       {"clipSize", clip},
                                       {"shouldUnlockFromStore", unlock},
                                       {"gunName", gun}});
    return p.json();
}

// Stays where it is: every walk into it is another handful of rounds for the gun in hand.
Object ammoBox(const std::string& name, const V3& at) {
    Obj p = pickupBase(name, at, material(0.3f, 0.36f, 0.2f));
    p.comp("PickUpHandler", Object{{"pickUpSound", soundRef("GunReload")}});
    return p.json();
}

Object pistolClip(const std::string& name, const V3& at) {
    Obj p = pickupBase(name, at, material(0.12f, 0.12f, 0.13f));
    // Number 0 is also the `gunId` that `addZoneProps` passes with the name "Pistol"; the two
    // pickups have to agree on it.
    p.comp("TriggerClip", Object{{"weaponNumber", 0}, {"ammo", 12}});
    return p.json();
}

// The component gets no fields, so how many grenades it gives is not set here. The supply shed
// uses this builder too.
Object grenadePickup(const std::string& name, const V3& at) {
    Obj p = pickupBase(name, at, material(0.25f, 0.35f, 0.2f));
    p.comp("grenadepickup");
    return p.json();
}

// A burning pit: flames, a crackle, and a zone that hurts whoever stands in it.
Object firePit(const std::string& name, const V3& at) {
    Obj pit(name);
    pit.pos(at);
    for (const Obj& part : models::firePitParts()) pit.child(part);
    Obj flames(name + "_Flames");
    // The flames are named and placed as a direct child of the pit because the zone below finds
    // them by path.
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
    // The references are paths from the pit's root, such as "FirePit/FirePit_Flames", so the names
    // of the pit, its flames and its zone must change together. Both particle fields point to the
    // same flames, and the sound source is the one on the zone itself.
    zone.comp("triggerdamage", Object{{"damage", 20},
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
            // The suffix is the number of pieces already in the environment, which grows with each
            // push, so the four posts get different names: with 10 pieces present they are Post10
            // to Post13. The numbers shift when earlier pieces are added, so don't refer to a post
            // by name.
            env.pieces.push_back({name + "_Post" + std::to_string(env.pieces.size()),
                                  foot + V3{x, 2.5f, z},
                                  {0.3f, 5, 0.3f},
                                  wood,
                                  "wood"});
        }
    }
    // The posts end at 5.0 and the deck, 0.2 thick and centred at 5.1, lies on them with its top
    // at 5.2.
    env.pieces.push_back({name + "_Deck", foot + V3{0, 5.1f, 0}, {3.4f, 0.2f, 3.4f}, wood, "wood"});
    // Upright beside the deck's edge, turned to face the tower so the climber does; its zone
    // reaches above the deck, so the stick held forward at the top steps him onto it.
    Obj ladder(name + "_Ladder");
    ladder.pos(foot + V3{0, 3.2f, -2.2f}).rot({0, 180, 0});
    // Centred at 3.2 and 6.4 high, the zone runs from the ground to 1.2 m above the deck's top. In
    // z it ends at -1.8, just short of the deck's edge at -1.7.
    ladder.comp("BoxCollider", Object{{"size", vec({1.2f, 6.4f, 0.8f})}, {"isTrigger", true}});
    ladder.comp("Ladder", Object{{"ladderTop", refTo(name + "_Ladder/Top")},
                                 {"ladderBottom", refTo(name + "_Ladder/Bottom")}});
    // These names are the last part of the paths given to the `Ladder` component. Bottom lies at
    // ground level and Top at 5.8, above the deck.
    ladder.child(Obj("Top").pos({0, 2.6f, 0})).child(Obj("Bottom").pos({0, -3.2f, 0}));
    for (int rung = 0; rung < 11; ++rung) {
        // The rungs stand from 0.3 to 5.3 m above the foot, half a metre apart. The ladder is
        // turned by 180 degrees, so a local z of -0.35 puts them on the side towards the tower, at
        // -1.85 from its middle.
        ladder.child(Obj("Rung" + std::to_string(rung + 1))
                         .pos({0, -2.9f + 0.5f * float(rung), -0.35f})
                         .scale({1, 0.06f, 0.06f})
                         .comp("MeshRenderer", renderer("Cube", wood)));
    }
    for (const Obj& rail : models::ladderRails(5.6f)) ladder.child(rail);
    // A piece holds just a name, centre, size, material and tag, so the ladder, with its
    // components and children, goes to `extras` as a whole object.
    env.extras.push_back(ladder.json());
}

constexpr int kKnifeGun = 17;

// A supply shed whose sliding door the Action button opens and shuts while the player stands
// at it; inside lie grenades and a knife.
void supplyShed(Environment& env, const std::string& name, const V3& at) {
    const Object wall = material(0.42f, 0.47f, 0.4f);
    // `c` is the centre of a box relative to the shed's middle at ground level. Walls 2.6 high are
    // therefore centred at 1.3, and the roof, 0.2 thick, at 2.7 so that it lies on top of them.
    auto piece = [&](const std::string& part, const V3& c, const V3& size) {
        env.pieces.push_back({name + "_" + part, at + c, size, wall, "metal"});
    };
    piece("Back", {-1.6f, 1.3f, 0}, {0.2f, 2.6f, 3.4f});
    piece("North", {0, 1.3f, 1.6f}, {3.4f, 2.6f, 0.2f});
    piece("South", {0, 1.3f, -1.6f}, {3.4f, 2.6f, 0.2f});
    piece("Roof", {0, 2.7f, 0}, {3.6f, 0.2f, 3.6f});
    // The front, facing +x, keeps a doorway of 1.4 m between its jambs.
    piece("JambNorth", {1.6f, 1.3f, 1.15f}, {0.2f, 2.6f, 1.1f});
    piece("JambSouth", {1.6f, 1.3f, -1.15f}, {0.2f, 2.6f, 1.1f});
    const std::string door = name + "_Door";
    Obj d(door);
    // The jambs' outer face is at 1.7 and the panel, 0.1 thick, is centred at 1.8, which leaves 5
    // cm for it to slide past them.
    d.pos(at + V3{1.8f, 0, 0});
    // The trigger sits on the door's root, which stays put while the panel moves. It reaches from
    // 1.1 m behind the panel to 1.9 m in front, so it covers a player inside the shed as well as
    // one outside.
    d.comp("BoxCollider", Object{{"center", vec({0.4f, 1.2f, 0})},
                                 {"size", vec({3, 2.4f, 2.4f})},
                                 {"isTrigger", true}});
    d.comp("AudioSource", Object{{"playOnAwake", false}});
    // Two separate sources are wired in: the looping one on the panel and the one on the root that
    // does not loop. Both objects need their AudioSource for these references to lead anywhere.
    d.comp("door1", Object{{"door", refTo(door + "/Panel")},
                           {"myAudioSource", refTo(door + "/Panel")},
                           {"myAudioSource2", refTo(door)},
                           {"moveSound", soundRef("DoorSlide")},
                           {"actionsound", soundRef("DoorLatch")},
                           {"speed", 1.5f},
                           {"moveposition", vec({0, 0, 1.3f})}});
    // The panel slides along the front, past the north jamb.
    Obj panel("Panel");
    panel.pos({0, 1.2f, 0}).tag("metal");
    // The panel spans z from -0.7 to 0.7; moved by 1.3 it spans 0.6 to 2.0, which starts right at
    // the north jamb's inner edge and leaves the opening clear. A wider panel needs a longer
    // `moveposition`.
    panel.comp("BoxCollider", Object{{"size", vec({0.1f, 2.4f, 1.4f})}});
    panel.comp("AudioSource", Object{{"playOnAwake", false}, {"loop", true}});
    panel.child(Obj("Face")
                    .scale({0.1f, 2.4f, 1.4f})
                    .comp("MeshRenderer",
                          Object{{"mesh", "Cube"}, {"material", material(0.55f, 0.32f, 0.15f)}}));
    // What is added to the panel slides with it; the frame parts below go to the door's root and
    // stay in place.
    for (const Obj& part : models::doorPanelParts()) panel.child(part);
    d.child(panel);
    for (const Obj& part : models::doorFrame()) d.child(part);
    env.extras.push_back(d.json());
    // Pickup triggers are 1.4 m wide. At z -0.8 and 0.8 the grenades' one covers -1.5 to -0.1 and
    // the knife's 0.1 to 1.5, so they fit between the side walls without overlapping, and each is
    // collected separately.
    env.extras.push_back(grenadePickup(name + "_Grenades", at + V3{-0.5f, 0, -0.8f}));
    // A knife on the shelf: walking over it puts the knife among his weapons for the stage.
    Obj knife = pickupBase(name + "_Knife", at + V3{-0.5f, 0, 0.8f}, material(0.7f, 0.72f, 0.75f));
    knife.comp("TriggerWeapon", Object{{"weaponNumber", kKnifeGun}});
    env.extras.push_back(knife.json());
    // A camera on the roof's corner keeps its eye on the door as it slides.
    Obj eye(name + "_Camera");
    eye.pos(at + V3{1.7f, 2.9f, -1.7f}).tag("metal");
    // The target is the panel and not the door's root, since the root does not move.
    eye.comp("smoothLookAt", Object{{"target", refTo(door + "/Panel")}, {"damping", 3}});
    eye.child(Obj("Housing")
                  .scale({0.25f, 0.25f, 0.5f})
                  .comp("MeshRenderer",
                        Object{{"mesh", "Cube"}, {"material", material(0.85f, 0.85f, 0.82f)}}));
    eye.child(Obj("Lens")
                  .pos({0, 0, 0.27f})
                  .scale({0.12f, 0.12f, 0.05f})
                  .comp("MeshRenderer",
                        Object{{"mesh", "Cylinder"}, {"material", material(0.1f, 0.1f, 0.12f)}}));
    env.extras.push_back(eye.json());
}

// A zone that puts a line on the HUD's message bar as the player walks in.
Object messageZone(const std::string& name, const V3& at, const V3& size, const std::string& msg) {
    Obj z(name);
    // The lift is fixed at 1 m, whatever `size` is, so a zone stands on the ground only when it is
    // 2 m high.
    z.pos(at + V3{0, 1, 0});
    z.comp("BoxCollider", Object{{"size", vec(size)}, {"isTrigger", true}});
    // Kinematic and without gravity, so the body neither falls nor gets pushed away from its
    // place.
    z.comp("Rigidbody", Object{{"isKinematic", true}, {"useGravity", false}});
    z.comp("PopUpPoints", Object{{"msg", msg}});
    return z.json();
}

}  // namespace

// Call this once per environment: the names are fixed, and the door, camera and fire pit find
// their parts by paths that begin with such names, so a second set would make them ambiguous.
// Offsets are given at ground height, and each builder adds its own lift.
void addZoneProps(Environment& env, const Zone& zone, const PropSet& props) {
    const V3 o = zone.origin;
    env.extras.push_back(explosiveBarrel("ExplosiveBarrel1", o + V3{9, 0, 24}));
    env.extras.push_back(explosiveBarrel("ExplosiveBarrel2", o + V3{-8.5f, 0, 34}));
    env.extras.push_back(woodenCrate("Crate1", o + V3{-8.5f, 0, 13.5f}));
    env.extras.push_back(woodenCrate("Crate2", o + V3{16, 0, 12}));
    env.extras.push_back(breakableLamp("BreakableLamp1", o + V3{-7, 0, 3}));
    // Against the shed, off every line of fire.
    env.extras.push_back(fieldRadio("FieldRadio", o + V3{-13, 0, 6.4f}));
    // Unlocks the gun but brings no rounds with it; the pickup on the next line is the reverse, 24
    // pistol rounds in clips of 12 and no unlock.
    env.extras.push_back(weaponPickup("WeaponPickup", o + V3{-3, 0, 4}, props.unlockGun,
                                      props.unlockName, true, 0, 0));
    env.extras.push_back(weaponPickup("AmmoPickup", o + V3{3, 0, 4}, 0, "Pistol", false, 24, 12));
    env.extras.push_back(grenadePickup("GrenadePickup", o + V3{6, 0, 1}));
    if (props.firePit) env.extras.push_back(firePit("FirePit", o + V3{-6, 0, -3}));
    if (props.ladder) watchTower(env, "WatchTower", o + V3{7, 0, -4});
    // The field radio's place depends on this one: the shed's roof ends at z 5.8 and the radio
    // begins at about 6.2, so moving the shed means moving the radio and the message zone too.
    supplyShed(env, "SupplyShed", o + V3{-13, 0, 4});
    // Off the lines of fire: a trigger stops rays like a wall does.
    env.extras.push_back(messageZone("MessageZone1", o + V3{-10, 0, 4}, {2, 2, 3},
                                     "Supply shed: tap Action to open its door"));
    // To the right of the start, out of the lines of fire.
    env.extras.push_back(ammoBox("AmmoBox", o + V3{10, 0, 2}));
    env.extras.push_back(pistolClip("PistolClip", o + V3{11, 0, -2}));
}

// The first string of each pair is what the props above pass as `spawnobject`, `brokenobject`,
// `template` or `Prefab`. The crate's debris takes the crate's own colour and knocks on landing,
// the barrel's wreck is the one with a blast, and the lamp's has neither.
std::vector<std::pair<std::string, Object>> propTemplates() {
    return {
        {"Props/CrateDebris",
         debris("CrateDebris", material(0.6f, 0.43f, 0.22f), 0.5f, 6, false, true).json()},
        {"Props/BarrelWreck",
         debris("BarrelWreck", material(0.3f, 0.08f, 0.05f), 0.45f, 4, true).json()},
        {"Props/BrokenLamp", debris("BrokenLamp", material(0.85f, 0.85f, 0.8f), 0.15f, 5).json()},
        {"Props/RadioWreck", radioWreck()},
        {"Props/RadioPart", radioPart()}};
}

}  // namespace gen
