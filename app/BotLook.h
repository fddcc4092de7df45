#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class TouchLook;
class camerarotate;
class playerrotate;

// How the bot turns its view: the soldier reads the look axes, which it feeds as a drag on the
// look pad would; the other rigs (mounted gun, third person) follow a finger held on their
// controller's look area, which it moves as a thumb would.
class BotLook {
public:
    static constexpr int kLookFinger = 3;

    struct Rig {
        engine::Transform* eye = nullptr;  // where the shots leave, looking along its forward
        playerrotate* yaw = nullptr;       // axis rig
        camerarotate* pitch = nullptr;
        TouchLook* touch = nullptr;  // finger rig
        std::string lookArea;        // the look area the finger holds
    };

    // One frame's turn toward `point`; false when this rig cannot be turned now.
    bool toward(engine::Vec3 point, const Rig& rig);
    // Yaw and pitch (degrees) from the eye's forward to `point`.
    static engine::Vec2 error(engine::Vec3 point, const engine::Transform& eye);
    void letGo();

private:
    void byAxes(engine::Vec2 err, const Rig& rig);
    bool byFinger(engine::Vec2 err, const Rig& rig);

    bool fingerDown_ = false;
    engine::Vec2 finger_{0}, anchor_{0};  // screen pixels, y from the top as the rigs read them
};
