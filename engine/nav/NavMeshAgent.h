#pragma once
#include <optional>

#include "engine/core/ClassInfo.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavPath.h"

namespace engine {

// Walks its object over the active navigation mesh, steering round the mesh's borders and
// round other agents (DetourCrowd). The crowd moves after update, on scaled time: the object's
// position (plus baseOffset) is written then, and with updateRotation it turns toward where it
// goes at angularSpeed. Moving the object's transform from outside moves the agent with it.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;            // m/s at most
    float acceleration = 8.f;      // m/s², also how hard it brakes
    float angularSpeed = 120.f;    // degrees/s
    float stoppingDistance = 0.f;  // stops this far (along the path) from the destination
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f;      // the transform sits this far above the mesh
    bool updatePosition = true;  // write the simulated position to the transform
    bool updateRotation = true;

    static void bind(ClassInfo<NavMeshAgent>& c);

    // False (nothing changes) when the agent is off the mesh or disabled, or the point is not
    // near the mesh. The path is planned by the crowd: pathPending until then.
    bool setDestination(const Vec3& target);
    // The destination snapped onto the mesh; the agent's own position when it has none.
    Vec3 destination() const;
    bool pathPending() const;
    bool hasPath() const;
    NavPathStatus pathStatus() const;
    // Along the path: infinity while the path is pending, 0 without a path.
    float remainingDistance() const;
    // A stopped agent brakes and holds its path; resuming goes on along it.
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped) { stopped_ = stopped; }
    Vec3 velocity() const;
    // Moves the agent with this velocity for the next step, then it steers on to its destination.
    void setVelocity(const Vec3& v);
    // Where the simulation has the object (transform position when updatePosition is on).
    Vec3 nextPosition() const;
    // Puts the agent on the mesh near `position` and drops its path; false when nothing is near.
    bool warp(const Vec3& position);
    void resetPath();
    bool isOnNavMesh() const { return slot_ >= 0; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class NavWorld;
    NavAgentParams wantedParams() const;
    Vec3 offsetVector() const;
    Vec3 feetPosition() const;
    void attached(NavCrowd& crowd, int slot, const Vec3& onMesh);
    void beforeStep(NavCrowd& crowd);
    void afterStep(NavCrowd& crowd, float dt);
    void checkArrival(NavCrowd& crowd);
    void writeTransform(NavCrowd& crowd, float dt);
    bool movedFromOutside() const;

    int slot_ = -1;
    bool registered_ = false;
    bool hasDestination_ = false;
    Vec3 destination_{0};
    NavPolyRef destinationRef_ = 0;
    bool stopped_ = false;
    bool arrived_ = false;
    bool overriding_ = false;
    std::optional<Vec3> velocityOverride_;
    NavAgentParams applied_;
    bool wrote_ = false;
    Vec3 lastWritten_{0};
};

}  // namespace engine
