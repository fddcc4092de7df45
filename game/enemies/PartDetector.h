#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class CommonEnemyBehaviour;

// A hit zone on a body part: forwards hits to its enemy with the part's name.
class PartDetector : public engine::Behaviour {
public:
    std::string partName = "body";  // "Head" on head zones
    engine::Ref<CommonEnemyBehaviour> enemyController;

    static void bind(engine::ClassInfo<PartDetector>& c);

    void ApplyDamage(float d);

protected:
    void onEnable() override;
};
