/*
 * Turns a slider's value into an object's rotation about its local x axis, remembering the value
 * even when no object is set.
 */
#include "game/frontend/SliderControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"

void SliderControl::bind(engine::ClassInfo<SliderControl>& c) {
    c.field("slide", &SliderControl::slide)
        .field("obj", &SliderControl::obj)
        .field("sliderValue", &SliderControl::sliderValue)
        .method("OnValueChanged", &SliderControl::OnValueChanged);
}

void SliderControl::OnValueChanged(float val) {
    sliderValue = val;
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // The y and z angles are written back as read. The x angle is replaced, so repeated values do
    // not add up.
    const engine::Vec3 e = t->localEulerAngles();
    t->setLocalEulerAngles(engine::Vec3(kDegreesPerUnit * val, e.y, e.z));
}
