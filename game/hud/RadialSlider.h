#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerHandlers.h"

// A circular slider on a filled image: the value is the pointer's angle round the centre,
// 0 straight left, a quarter straight above.
class RadialSlider : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    bool isPointerDown = false;
    engine::Ref<engine::Transform> img;

    static void bind(engine::ClassInfo<RadialSlider>& c);
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    // The value for a point in the slider's own rectangle (centre at the origin).
    static float valueAt(engine::Vec2 local);

private:
    engine::Routine TrackPointer();
    void show(float value);
};
