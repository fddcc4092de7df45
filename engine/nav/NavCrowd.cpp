/*
 * Wraps a Detour crowd behind engine vectors, slot indices and NavTargetState. Requests for a
 * target or velocity are recorded first, update() then advances the agents, and the getters read
 * the result. If setup fails the crowd stays null: add(), remove() and update() handle that, while
 * the other slot calls need a valid crowd and a slot obtained from add(). The shared mesh pointer
 * keeps the Detour mesh alive for as long as the crowd uses it.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxStraightCorners = 256;

Vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

dtCrowdAgentParams toDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxSpeed = p.maxSpeed;
    d.maxAcceleration = p.acceleration;
    // Both ranges grow with the radius: 0.5 gives 6 and 15. The 0.1 floor keeps tiny agents aware
    // of their surroundings, with at least 1.2 and 3.
    d.collisionQueryRange = std::max(p.radius, 0.1f) * 12.f;
    d.pathOptimizationRange = std::max(p.radius, 0.1f) * 30.f;
    // No separation steering: it pushes agents apart across the whole query range, so one
    // with neighbours never settles on a goal. Avoidance and the crowd's overlap fix suffice.
    d.separationWeight = 0.f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Set 0 is the avoidance set the constructor tunes.
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<const NavMeshData> mesh, int capacity)
    : mesh_(std::move(mesh)), capacity_(capacity) {
    crowd_ = dtAllocCrowd();
    // The largest radius the crowd is set up for, twice the mesh's own but at least 0.5: a mesh
    // radius of 0.5 gives 1, one of 0.2 gives 0.5.
    float maxRadius = std::max(0.5f, mesh_->settings().agentRadius * 2);
    if (!crowd_ || !crowd_->init(capacity, maxRadius, mesh_->detourMesh())) {
        Log::warning("NavMesh :: could not set up the crowd");
        // dtFreeCrowd accepts null, so a failed allocation and a failed init share this path.
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // Fewer velocity samples than the library's default: a hundred agents stay cheap.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

int NavCrowd::add(const Vec3& position, const NavAgentParams& params) {
    if (!crowd_) return -1;
    dtCrowdAgentParams p = toDetour(params);
    // Detour reads three consecutive floats from this address, so x, y and z must lie next to each
    // other in Vec3.
    int idx = crowd_->addAgent(&position.x, &p);
    if (idx >= 0) ++active_;
    return idx;
}

void NavCrowd::remove(int idx) {
    // The index is checked before getAgent() uses it, and the active test keeps a repeated remove
    // from lowering the count twice.
    if (!crowd_ || idx < 0 || idx >= capacity_ || !crowd_->getAgent(idx)->active) return;
    crowd_->removeAgent(idx);
    --active_;
}

void NavCrowd::setParams(int idx, const NavAgentParams& params) {
    dtCrowdAgentParams p = toDetour(params);
    crowd_->updateAgentParameters(idx, &p);
}

bool NavCrowd::requestTarget(int idx, NavPolyRef ref, const Vec3& target) {
    // This only files the request; the path is searched during later updates, and the state reads
    // Pending until then.
    return crowd_->requestMoveTarget(idx, ref, &target.x);
}

bool NavCrowd::requestVelocity(int idx, const Vec3& velocity) {
    // A velocity request replaces the agent's move target, so a goal has to be requested again
    // afterwards.
    return crowd_->requestMoveVelocity(idx, &velocity.x);
}

void NavCrowd::update(float dt) {
    if (crowd_ && active_ > 0 && dt > 0) crowd_->update(dt, nullptr);
}

Vec3 NavCrowd::position(int idx) const {
    return toVec(crowd_->getAgent(idx)->npos);
}

Vec3 NavCrowd::velocity(int idx) const {
    return toVec(crowd_->getAgent(idx)->vel);
}

void NavCrowd::forceVelocity(int idx, const Vec3& v) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(idx);
    // Detour keeps the actual, the avoidance-adjusted and the desired velocity apart; all three
    // are set so that no older value lingers.
    for (float* dst : {ag->vel, ag->nvel, ag->dvel}) dtVcopy(dst, &v.x);
}

NavTargetState NavCrowd::targetState(int idx) const {
    switch (crowd_->getAgent(idx)->targetState) {
        case DT_CROWDAGENT_TARGET_NONE:
            return NavTargetState::None;
        case DT_CROWDAGENT_TARGET_FAILED:
            return NavTargetState::Failed;
        case DT_CROWDAGENT_TARGET_VALID:
            return NavTargetState::Valid;
        case DT_CROWDAGENT_TARGET_VELOCITY:
            return NavTargetState::Velocity;
        // Detour's requesting and waiting stages all count as Pending.
        default:
            return NavTargetState::Pending;
    }
}

bool NavCrowd::partial(int idx) const {
    return crowd_->getAgent(idx)->partial;
}

float NavCrowd::remainingDistance(int idx) const {
    const dtCrowdAgent* ag = crowd_->getAgent(idx);
    const dtPathCorridor& c = ag->corridor;
    if (c.getPathCount() == 0) return 0;
    std::vector<float> pts(kMaxStraightCorners * 3);
    int n = 0;
    dtStatus st =
        mesh_->query()->findStraightPath(ag->npos, c.getTarget(), c.getPath(), c.getPathCount(),
                                         pts.data(), nullptr, nullptr, &n, kMaxStraightCorners);
    // Without a usable straight path, the direct distance to the target stands in.
    if (dtStatusFailed(st) || n == 0) return dtVdist(ag->npos, c.getTarget());
    float total = 0;
    // Corners are packed three floats each, so corner i starts at i * 3; legs of 3 and 4 add up to
    // 7.
    for (int i = 1; i < n; ++i) total += dtVdist(&pts[size_t(i - 1) * 3], &pts[size_t(i) * 3]);
    // A truncated straight path stops short of the goal: count the rest as the crow flies.
    return total + dtVdist(&pts[size_t(n - 1) * 3], c.getTarget());
}

float NavCrowd::cornerDistance(int idx, bool& reachesGoal) const {
    const dtCrowdAgent* ag = crowd_->getAgent(idx);
    // Only the last corner can be the goal. The list holds just the next few corners, so on a long
    // path this is false and the sum covers only the near part. With no corners the result is 0
    // and false.
    reachesGoal = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    float total = 0;
    const float* prev = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        total += dtVdist(prev, &ag->cornerVerts[i * 3]);
        prev = &ag->cornerVerts[i * 3];
    }
    return total;
}

Vec3 NavCrowd::corridorTarget(int idx) const {
    return toVec(crowd_->getAgent(idx)->corridor.getTarget());
}

void NavCrowd::placeAt(int idx, const Vec3& p) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(idx);
    // The move slides along the mesh and can stop at a border short of `p`; the position is
    // therefore read back from the corridor, which keeps the two in agreement.
    ag->corridor.movePosition(&p.x, mesh_->query(), mesh_->filter());
    dtVcopy(ag->npos, ag->corridor.getPos());
    forceVelocity(idx, Vec3(0));
}

}  // namespace engine
