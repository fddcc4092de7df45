#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

// Blood overlays that build up one after another, once per scene, and stay.
class PlayerBloodEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> cg;
    bool shown = false;

    static void bind(engine::ClassInfo<PlayerBloodEffect>& c);

    void Showeffect();

private:
    engine::Routine buildUp();
};
