/*
 * Declares a component whose bound click method hides its own object.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A tap-to-close panel.
class PanelClick : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<PanelClick>& c);
    void GetClick();
};
