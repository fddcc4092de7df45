/*
 * Follows a drag from begin to end with one icon that is created on the first drag and reused
 * afterwards. Begin chooses the plane the icon lies in, and both begin and drag pass through
 * setDraggedPosition, which may switch the plane and then places the icon. The labels are written
 * through say(), so any of them can be left unset.
 */
#include "game/hud/DragHandeler.h"

#include "engine/core/RefField.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectUtility.h"

namespace {

const char* yesNo(bool b) {
    return b ? "True" : "False";
}

void say(const engine::Ref<engine::Text>& label, const std::string& s) {
    if (label) label->setText(s);
}

}  // namespace

void DragHandeler::bind(engine::ClassInfo<DragHandeler>& c) {
    c.field("dragOnSurfaces", &DragHandeler::dragOnSurfaces)
        .field("PointerPosInfo", &DragHandeler::PointerPosInfo)
        .field("DragBegin", &DragHandeler::DragBegin)
        .field("DragEnd", &DragHandeler::DragEnd)
        .field("Draging", &DragHandeler::Draging)
        .field("m_DraggingIcon", &DragHandeler::m_DraggingIcon)
        .field("m_DraggingPlane", &DragHandeler::m_DraggingPlane);
}

void DragHandeler::onBeginDrag(engine::PointerEventData& e) {
    engine::Canvas* canvas = gameObject()->getComponentInParent<engine::Canvas>();
    // Outside a canvas there is nowhere to put the icon. If none exists yet, the drag events that
    // follow only update their labels.
    if (!canvas) return;
    say(DragBegin, yesNo(e.dragging));
    if (!m_DraggingIcon) makeIcon(canvas->gameObject());
    // The starting plane is this widget's own rectangle, or the whole canvas when surfaces are not
    // followed.
    m_DraggingPlane = dragOnSurfaces ? getComponent<engine::RectTransform>()
                                     : canvas->getComponent<engine::RectTransform>();
    setDraggedPosition(e);
}

void DragHandeler::makeIcon(engine::GameObject* canvasObject) {
    engine::GameObject* icon = engine::GameObject::create("icon");
    icon->transform()->setParent(canvasObject->transform(), false);
    // Siblings in a canvas are drawn in order, so the last one appears on top of the rest.
    icon->transform()->setAsLastSibling();
    auto* rect = icon->getOrAddComponent<engine::RectTransform>();
    if (!icon->getComponent<engine::Image>()) {
        auto* image = icon->addComponent<engine::Image>();
        if (auto* own = getComponent<engine::Image>()) image->setSprite(own->sprite());
        image->setNativeSize();
    }
    // Set after setNativeSize, which would otherwise replace it; the icon ends up 50 by 50
    // whatever the sprite's size.
    rect->setSizeDelta({50, 50});
    m_DraggingIcon = icon;
}

void DragHandeler::setDraggedPosition(engine::PointerEventData& e) {
    if (dragOnSurfaces && e.pointerEnter) {
        // An object under the pointer without a rectangle leaves the previous plane in use.
        if (auto* r = e.pointerEnter->getComponent<engine::RectTransform>()) m_DraggingPlane = r;
    }
    if (!m_DraggingPlane || !m_DraggingIcon) return;
    engine::Vec3 world;
    // When the pointer can't be projected onto the plane, the icon stays where it was, but the
    // coordinates below are still reported.
    if (engine::RectUtility::screenPointToWorldPointInRectangle(m_DraggingPlane.get(), e.position,
                                                                e.pressEventCamera(), world)) {
        engine::Transform* t = m_DraggingIcon->transform();
        t->setPosition(world);
        // Lies parallel to the plane with an extra 15 degree tilt about z.
        t->setRotation(m_DraggingPlane->transform()->rotation() * engine::math::euler(0, 0, 15));
    }
    std::ostringstream info;
    info << "X: " << e.position.x << "\nY: " << e.position.y;
    say(PointerPosInfo, info.str());
}

void DragHandeler::onDrag(engine::PointerEventData& e) {
    if (m_DraggingIcon) setDraggedPosition(e);
    say(Draging, yesNo(e.dragging));
}

void DragHandeler::onEndDrag(engine::PointerEventData& e) {
    say(DragEnd, yesNo(e.dragging));
    // The icon is left where the drag ended; only its rotation is replaced.
    if (m_DraggingIcon) m_DraggingIcon->transform()->setRotation(engine::Quat(1, 0, 0, 0));
}
