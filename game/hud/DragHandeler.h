/*
 * Declares a component that receives the begin, drag and end events and keeps its icon and plane
 * between them.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A drag test widget: drags an icon copy of its sprite under the finger and reports the drag.
class DragHandeler : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // When true, the icon takes on the plane of the surface under the pointer.
    bool dragOnSurfaces = true;
    engine::Ref<engine::Text> PointerPosInfo, DragBegin, DragEnd, Draging;
    // Created on the first drag if not set, then kept for later ones.
    engine::Ref<engine::GameObject> m_DraggingIcon;
    // Chosen anew at each drag start, so a value set beforehand is overwritten.
    engine::Ref<engine::RectTransform> m_DraggingPlane;

    static void bind(engine::ClassInfo<DragHandeler>& c);
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

private:
    void makeIcon(engine::GameObject* canvasObject);
    void setDraggedPosition(engine::PointerEventData& e);
};
