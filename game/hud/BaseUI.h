#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The common base of the pause, failure and stage-complete screens: their buttons' router for
// replay, next, menu, resume and store.
class BaseUI : public engine::Behaviour {
public:
    static constexpr const char* kGameplayScene = "GamePlayNewFPS";
    static constexpr const char* kMenuScene = "MainMenuNew";

    static void bind(engine::ClassInfo<BaseUI>& c);
    void UIClicks(std::string action);
    void ShowStore();
};
