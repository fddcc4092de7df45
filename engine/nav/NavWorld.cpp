/*
 * Keeps the list of registered agents and, while a mesh is active, moves them in a crowd built for
 * it. install() ties step(), dropUnloadedScene() and clear() to the engine's phases. An agent's
 * slot_ is its place in the current crowd, or -1 outside it, so slots are reset whenever the crowd
 * is replaced. Registration does not depend on having a slot: agents left without one stay listed,
 * and step() tries to place them again.
 */
#include "engine/nav/NavWorld.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {
constexpr int kInitialCapacity = 64;
constexpr float kMaxStep = 1.f / 20;  // longer frames are split so agents do not cut corners
}  // namespace

NavWorld& NavWorld::get() {
    static NavWorld* world = new NavWorld();  // never torn down, like the engine
    return *world;
}

void NavWorld::install() {
    NavWorld& w = get();
    if (w.installed_) return;
    w.installed_ = true;
    registerClass<NavMeshAgent>();
    registerClass<NavMeshSurface>();
    Engine& e = Engine::get();
    e.addHook(Phase::AfterUpdate, [] { get().step(Time::deltaTime()); });
    e.addHook(Phase::EndOfFrame, [] { get().dropUnloadedScene(); });
    e.addHook(Phase::Reset, [] { get().clear(); });
}

template <class Fn>
void NavWorld::forEachAgent(Fn&& fn) {
    // Goes by index and rereads the size, so a callback that registers another agent does not
    // invalidate the loop.
    for (size_t i = 0; i < agents_.size(); ++i) {
        if (NavMeshAgent* a = agents_[i].get()) fn(a);
    }
}

void NavWorld::setMesh(std::shared_ptr<const NavMeshData> mesh, int sceneHandle) {
    // Set before the early return, so passing the same mesh again can still tie it to another
    // scene.
    sceneHandle_ = mesh ? sceneHandle : 0;
    if (mesh == mesh_) return;
    // Slots belong to the old crowd; kept, they would point at a stranger's place in the new one.
    forEachAgent([](NavMeshAgent* a) { a->slot_ = -1; });
    crowd_.reset();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    // Doubles until all registered agents fit: 150 agents give 256.
    int capacity = kInitialCapacity;
    while (capacity < int(agents_.size())) capacity *= 2;
    crowd_ = std::make_unique<NavCrowd>(mesh_, capacity);
    if (!crowd_->valid()) crowd_.reset();
    placeWaiting();
}

// Can be called again for a registered agent: it is not listed twice, and only one without a slot
// is placed.
void NavWorld::add(NavMeshAgent* agent) {
    if (!agent->registered_) {
        agents_.emplace_back(agent);
        agent->registered_ = true;
    }
    if (agent->slot_ < 0 && crowd_ && !attach(agent, agent->feetPosition())) {
        Log::warning("NavMeshAgent :: " + agent->name() + " is not near the navigation mesh");
    }
}

void NavWorld::remove(NavMeshAgent* agent) {
    detach(agent);
    if (!agent->registered_) return;
    agent->registered_ = false;
    std::erase_if(agents_, [agent](const Ref<NavMeshAgent>& r) { return !r || r.get() == agent; });
}

bool NavWorld::attach(NavMeshAgent* agent, const Vec3& feet) {
    if (!crowd_) return false;
    Vec3 onMesh;
    if (!mesh_->nearestPoly(feet, mesh_->snapExtents(), onMesh)) return false;
    int slot = crowd_->add(onMesh, agent->wantedParams());
    // A negative slot is taken to mean a full crowd, so it is doubled and the agent tried once
    // more. rebuildCrowd() may leave no crowd at all, hence the second check.
    if (slot < 0) {
        rebuildCrowd(crowd_->capacity() * 2);
        if (!crowd_) return false;
        slot = crowd_->add(onMesh, agent->wantedParams());
        if (slot < 0) return false;
    }
    agent->attached(*crowd_, slot, onMesh);
    return true;
}

void NavWorld::detach(NavMeshAgent* agent) {
    if (agent->slot_ >= 0 && crowd_) crowd_->remove(agent->slot_);
    agent->slot_ = -1;
}

// If the mesh is not near the new spot, the agent is left without a slot and waits for
// placeWaiting().
void NavWorld::relocate(NavMeshAgent* agent, const Vec3& feet) {
    detach(agent);
    attach(agent, feet);
}

// DetourCrowd has a fixed size: a bigger one takes over every agent where it stands.
void NavWorld::rebuildCrowd(int capacity) {
    struct Placed {
        NavMeshAgent* agent;
        Vec3 position;
    };
    std::vector<Placed> placed;
    // Positions have to be read before the old crowd is destroyed. The agent whose attach() led
    // here has no slot yet, so it is not in the list.
    forEachAgent([&](NavMeshAgent* a) {
        if (a->slot_ >= 0) placed.push_back({a, crowd_->position(a->slot_)});
        a->slot_ = -1;
    });
    crowd_ = std::make_unique<NavCrowd>(mesh_, capacity);
    if (!crowd_->valid()) {
        crowd_.reset();
        return;
    }
    for (const Placed& p : placed) attach(p.agent, p.position);
}

void NavWorld::placeWaiting() {
    if (!crowd_) return;
    forEachAgent([&](NavMeshAgent* a) {
        if (a->slot_ < 0 && a->isActiveAndEnabled()) attach(a, a->feetPosition());
    });
}

void NavWorld::step(float dt) {
    // Written as !(dt > 0) so that NaN is turned away along with zero and negative times.
    if (!crowd_ || !(dt > 0) || !std::isfinite(dt)) return;
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
    placeWaiting();
    // A frame of 0.12 s gives 2.4, so 3 steps of 0.04 s.
    const int steps = std::max(1, int(std::ceil(dt / kMaxStep)));
    const float h = dt / float(steps);
    for (int i = 0; i < steps && crowd_; ++i) {
        forEachAgent([&](NavMeshAgent* a) {
            if (a->slot_ >= 0) a->beforeStep(*crowd_);
        });
        crowd_->update(h);
        forEachAgent([&](NavMeshAgent* a) {
            if (a->slot_ >= 0) a->afterStep(*crowd_, h);
        });
    }
}

void NavWorld::dropUnloadedScene() {
    if (!mesh_ || sceneHandle_ == 0) return;
    for (Scene* s : Engine::get().allScenes()) {
        if (s->handle() == sceneHandle_ && s->isLoaded()) return;
    }
    Log::info("NavMesh :: its scene unloaded; the mesh is dropped");
    setMesh(nullptr);
}

// Leaves installed_ set, because the hooks stay in place and a second install() would add them
// twice.
void NavWorld::clear() {
    forEachAgent([](NavMeshAgent* a) {
        a->slot_ = -1;
        a->registered_ = false;
    });
    agents_.clear();
    crowd_.reset();
    mesh_.reset();
    sceneHandle_ = 0;
    sampleOverride_ = {};
}

}  // namespace engine
