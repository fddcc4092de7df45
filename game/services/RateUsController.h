#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Offers the rate-us dialog every few main-menu visits of a run: on the 4th, then the 5th
// visit after that, then the 6th... Long-lived, in GameController.rateUsController.
class RateUsController : public engine::Behaviour {
public:
    static inline bool isCreated = false;
    static constexpr const char* kTemplate = "Menu/RateUsScreen";

    int showAfter = 3;
    int triggerCount = 0;

    static void bind(engine::ClassInfo<RateUsController>& c);

    // Counts a visit; when it is time, puts the dialog over `parent` (stretched, last child).
    void showWindow(engine::Transform* parent);
    // The same, for a message or a binding that passes the parent object.
    void showWindowOver(engine::Ref<engine::GameObject> parent);

protected:
    void awake() override;
};
