#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A ladder's trigger zone: while the soldier stays inside it, it tells the soldier where on
// the ladder its height puts it and which way to climb; the soldier climbs once off the ground.
class Ladder : public engine::Behaviour {
public:
    bool test = false;
    engine::Quat myrotation{1, 0, 0, 0};
    engine::Vec3 direction{0, 1, 0};
    engine::Ref<engine::Transform> ladderTop;
    engine::Ref<engine::Transform> ladderBottom;
    engine::Vec3 wantedLadderposition{0};
    float ControllerY = 0;
    float lengthDiagonal = 0;
    engine::Vec3 delta{0};
    float lengthB = 0;
    float wantedZ = 0;
    float wantedX = 0;

    static void bind(engine::ClassInfo<Ladder>& c);

    // Where on the ladder a soldier at height `y` stands.
    engine::Vec3 positionAtHeight(float y);

    void start() override;
    void onTriggerStay(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;
};
