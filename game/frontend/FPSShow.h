#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Writes a smoothed frame time and frame rate into a label, e.g. "16.7 ms (60 fps)".
class FPSShow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textLbl;
    float deltaTime = 0;

    static constexpr float kSmoothing = 0.1f;

    static void bind(engine::ClassInfo<FPSShow>& c);
    // The label's text for a smoothed frame time in seconds.
    static std::string format(float smoothedFrameTime);

    void update() override;
};
