#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The "Quit" button ends the game; `restart` reloads the test corridors.
class gamecontrol1 : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<gamecontrol1>& c);
    void update() override;
    void restart();
};
