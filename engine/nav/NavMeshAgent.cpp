/*
 * Drives a game object through a slot in the navigation crowd. Around each crowd update,
 * beforeStep() sends outside moves, changed parameters and a velocity override to the crowd, and
 * afterStep() restores the goal or judges arrival and then writes the transform. A negative slot_
 * means the agent is not in the crowd; queries then return neutral values and requests are refused
 * or do nothing. The goal is kept here as well as in the crowd, so it can be sent again after an
 * override or a new attachment.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

constexpr float kArriveEpsilon = 0.05f;  // the crowd eases in; closer than this counts as there
constexpr float kResumeSlack = 0.3f;  // pushed this far past the stop, a holding agent walks back

float nonNegative(float v) {
    // NaN, infinity and negative values all become 0, so a bad field value does not reach the
    // crowd.
    return std::isfinite(v) && v > 0 ? v : 0.f;
}
bool finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
Vec3 destinationExtents(const NavMeshData& mesh) {
    // Twice the reach that warp() allows: a goal may lie further off the mesh than a place to
    // stand.
    return mesh.snapExtents() * 2.f;
}

}  // namespace

void NavMeshAgent::bind(ClassInfo<NavMeshAgent>& c) {
    c.field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("updatePosition", &NavMeshAgent::updatePosition)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .method("ResetPath", &NavMeshAgent::resetPath);
}

void NavMeshAgent::onEnable() {
    NavWorld::install();
    NavWorld::get().add(this);
}

void NavMeshAgent::onDisable() {
    // The goal is dropped before leaving, so an agent enabled again starts idle.
    hasDestination_ = arrived_ = false;
    velocityOverride_.reset();
    NavWorld::get().remove(this);
}

void NavMeshAgent::onDestroy() {
    NavWorld::get().remove(this);
}

NavAgentParams NavMeshAgent::wantedParams() const {
    NavAgentParams p;
    p.radius = std::max(0.05f, nonNegative(radius));
    p.height = std::max(0.1f, nonNegative(height));
    // Since arrived_ feeds the speed, a change made in afterStep() reaches the crowd at the next
    // beforeStep(), when the parameters differ from applied_.
    p.maxSpeed = (stopped_ || arrived_) ? 0.f : nonNegative(speed);
    p.acceleration = nonNegative(acceleration);
    return p;
}

Vec3 NavMeshAgent::offsetVector() const {
    return {0, std::isfinite(baseOffset) ? baseOffset : 0.f, 0};
}

Vec3 NavMeshAgent::feetPosition() const {
    // The inverse of what writeTransform() adds: with an offset of 1, a transform at height 3 has
    // its feet at 2.
    return transform()->position() - offsetVector();
}

void NavMeshAgent::attached(NavCrowd& crowd, int slot, const Vec3& onMesh) {
    slot_ = slot;
    // Only recorded, not sent: the slot is taken to have been added with these values.
    applied_ = wantedParams();
    overriding_ = false;
    velocityOverride_.reset();
    Vec3 snapped;
    // Polygon references belong to one mesh, so a goal that is still wanted is looked up again on
    // this crowd's mesh.
    NavPolyRef ref = hasDestination_ ? crowd.mesh().nearestPoly(
                                           destination_, destinationExtents(crowd.mesh()), snapped)
                                     : 0;
    if (ref) {
        destination_ = snapped;
        destinationRef_ = ref;
        crowd.requestTarget(slot_, ref, snapped);
    } else {
        // The goal has no place on this mesh, so it is given up and the agent is told to stand
        // still.
        hasDestination_ = arrived_ = false;
        crowd.requestVelocity(slot_, Vec3(0));
    }
    // Without this, a write from before the attachment could look like an outside move.
    wrote_ = false;
    if (updatePosition) {
        lastWritten_ = onMesh + offsetVector();
        transform()->setPosition(lastWritten_);
        wrote_ = true;
    }
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd || !isActiveAndEnabled() || !finite(target)) return false;
    Vec3 snapped;
    NavPolyRef ref = crowd->mesh().nearestPoly(target, destinationExtents(crowd->mesh()), snapped);
    if (!ref) return false;
    // The same goal again (chasers ask every frame): keep the path being walked.
    if (hasDestination_ && ref == destinationRef_ && glm::distance(snapped, destination_) < 1e-3f &&
        crowd->targetState(slot_) != NavTargetState::Failed) {
        return true;
    }
    // An agent that has arrived keeps holding if the new goal is already within its stopping
    // distance: with a distance of 2, a goal 1.5 away does not set it walking.
    if (!hasDestination_ ||
        glm::distance(crowd->position(slot_), snapped) > nonNegative(stoppingDistance)) {
        arrived_ = false;
    }
    hasDestination_ = true;
    destination_ = snapped;
    destinationRef_ = ref;
    crowd->requestTarget(slot_, ref, snapped);
    return true;
}

Vec3 NavMeshAgent::destination() const {
    return hasDestination_ ? destination_ : transform()->position();
}

bool NavMeshAgent::pathPending() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    return slot_ >= 0 && crowd && hasDestination_ &&
           crowd->targetState(slot_) == NavTargetState::Pending;
}

bool NavMeshAgent::hasPath() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd || !hasDestination_) return false;
    NavTargetState s = crowd->targetState(slot_);
    // Velocity counts because an override replaces the target request for one step while the
    // destination still stands.
    return s == NavTargetState::Valid || s == NavTargetState::Velocity;
}

NavPathStatus NavMeshAgent::pathStatus() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd || !hasDestination_) return NavPathStatus::Invalid;
    if (crowd->targetState(slot_) == NavTargetState::Failed) return NavPathStatus::Invalid;
    // A pending request gets this far too, so the answer is settled only once pathPending() is
    // false.
    return crowd->partial(slot_) ? NavPathStatus::Partial : NavPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd || !hasDestination_) return 0;
    switch (crowd->targetState(slot_)) {
        case NavTargetState::Pending:
            // Infinity keeps a test such as "remaining below stopping distance" from passing
            // before the path is known.
            return std::numeric_limits<float>::infinity();
        case NavTargetState::Valid:
            return crowd->remainingDistance(slot_);
        default:
            return 0;
    }
}

Vec3 NavMeshAgent::velocity() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    return slot_ >= 0 && crowd ? crowd->velocity(slot_) : Vec3(0);
}

void NavMeshAgent::setVelocity(const Vec3& v) {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd || !finite(v)) return;
    // Kept for the next beforeStep() as well, because steering would otherwise work out its own
    // velocity in the coming update; forcing it now lets velocity() report it at once.
    velocityOverride_ = v;
    crowd->forceVelocity(slot_, v);
}

Vec3 NavMeshAgent::nextPosition() const {
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ < 0 || !crowd) return transform()->position();
    return crowd->position(slot_) + offsetVector();
}

bool NavMeshAgent::warp(const Vec3& position) {
    NavWorld& world = NavWorld::get();
    if (!isActiveAndEnabled() || !world.crowd() || !finite(position)) return false;
    Vec3 snapped;
    if (!world.mesh()->nearestPoly(position, world.mesh()->snapExtents(), snapped)) return false;
    // Cleared before attaching again, since attached() would otherwise send the old goal back to
    // the crowd.
    hasDestination_ = arrived_ = false;
    world.detach(this);
    if (!world.attach(this, snapped)) return false;
    // The transform moves even with updatePosition off. Recording the same value keeps
    // movedFromOutside() from taking the warp for someone else's move.
    lastWritten_ = world.crowd()->position(slot_) + offsetVector();
    transform()->setPosition(lastWritten_);
    return true;
}

void NavMeshAgent::resetPath() {
    hasDestination_ = arrived_ = false;
    NavCrowd* crowd = NavWorld::get().crowd();
    if (slot_ >= 0 && crowd) crowd->requestVelocity(slot_, Vec3(0));
}

bool NavMeshAgent::movedFromOutside() const {
    // The comparison means something only if the last step wrote the position; the small tolerance
    // absorbs rounding.
    return updatePosition && wrote_ && glm::distance(transform()->position(), lastWritten_) > 1e-3f;
}

void NavMeshAgent::beforeStep(NavCrowd& crowd) {
    if (movedFromOutside()) {
        NavWorld::get().relocate(this, feetPosition());
        // Relocation can leave the agent without a slot, and everything below needs one.
        if (slot_ < 0) return;
    }
    NavAgentParams p = wantedParams();
    // wantedParams() removes NaN, which is never equal to itself and would force an update at
    // every step.
    if (!(p == applied_)) {
        crowd.setParams(slot_, p);
        applied_ = p;
    }
    if (velocityOverride_) {
        // The request makes v the steering goal and the forced velocity skips the acceleration
        // towards it. Both last one step; overriding_ tells afterStep() to put the goal back.
        crowd.requestVelocity(slot_, *velocityOverride_);
        crowd.forceVelocity(slot_, *velocityOverride_);
        velocityOverride_.reset();
        overriding_ = true;
    }
}

void NavMeshAgent::afterStep(NavCrowd& crowd, float dt) {
    if (overriding_) {
        overriding_ = false;
        if (hasDestination_)
            crowd.requestTarget(slot_, destinationRef_, destination_);
        else
            crowd.requestVelocity(slot_, Vec3(0));
    } else if (hasDestination_ && crowd.targetState(slot_) == NavTargetState::Valid) {
        checkArrival(crowd);
    }
    writeTransform(crowd, dt);
}

// Holding at the stop is the crowd's own braking with the speed limit at zero, so the path
// stays and resuming needs no new plan.
void NavMeshAgent::checkArrival(NavCrowd& crowd) {
    const float stop = nonNegative(stoppingDistance);
    bool reachesGoal = false;
    float d = crowd.cornerDistance(slot_, reachesGoal);
    // The near corners stop short of the goal, so d is only part of the way. If that part alone
    // exceeds the stop plus the slack, the agent can't have arrived and the costlier full path
    // query is skipped: with a stop of 1, corners adding up to 5 settle it.
    if (!reachesGoal) {
        if (d > stop + kResumeSlack) {
            arrived_ = false;
            return;
        }
        d = crowd.remainingDistance(slot_);
    }
    if (!arrived_) {
        // Arriving and resuming use different limits so the agent doesn't flicker between them:
        // with a stop of 1 it arrives at 1 and walks again beyond 1.3.
        if (d > std::max(stop, kArriveEpsilon)) return;
        arrived_ = true;
        // Happens only when the stop is below the arrival tolerance: with a stop of 0 and 0.03
        // left, the agent is put exactly on the target.
        if (d > stop) crowd.placeAt(slot_, crowd.corridorTarget(slot_));
    } else if (d > stop + kResumeSlack) {
        arrived_ = false;
    }
}

void NavMeshAgent::writeTransform(NavCrowd& crowd, float dt) {
    Transform* t = transform();
    wrote_ = false;
    if (updatePosition) {
        // Read after checkArrival(), so a final placement shows in the same step.
        lastWritten_ = crowd.position(slot_) + offsetVector();
        t->setPosition(lastWritten_);
        wrote_ = true;
    }
    if (!updateRotation) return;
    Vec3 v = crowd.velocity(slot_);
    // Height is dropped so that the agent stays upright on slopes.
    v.y = 0;
    // Below a speed of 0.01 the direction is mostly noise, so the agent keeps its facing.
    if (glm::dot(v, v) < 1e-4f) return;
    t->setRotation(
        math::rotateTowards(t->rotation(), math::lookRotation(v), nonNegative(angularSpeed) * dt));
}

}  // namespace engine
