#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// A slider that tilts an object about its x axis: 18 degrees per unit of the slider's value.
class SliderControl : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slide;
    engine::Ref<engine::GameObject> obj;
    float sliderValue = 0;

    static constexpr float kDegreesPerUnit = 18;

    static void bind(engine::ClassInfo<SliderControl>& c);

    void OnValueChanged(float val);
};
