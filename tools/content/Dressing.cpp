/*
 * Builds the fixed set pieces of a scene: lights, a pool of water, a turning radar dish, a camera
 * and the navigation settings. Each function puts together a small tree of Obj nodes and returns
 * it as JSON, sharing no state with the others, so they can be called in any order. Movement and
 * flicker are not computed here; they come from components attached with their settings. In the
 * larger pieces the root carries position but no scale, so child offsets read as metres from the
 * foot.
 */
#include "Dressing.h"

#include "Models.h"

namespace gen {

// A directional light shines the same from anywhere, so only the angles are set and no position is
// needed.
Object sun(const V3& angles, const Object& color, float intensity) {
    return Obj("Sun")
        .rot(angles)
        .comp("Light", Object{{"type", "Directional"}, {"color", color}, {"intensity", intensity}})
        .json();
}

Object lampPost(const std::string& name, const V3& foot, const Object& light, float intensity,
                bool flicker) {
    Obj lamp(name + "_Light");
    // Slightly above the bulb's centre but still inside it: the bulb spans 5.95 to 6.25. The light
    // hangs from the root, not the bulb, so the bulb's squashed scale does not reach it.
    lamp.pos({0, 6.2f, 0});
    lamp.comp("Light",
              Object{{"type", "Point"}, {"color", light}, {"intensity", intensity}, {"range", 14}});
    if (flicker) {
        // The flicker range follows the steady brightness: an intensity of 2 gives 0.6 to 2.4.
        lamp.comp("Lightflicker", Object{{"minFlickerIntensity", intensity * 0.3f},
                                         {"maxFlickerIntensity", intensity * 1.2f}});
    }
    Obj bulb(name + "_Bulb");
    bulb.pos({0, 6.1f, 0}).scale({0.5f, 0.3f, 0.5f});
    bulb.comp("MeshRenderer", Object{{"mesh", "Sphere"},
                                     {"material", Object{{"color", light}, {"emission", light}}}});
    Obj pole(name);
    pole.pos(foot);
    pole.tag("metal");
    Obj shaft(name + "_Pole");
    // The cylinder mesh is 2 units tall, so a scale of 3 makes 6 m, and centring it at 3 stands it
    // on the foot.
    shaft.pos({0, 3, 0}).scale({0.25f, 3, 0.25f}).tag("metal");
    shaft.comp("MeshRenderer",
               Object{{"mesh", "Cylinder"}, {"material", material(0.2f, 0.2f, 0.22f)}});
    // Sized in the shaft's scaled frame, where 1 by 2 by 1 encloses the whole cylinder.
    shaft.comp("BoxCollider", Object{{"size", vec({1, 2, 1})}});
    pole.child(shaft).child(bulb).child(lamp);
    for (const Obj& part : models::lampFitting(6.1f)) pole.child(part);
    return pole.json();
}

Object beacon(const std::string& name, const V3& at) {
    Obj b(name);
    b.pos(at).scale({0.6f, 0.6f, 0.6f});
    b.comp("MeshRenderer", Object{{"mesh", "Sphere"}, {"material", material(0.35f, 0.05f, 0.05f)}});
    b.comp("SetShaderColor", Object{{"repeatRate", 1.2f},
                                    {"colorChangeSpeed", 0.4f},
                                    {"isEmission", true},
                                    {"emissionColorSpeed", 0.8f},
                                    {"defaultColor", color(0.35f, 0.05f, 0.05f)},
                                    {"colorToChase", color(1, 0.15f, 0.1f)},
                                    {"baseColor", color(1, 0.1f, 0.05f)}});
    b.child(Obj(name + "_Light")
                .comp("Light", Object{{"type", "Point"},
                                      {"color", color(1, 0.2f, 0.1f)},
                                      {"intensity", 0.8f},
                                      {"range", 10}}));
    return b.json();
}

// The position is the middle of the volume, not its surface: a centre height of 1 with a size of 2
// puts the surface at 2.
Object water(const std::string& name, const V3& center, const V3& size) {
    return Obj(name)
        .pos(center)
        .scale(size)
        .tag("water")
        .comp("MeshRenderer",
              Object{{"mesh", "Cube"},
                     {"material", Object{{"color", color(0.15f, 0.35f, 0.5f, 0.85f)}}}})
        .comp("Wateroffset", Object{{"speed", 0.05f}})
        .json();
}

Object radar(const std::string& name, const V3& foot) {
    const std::string marker = name + "_Marker";
    Obj mast(name + "_Mast");
    mast.pos({0, 3, 0}).scale({0.4f, 3, 0.4f}).tag("metal");
    mast.comp("MeshRenderer",
              Object{{"mesh", "Cylinder"}, {"material", material(0.5f, 0.5f, 0.52f)}});
    mast.comp("BoxCollider", Object{{"size", vec({1, 2, 1})}});
    Obj dish(name + "_Dish");
    dish.pos({0, 6.5f, 0}).tag("metal");
    // This path must match the root's name and the marker's place directly under it, or the dish
    // has nothing to follow.
    dish.comp("TargetLookAt", Object{{"lookAtObj", refTo(name + "/" + marker)}});
    // A shallow bowl with its feed on a strut in front: a flat plate read as a blank sign.
    const Object steel = material(0.62f, 0.64f, 0.66f), frame = material(0.35f, 0.36f, 0.38f);
    dish.child(Obj(name + "_Plate")
                   .scale({3, 2, 0.45f})
                   .comp("MeshRenderer", Object{{"mesh", "Sphere"}, {"material", steel}}));
    dish.child(Obj(name + "_Back")
                   .pos({0, 0, -0.25f})
                   .scale({1.2f, 0.8f, 0.3f})
                   .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", frame}}));
    // Turned to lie along z, it runs from 0.2, just inside the bowl's front at 0.225, to the feed
    // at 1.4.
    dish.child(Obj(name + "_Strut")
                   .pos({0, 0, 0.8f})
                   .rot({90, 0, 0})
                   .scale({0.08f, 0.6f, 0.08f})
                   .comp("MeshRenderer", Object{{"mesh", "Cylinder"}, {"material", frame}}));
    dish.child(Obj(name + "_Feed")
                   .pos({0, 0, 1.4f})
                   .scale({0.3f, 0.3f, 0.3f})
                   .comp("MeshRenderer", Object{{"mesh", "Cube"}, {"material", frame}}));
    Obj target(marker);
    // An unseen point that the dish follows. It starts where the tween does, so there is no jump,
    // and its sweep of 20 to either side at 30 ahead turns the dish about 34 degrees each way.
    target.pos({-20, 8, 30});
    target.comp("TweenPosition", Object{{"from", vec({-20, 8, 30})},
                                        {"to", vec({20, 8, 30})},
                                        {"duration", 9},
                                        {"style", "pingPong"},
                                        {"playOnEnable", true}});
    Obj root(name);
    root.pos(foot).child(mast).child(dish).child(target);
    return root.json();
}

Object overviewCamera(const V3& at, const V3& angles) {
    // The depth of -1 draws this camera before those of higher depth, which then cover it.
    return Obj("EnvironmentCamera")
        .pos(at)
        .rot(angles)
        .comp("Camera", Object{{"depth", -1}, {"fieldOfView", 60}, {"farClipPlane", 600}})
        .json();
}

Object navigationSurface(float cellSize) {
    // The radius equals that of the animals' agents, and the height clears the tallest, the stag
    // at 1.92. A smaller cell size follows edges more closely but costs more to build.
    return Obj("Navigation")
        .comp("NavMeshSurface", Object{{"settings", Object{{"agentRadius", 0.5f},
                                                           {"agentHeight", 2},
                                                           {"maxClimb", 0.4f},
                                                           {"cellSize", cellSize},
                                                           {"cellHeight", 0.1f}}}})
        .json();
}

}  // namespace gen
