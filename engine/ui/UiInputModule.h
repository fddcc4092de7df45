#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

namespace engine {

// The scene's handle on the event system, for code that looks for one: while enabled it sets the
// drag threshold. The event system runs whether or not a scene has one.
class UiInputModule : public Behaviour {
public:
    float dragThreshold = 10;
    static void bind(ClassInfo<UiInputModule>& c);

protected:
    void onEnable() override;
};

}  // namespace engine
