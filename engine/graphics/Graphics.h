#pragma once
#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;

// The graphics module: registers its component classes and keeps the enabled cameras, lights,
// renderers and particle systems for the window's renderer. Components join in onEnable and
// leave in onDisable; Engine::reset empties the lists.
class Graphics {
public:
    // Idempotent: the app and tests call it before loading scenes; components call it on awake.
    static void install();

    static void add(Camera* c);
    static void remove(Camera* c);
    static void add(Light* l);
    static void remove(Light* l);
    static void add(Renderer* r);
    static void remove(Renderer* r);
    static void add(ParticleSystem* p);
    static void remove(ParticleSystem* p);

    // Snapshots in enable order.
    static std::vector<Camera*> cameras();
    static std::vector<Light*> lights();
    static std::vector<Renderer*> renderers();
    static std::vector<ParticleSystem*> particleSystems();
};

}  // namespace engine
