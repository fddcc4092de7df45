/*
 * Passes a click to the owning dropdown, and does nothing if that is gone.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::onPointerClick(PointerEventData&) {
    Dropdown* d = dropdown.get();
    if (!d) return;
    if (index < 0)
        d->hide();
    else
        d->select(index);
}

}  // namespace engine
