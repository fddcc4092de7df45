#pragma once
#include "engine/core/ClassInfo.h"

// On a stage's intro object: ends the intro through the HUD 11 s after it starts playing,
// unless the player has skipped it already.
class IntroCompleteScript : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 11;

    bool isCrossed = false;  // carried by the scene

    static void bind(engine::ClassInfo<IntroCompleteScript>& c);

    void start() override;
    void startScene();
};
