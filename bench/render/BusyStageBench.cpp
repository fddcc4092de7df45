// Frames per second of the busiest shipped stage's sight at 1280 x 720: the refinery's
// environment as shipped, and in front of the soldier the shipped models of that stage's last
// wave (24 soldiers walking, running, firing, two armoured cars and a tank with their health
// smoke, three helicopters with spinning rotors, two gun emplacements), three explosions, six
// impacts, forty rounds with their tracers and a rocket, the gun in hand on the weapon camera
// and a HUD. The models' game behaviours are switched off: what is measured is the drawing
// and the animation of what a player sees there.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/render/BenchScene.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Window.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"

using namespace engine;

namespace {

// Placed as shipped, with only drawing, animation and effects left running.
GameObject* place(const std::string& path, Vec3 at, float yaw) {
    auto t = Resources::loadTemplate(path);
    if (!t) return nullptr;
    GameObject* o = instantiate(t, at, math::euler(0, yaw, 0));
    for (auto* b : o->getComponentsInChildren<Behaviour>(true)) {
        if (!dynamic_cast<Animator*>(b) && !dynamic_cast<Animation*>(b)) b->setEnabled(false);
    }
    return o;
}

void show(GameObject* o, const char* child) {
    if (Transform* t = o ? o->transform()->find(child) : nullptr) t->gameObject()->setActive(true);
}

struct Busy {
    std::vector<GameObject*> rounds;
};

Busy stage() {
    Busy b;
    // The soldier's eye at the refinery's first start, looking down the lanes.
    SceneManager::loadNow("industrial_fps");
    for (Camera* c : Camera::allCameras()) c->setEnabled(false);
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 1.7f, -12});
    cam->addComponent<Camera>()->setCullingMask(~(1 << 12));
    GameObject* weapon = GameObject::create("WeaponCamera");
    weapon->transform()->setParent(cam->transform(), false);
    auto* wc = weapon->addComponent<Camera>();
    wc->setDepth(1);
    wc->setClearFlags(CameraClearFlags::Depth);
    wc->setCullingMask(1 << 12);
    const char* soldiers[] = {"EnemyModels/1/1_WexmoorEnemy", "EnemyModels/2/2_WexmoorEnemy",
                              "EnemyModels/2/3_WexmoorEnemy", "EnemyModels/3/4_WexmoorEnemy",
                              "EnemyModels/3/5_WexmoorEnemy", "EnemyModels/2/5_WexmoorEnemy"};
    for (int i = 0; i < 24; ++i) {
        GameObject* s =
            place(soldiers[i % 6], {float(i % 8) * 3.5f - 12, 0, 6 + float(i / 8) * 7}, 180);
        if (!s) continue;
        auto* a = s->getComponent<Animator>();
        if (a && i % 4 == 1) a->setBool("Walk", true);
        if (a && i % 4 == 2) a->setBool("canRun", true);
        if (a && i % 4 == 3) a->setTrigger("Fire");
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* car = place("EnemyModels/6/1", {float(i) * 16 - 8, 0, 34}, 190);
        show(car, "SmokeLeft");
    }
    GameObject* tank = place("EnemyModels/4/1", {2, 0, 44}, 180);
    show(tank, "SmokeCentre");
    for (int i = 0; i < 3; ++i)
        place("EnemyModels/5/Helicopter2", {float(i) * 14 - 14, 14, 50}, 180);
    place("Emplacements/GunEmplacement", {-6, 0, 24}, 180);
    place("Emplacements/GunEmplacement", {7, 0, 24}, 180);
    for (int i = 0; i < 3; ++i) place("Weapons/Explosion", {float(i) * 9 - 9, 0, 20}, 0);
    const char* impacts[] = {"Concrete", "Metal", "Wood", "Blood", "Normal", "Glass"};
    for (int i = 0; i < 6; ++i) {
        place(std::string("Weapons/Impacts/") + impacts[i], {float(i) * 2 - 5, 0.05f, 12}, 0);
    }
    for (int i = 0; i < 40; ++i) {
        if (GameObject* r = place(
                i % 2 ? "Pools/Enemy_bullet_Pool" : "Pools/PlayerBullet_Pool",
                {float(i % 10) * 2 - 9, 1.2f + float(i % 3) * 0.3f, 4 + float(i / 10) * 5}, 0)) {
            b.rounds.push_back(r);
        }
    }
    if (GameObject* r = place("Weapons/Rocket", {3, 2, 10}, 90)) b.rounds.push_back(r);
    return b;
}

void BM_BusyStageFrame(benchmark::State& state) {
    auto window = benchscene::openGameWindow(state);
    if (!window) return;
    Busy busy = stage();
    benchscene::hud();
    for (int i = 0; i < 5; ++i) window->frame();  // warm caches, build meshes and fonts
    int n = 0;
    for (auto _ : state) {
        // The rounds fly toward the soldier, drawing their tracers.
        ++n;
        for (size_t i = 0; i < busy.rounds.size(); ++i) {
            Transform* t = busy.rounds[i]->transform();
            Vec3 p = t->position();
            p.z = 4 + float((int(i) * 7 + n) % 60) * 0.5f;
            t->setPosition(p);
        }
        if (!window->frame()) break;
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = double(Engine::get().objectCount());
    Engine::reset();
    Prefs::close();
}
BENCHMARK(BM_BusyStageFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
