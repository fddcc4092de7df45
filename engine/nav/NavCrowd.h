#pragma once
#include <memory>

#include "engine/nav/NavMeshData.h"

class dtCrowd;

namespace engine {

// What an agent asks of the crowd: its size and how fast it may go.
struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.f;
    float maxSpeed = 3.5f;
    float acceleration = 8.f;
    friend bool operator==(const NavAgentParams&, const NavAgentParams&) = default;
};

// Where an agent's move request stands.
enum class NavTargetState { None, Pending, Valid, Failed, Velocity };

// The DetourCrowd of the active mesh: steering along corridors, avoidance between agents.
// Agents are addressed by their slot index, which stays theirs until they leave.
class NavCrowd {
public:
    NavCrowd(std::shared_ptr<const NavMeshData> mesh, int capacity);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool valid() const { return crowd_ != nullptr; }
    int capacity() const { return capacity_; }
    int activeCount() const { return active_; }
    const NavMeshData& mesh() const { return *mesh_; }
    const std::shared_ptr<const NavMeshData>& meshShared() const { return mesh_; }

    // `position` must already be on the mesh. -1 when the crowd is full.
    int add(const Vec3& position, const NavAgentParams& params);
    void remove(int idx);
    void setParams(int idx, const NavAgentParams& params);
    bool requestTarget(int idx, NavPolyRef ref, const Vec3& target);
    bool requestVelocity(int idx, const Vec3& velocity);
    void update(float dt);

    Vec3 position(int idx) const;
    Vec3 velocity(int idx) const;
    // Makes `v` the agent's current velocity at once (the crowd would ease into it).
    void forceVelocity(int idx, const Vec3& v);
    NavTargetState targetState(int idx) const;
    bool partial(int idx) const;
    // Length of the corridor's straight path from the agent to its goal.
    float remainingDistance(int idx) const;
    // Distance through the steering corners; `reachesGoal` tells whether they end at the goal.
    float cornerDistance(int idx, bool& reachesGoal) const;
    Vec3 corridorTarget(int idx) const;
    // Moves the agent along the mesh to `p` and stops it there.
    void placeAt(int idx, const Vec3& p);

private:
    std::shared_ptr<const NavMeshData> mesh_;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    int active_ = 0;
};

}  // namespace engine
