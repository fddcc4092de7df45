#pragma once
#include "engine/core/Event.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The mouse cursor's lock and visibility. Headless it is only a state; the window applies it
// (relative mouse, grab) when changed() is raised.
class Cursor {
public:
    static CursorLockMode lockState();
    static void setLockState(CursorLockMode mode);
    static bool visible();
    static void setVisible(bool visible);
    static Event<>& changed();
    static void reset();
};

}  // namespace engine
