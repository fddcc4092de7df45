#pragma once
#include "engine/core/Component.h"

// The created-flag pattern of the long-lived managers: the first instance of a class keeps its
// object across scene loads, and every later one removes its own object.
class ManagerLifetime {
public:
    ManagerLifetime() = delete;

    // True for the first instance: the flag is set and the object kept across loads. False for
    // a duplicate, whose object is destroyed at once; the caller must return without touching
    // itself. The flag is cleared again when the engine is reset (every manager is gone then).
    static bool keepFirst(bool& isCreated, engine::Component* self);
};
