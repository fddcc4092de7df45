#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The briefing shown before play: the stage's text and number slide in, with the look
// sensitivity slider; a tap on it starts play (through the HUD).
class LevelDescriptionPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> descriptionText, levelHeading;
    engine::Ref<engine::Slider> sensitivity;
    engine::Ref<engine::RectTransform> tapToContinue, topBar, levelNumber, levelNumberScale;

    static void bind(engine::ClassInfo<LevelDescriptionPanel>& c);
    void awake() override;
    void start() override;
    void setDescription(const std::string& text);
    void sensitivityChanged();
    // Every touch-look rig in the scene takes the stored sensitivity now.
    static void lookRigsTakeTheSetting();

protected:
    void onDisable() override;

private:
    void topBarArrived();
};
