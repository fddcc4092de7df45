#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// Blinks a canvas group: its alpha falls to 0 and rises to 1, over and over.
class TextAlphaChanger : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> cg;  // found on the same object when not set
    float speed = 5;
    bool forward = false;  // rising

    static void bind(engine::ClassInfo<TextAlphaChanger>& c);
    void update() override;

protected:
    void awake() override;
};
