#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"

// The crosshair: red while it points at an enemy, white otherwise.
class AimAlert : public engine::Behaviour {
public:
    engine::Ref<engine::Image> aim;
    engine::Ref<engine::Camera> lookingCam;  // optional; the main camera otherwise

    static void bind(engine::ClassInfo<AimAlert>& c);
    void fixedUpdate() override;

private:
    bool overEnemy(engine::Camera* cam) const;
};
