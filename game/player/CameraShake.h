#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/stage/StageCameraShake.h"

// A decaying random shake of the camera rig's local rotation; a shake started while one runs
// makes it longer and stronger. The shake is an offset on top of the rig's own pose: it is put
// on after the frame's updates (whatever turned the rig has turned it) and taken off when the
// next frame starts, so the look never reads or keeps it.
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
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

    // Takes this frame's offset off the rig (the look's pose back), when it is still on.
    void liftOffset();

private:
    engine::Routine shake();
    void finish();

    engine::Quat offset_{1, 0, 0, 0};
    engine::Quat rest_{1, 0, 0, 0};
    engine::Quat shaken_{1, 0, 0, 0};
    bool offsetOn_ = false;
};
