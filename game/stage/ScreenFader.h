#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/CanvasGroup.h"

// Fades a canvas group in (transparency 0 to 1) or out (1 to 0) in steps of 0.03, one step
// every `speed` seconds, each time its object is enabled.
class ScreenFader : public engine::Behaviour {
public:
    static constexpr float kStep = 0.03f;

    bool isForward = true;
    float speed = 0.04f;
    engine::Ref<engine::CanvasGroup> cg;
    bool autoHide = false;

    static void bind(engine::ClassInfo<ScreenFader>& c);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine fade();
    float startValue() const { return isForward ? 0.f : 1.f; }
    void setAlpha(float a);
    float alpha() const;
};
