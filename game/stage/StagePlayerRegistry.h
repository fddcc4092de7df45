#pragma once
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the stage asks of the player-controller registry. The registry component implements
// it; the stage and the level organiser find it in the scene by this type.
class StagePlayerRegistry {
public:
    virtual ~StagePlayerRegistry() = default;

    virtual void setCurrentControllerId(int id) = 0;
    // The object of the current controller: "the player". Null when there is none.
    virtual engine::GameObject* currentControllerObject() = 0;
    // One free-missile count per controller id.
    virtual void setInitialMissiles(const std::vector<int>& counts) = 0;
    // Places controller `id` at `point` (its position and angles).
    virtual void setControllerPosition(engine::Transform* point, int id) = 0;
};
