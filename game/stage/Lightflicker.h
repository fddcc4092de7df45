#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/graphics/Light.h"

// A light whose intensity wanders between two values along a noise curve.
class Lightflicker : public engine::Behaviour {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    float randomintensity = 0;  // where on the noise this light runs
    engine::Ref<engine::Light> mylight;

    static void bind(engine::ClassInfo<Lightflicker>& c);

    void start() override;
    void update() override;

protected:
    void awake() override;
};
