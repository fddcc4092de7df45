#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// The exit confirmation (menu screen 4): quit, back to the menu, or the store links.
class ExitUIController : public engine::Behaviour {
public:
    static constexpr const char* kQuestion = "Are you sure, you want to quit !!";

    engine::Ref<engine::RectTransform> description;

    static void bind(engine::ClassInfo<ExitUIController>& c);

    void ExitClicked(std::string action);
    void YesPressed();
    void NoPressed();
    void PlayAnimation();

protected:
    void onEnable() override;
    void onDisable() override;
};
