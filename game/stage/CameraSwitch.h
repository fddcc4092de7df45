#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/graphics/Camera.h"

// Hands the view from one camera to another, then asks its object to fade in.
class CameraSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam1;
    engine::Ref<engine::Camera> cam2;

    static void bind(engine::ClassInfo<CameraSwitch>& c);

    void start() override;
    void switch2Cam2();
    void startMission();
};
