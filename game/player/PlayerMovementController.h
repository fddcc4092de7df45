#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"

// A controller that steps left and right between fixed positions (at most one step per `delay`)
// and ducks behind cover by lowering its first-person root and shrinking its capsule.
class PlayerMovementController : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::vector<engine::Ref<engine::Transform>> playerPositions;  // left to right
    int currentIndex = 1;
    float delay = 4;
    float lastMovementTime = -4;
    bool updatePosition = false;
    engine::Vec3 positionToMove{0};  // world position
    ObjectRef swayObj, moveTex, downTex;
    bool isStanding = true;
    ObjectRef fpsRoot;
    float lastCrouchTime = -2;
    bool updatecrouchPosition = false;
    engine::Vec3 crouchPosToMove{0};
    engine::Vec3 originalFPSPos{0};
    float originalCollheight = 2;
    engine::Vec3 originalCollCenter{0};
    float speed = 1;
    float weight = 0;

    static constexpr float kCrouchGap = 1, kRootMoveTime = 1.5f, kRootBlend = 0.17f;

    static void bind(engine::ClassInfo<PlayerMovementController>& c);

    void leftPressed();
    void RightPressed();
    void LeftDown();
    void rightDown();
    void leftUp();
    void rightUp();
    void crouchPressed();
    void setPlayerPositions(const std::vector<engine::Ref<engine::Transform>>& list);
    void setPlayerAtIndex(engine::Transform* t, int id);
    void setNavmeshOff();

    // Lifecycle.
    void awake() override;
    void start() override;
    void update() override;

private:
    void step(int direction);
    void moveTo(int id);
    void released();
    void setAgent(bool on);
    engine::Transform* positionAt(int id) const;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::CapsuleCollider> capsule_;
};
