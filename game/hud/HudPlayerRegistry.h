#pragma once

// What the HUD asks of the player-controller registry. The registry component implements it
// (beside the stage's StagePlayerRegistry); the HUD finds it in the scene by this type. With no
// registry in the scene the HUD's player commands do nothing.
class HudPlayerRegistry {
public:
    virtual ~HudPlayerRegistry() = default;

    // 0: one shot of the current controller's missile launcher; 1: its primary weapon (sent
    // every frame while the fire button is held).
    virtual void fire(int launcher) = 0;
    // Whether that launcher would shoot now (loaded, not reloading, past its fire-rate gate):
    // the HUD spends a missile only on a shot that happens.
    virtual bool canFire(int launcher) const = 0;
    virtual int currentControllerId() const = 0;
    // Ids past the last controller wrap to 0.
    virtual void setCurrentControllerId(int id) = 0;
    // The current controller's free missiles for this stage.
    virtual int initialMissileCount() const = 0;
    virtual void setInitialMissileCount(int count) = 0;
    // Hides every controller's object (play then starts with the stage's own).
    virtual void deactivateAllControllers() = 0;
};
