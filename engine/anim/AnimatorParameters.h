#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// The run-time values of one animator's parameters, by name. Writes to a name the controller
// does not have are ignored with one log line per name.
class AnimatorParameters {
public:
    void reset(const AnimatorController* controller, std::string owner);

    bool has(std::string_view name) const { return index(name) >= 0; }
    float get(std::string_view name) const;
    void set(std::string_view name, float value);
    void setDamped(std::string_view name, float target, float dampTime, float deltaTime);
    float at(int i) const { return values_[size_t(i)]; }
    void clearAt(int i) { values_[size_t(i)] = 0; }

private:
    int index(std::string_view name) const;
    int indexOrWarn(std::string_view name);

    const AnimatorController* controller_ = nullptr;
    std::string owner_;
    std::vector<float> values_;
    std::vector<float> velocities_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
