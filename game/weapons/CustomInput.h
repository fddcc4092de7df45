/*
 * Holds five integers, all starting at 0, and registers each under its own name so that a
 * RecordInfo can reach them by string.
 */
#pragma once
#include "engine/core/FieldIO.h"

// Old desk key bindings; nothing reads them.
struct CustomInput {
    int KEY_BROWSE_WEAPONS = 0;
    int KEY_TOGGLE_RUN_WALK = 0;
    int KEY_RELOAD = 0;
    int KEY_TRY_ATTACK = 0;
    int KEY_TOGGLE_VIEW = 0;

    static void fields(engine::RecordInfo<CustomInput>& r) {
        r.field("KEY_BROWSE_WEAPONS", &CustomInput::KEY_BROWSE_WEAPONS)
            .field("KEY_TOGGLE_RUN_WALK", &CustomInput::KEY_TOGGLE_RUN_WALK)
            .field("KEY_RELOAD", &CustomInput::KEY_RELOAD)
            .field("KEY_TRY_ATTACK", &CustomInput::KEY_TRY_ATTACK)
            .field("KEY_TOGGLE_VIEW", &CustomInput::KEY_TOGGLE_VIEW);
    }
};
