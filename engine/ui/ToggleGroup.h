#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

    // Turns every other toggle of the group off.
    void notifyToggleOn(Toggle* on, bool notify = true);
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);

    static void bind(ClassInfo<ToggleGroup>& c);

private:
    std::vector<Toggle*> members() const;
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
