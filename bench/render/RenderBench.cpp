// Frames per second of a stage-like scene at 1280 x 720: a ground, a few hundred crates and
// walls, twenty soldiers, a weapon camera over the world camera, a sun and four lamps, three
// effects and a HUD. Each iteration is one whole frame: engine frame, drawing, swap, unpaced.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/render/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiModule.h"

using namespace engine;

namespace {

// Builds a fixed synthetic scene and times whole frames of it in a window. world() places its
// objects by plain arithmetic on loop counters, so each run starts from the same layout.
// BM_StageFrame opens the window, installs the graphics and UI modules, builds the scene and HUD,
// runs five untimed frames and then leaves the measured loop to benchscene::timeFrames.
constexpr int kCrates = 300;
constexpr int kSoldiers = 20;

void shape(PrimitiveType type, Vec3 pos, Vec3 scale, Color c, int layer = 0) {
    GameObject* go = createPrimitive(type);
    go->transform()->setPosition(pos);
    go->transform()->setLocalScale(scale);
    go->setLayer(layer);
    go->getComponent<MeshRenderer>()->material().setColor(c);
}

void world() {
    shape(PrimitiveType::Plane, {0, 0, 0}, {12, 1, 12}, {0.35f, 0.4f, 0.3f, 1});
    // Twenty crates to a row, fifteen rows. For i = 47 the column is 7 and the row 2, so x = 7 * 5
    // - 50 = -15 and z = 2 * 6 - 20 = -8, with a height of 2 + 47 % 3 = 4.
    for (int i = 0; i < kCrates; ++i) {
        float x = float(i % 20) * 5 - 50, z = float(i / 20) * 6 - 20;
        shape(PrimitiveType::Cube, {x, 1, z}, {2, 2 + float(i % 3), 2}, {0.5f, 0.4f, 0.3f, 1});
    }
    for (int i = 0; i < kSoldiers; ++i) {
        shape(PrimitiveType::Capsule, {float(i % 5) * 3 - 6, 1, float(i / 5) * 4 + 8}, Vec3(1),
              {0.3f, 0.35f, 0.25f, 1});
    }
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 1.7f, -10});
    // Every layer but 12. The weapon camera below takes layer 12 alone, so the gun cube is drawn
    // by one camera only; both masks and the layer given to that cube have to change together.
    cam->addComponent<Camera>()->setCullingMask(~(1 << 12));
    GameObject* weapon = GameObject::create("WeaponCamera");
    weapon->transform()->setParent(cam->transform(), false);
    auto* wc = weapon->addComponent<Camera>();
    // Drawn after the world camera, and clearing depth but not colour, so the world picture stays
    // and the gun covers it even where a crate is nearer.
    wc->setDepth(1);
    wc->setClearFlags(CameraClearFlags::Depth);
    wc->setCullingMask(1 << 12);
    shape(PrimitiveType::Cube, {0.3f, 1.4f, -9.3f}, {0.1f, 0.15f, 0.6f}, {0.2f, 0.2f, 0.2f, 1}, 12);
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->setEulerAngles({50, 30, 0});
    sun->addComponent<Light>();
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = GameObject::create("Lamp");
        lamp->transform()->setPosition({float(i) * 8 - 12, 3, 5});
        auto* l = lamp->addComponent<Light>();
        l->setType(LightType::Point);
        l->setRange(8);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* fx = GameObject::create("Smoke");
        fx->transform()->setPosition({float(i) * 6 - 6, 0.5f, 12});
        fx->transform()->setEulerAngles({-90, 0, 0});
        auto* p = fx->addComponent<ParticleSystem>();
        // At 60 a second living 2 seconds, each effect levels off near 120 particles, 360 for the
        // three.
        p->setEmissionRate(60);
        p->setStartLifetime(2);
        p->setStartSize(0.6f);
        p->setStartSpeed(2);
    }
}

void BM_StageFrame(benchmark::State& state) {
    auto window = benchscene::openWindow(state);
    if (!window) return;
    Graphics::install();
    UiModule::install();
    world();
    benchscene::hud();
    for (int i = 0; i < 5; ++i) window->frame();  // warm caches, build meshes and fonts
    benchscene::timeFrames(state, *window);
    Engine::reset();
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

// Benchmarks register themselves during static initialisation, so those of other sources linked
// into this program run from this main too; a second main among them would not link.
BENCHMARK_MAIN();  // with BM_BusyStageFrame (BusyStageBench.cpp), BM_AnimalsFrame
                   // (AnimalsBench.cpp)
