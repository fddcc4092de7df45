#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

// A material that swings between two colours at intervals and, when asked, pulses its glow.
class SetShaderColor : public engine::Behaviour {
public:
    bool isColorChange = true;
    float repeatRate = 2;
    float colorChangeSpeed = 0.6f;
    bool isEmission = false;
    float emissionColorSpeed = 0.4f;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color colorToChase{1, 1, 1, 1};
    engine::Color baseColor{1, 1, 1, 1};

    static void bind(engine::ClassInfo<SetShaderColor>& c);

    void start() override;
    void update() override;
    void ChangeColorForward();
    void ChangeColorBackward();
    // The material of its mesh renderer; null without one.
    engine::Material* mat() const;

private:
    void tweenTo(const engine::Color& target);
    engine::Ref<engine::MeshRenderer> renderer_;
};
