/*
 * Holds the process-wide lists of enabled graphics components and registers their classes with the
 * engine. Components add and remove themselves, and readers get a fresh vector of the live ones.
 */
#include "engine/graphics/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ComponentList.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"

namespace engine {
namespace {

struct Lists {
    ComponentList<Camera> cameras;
    ComponentList<Light> lights;
    ComponentList<Renderer> renderers;
    ComponentList<ParticleSystem> particles;
};

// Built on first use, so it exists whichever component or caller arrives first.
Lists& lists() {
    static Lists l;
    return l;
}

}  // namespace

void Graphics::install() {
    static bool installed = false;
    if (installed) return;
    // This flag keeps repeated calls from registering the classes again or stacking up reset
    // hooks.
    installed = true;
    registerClass<Camera>();
    registerClass<Light>();
    registerClass<MeshRenderer>();
    registerClass<LineRenderer>();
    registerClass<TrailRenderer>();
    registerClass<ParticleSystem>();
    // Swaps in empty lists on reset; the classes and this hook stay, which is why the flag is not
    // cleared.
    Engine::get().addHook(Phase::Reset, [] { lists() = Lists{}; });
}

// Adding a component already listed changes nothing, and removing one that is not listed is
// ignored; the same holds for the other kinds.
void Graphics::add(Camera* c) {
    lists().cameras.add(c);
}
void Graphics::remove(Camera* c) {
    lists().cameras.remove(c);
}
void Graphics::add(Light* l) {
    lists().lights.add(l);
}
void Graphics::remove(Light* l) {
    lists().lights.remove(l);
}
void Graphics::add(Renderer* r) {
    lists().renderers.add(r);
}
void Graphics::remove(Renderer* r) {
    lists().renderers.remove(r);
}
void Graphics::add(ParticleSystem* p) {
    lists().particles.add(p);
}
void Graphics::remove(ParticleSystem* p) {
    lists().particles.remove(p);
}

std::vector<Camera*> Graphics::cameras() {
    return lists().cameras.live();
}
std::vector<Light*> Graphics::lights() {
    return lists().lights.live();
}
std::vector<Renderer*> Graphics::renderers() {
    return lists().renderers.live();
}
std::vector<ParticleSystem*> Graphics::particleSystems() {
    return lists().particles.live();
}

}  // namespace engine
