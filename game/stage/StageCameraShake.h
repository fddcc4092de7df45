#pragma once

// What the stage asks of the camera shake on the player's camera rig.
class StageCameraShake {
public:
    virtual ~StageCameraShake() = default;

    virtual void ShakeCamera(float amount, float duration) = 0;
};
