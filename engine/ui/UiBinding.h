#pragma once
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "engine/core/RefField.h"
#include "engine/ui/UiArgument.h"

namespace engine {

class GameObject;

// One stored call of a UI event: a method bound by name on a target object, with an optional
// fixed argument. In data files:
//   {"target": {"ref": "Canvas/HUD"}, "component": "UIController", "method": "ButtonClicks",
//    "arg": "FireDown"}
// Without "component" the first component of the target that binds the method takes the call.
// The component "GameObject" offers "SetActive" (bool). The call reaches the target even when it
// is inactive or disabled, as a direct call would. A dead target, a missing component or an
// unknown method drops the call with a log line.
struct UiBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    UiArgument arg;

    // Calls it, passing `eventValue` when the binding has no argument of its own. Returns
    // whether a method took the call.
    bool invoke(const Value& eventValue = {}) const;

    static void fields(RecordInfo<UiBinding>& r) {
        r.field("target", &UiBinding::target)
            .field("component", &UiBinding::component)
            .field("method", &UiBinding::method)
            .field("arg", &UiBinding::arg);
    }
};

}  // namespace engine
