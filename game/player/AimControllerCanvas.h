/*
 * Holds the state of one drag and the angles it produces: the drag handlers write the points and
 * angles, and the angles carry over from one drag to the next.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A drag panel that turns pointer drags into aim angles and shows the pointer position.
class AimControllerCanvas : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    bool dragOnPlane = true;
    // Chosen anew when a drag begins under a canvas, so a value set in the scene does not outlast
    // that.
    engine::Ref<engine::RectTransform> TouchPlane;
    engine::Ref<engine::Text> PointerPosInfo;
    engine::Vec2 DragPosition{0};
    // Temp is the point where the drag began, Next the latest one; their difference drives the
    // aim.
    engine::Vec2 controllerPositionNext{0}, controllerPositionTemp{0};
    // The plain angles are the result to read, the temp ones the base that the next drag event
    // adds to. Setting only a plain angle from outside is lost at that event.
    float rotationX = 0, rotationXtemp = 0, rotationY = 0, rotationYtemp = 0;
    float sensitivity = 1;
    float minimumX = -360, maximumX = 360, minimumY = -60, maximumY = 60;

    static void bind(engine::ClassInfo<AimControllerCanvas>& c);

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void SetDraggedPosition(engine::PointerEventData& e);
    static float ClampAngle(float angle, float min, float max);
    // Does nothing, but bind registers it by name, so removing it means changing bind as well.
    void myDragPlace(bool) {}
};
