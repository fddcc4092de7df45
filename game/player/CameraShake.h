#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"
#include "game/stage/StageCameraShake.h"

// A decaying random shake of the camera rig's local rotation; a shake started while one runs
// makes it longer and stronger.
class CameraShake : public engine::Behaviour, public StageCameraShake {
public:
    bool debugMode = false;
    float shakeAmount = 0;
    float shakeDuration = 0;
    float shakePercentage = 0;
    float startAmount = 0;
    float startDuration = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;

    static void bind(engine::ClassInfo<CameraShake>& c);

    void ShakeCamera(float amount, float duration) override;
    void ShakeCamera();

public:
    // Engine entry points.
    void start() override;
    void onDisable() override;

private:
    engine::Routine shake();
};
