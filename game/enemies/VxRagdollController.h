#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Holds a soldier's limb bodies still while it is animated; EnableRagdoll lets them fall.
// Hit zones keep their own body settings.
class VxRagdollController : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<VxRagdollController>& c);

    void awake() override;
    void EnableRagdoll();
};
