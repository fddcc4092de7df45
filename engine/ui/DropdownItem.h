#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Dropdown;

// An entry of an open drop-down list (or, with index -1, the blocker behind it).
class DropdownItem : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> dropdown;
    int index = -1;
    void onPointerClick(PointerEventData& e) override;
};

}  // namespace engine
