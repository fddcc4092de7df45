#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A panel that the Escape (back) key closes.
class BackClickedResponse : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<BackClickedResponse>&) {}

    void update() override;
};
