#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/hud/BaseUI.h"

// The pause screen: resume, the screen buttons, the look sensitivity and links to other games.
class PauseUI : public BaseUI {
public:
    engine::Ref<engine::Slider> sensitivity;

    static void bind(engine::ClassInfo<PauseUI>& c);
    void start() override;
    void sensitivityChanged();
    void Resume() { UIClicks("Resume"); }
    void Game1Pressed();
    void Game2Pressed();
    void Game3Pressed();
};
