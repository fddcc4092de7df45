#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/core/FieldIO.h"

namespace engine {

// An animator state machine as data (format in docs/anim.md): parameters, states with clips and
// transitions, transitions from any state, and the state it starts in. Loaded once per path and
// shared by every animator that uses it; the run-time values live in each Animator.
class AnimatorController {
public:
    // Null, with the reason in `error`, when the data is inconsistent (unknown state or
    // parameter names, a transition with neither conditions nor exit time, no states ...).
    static std::shared_ptr<AnimatorController> fromJson(const Json& j, std::string_view name,
                                                        std::string* error);
    // <resources>/<path>.json; null with a log line when missing or invalid.
    static std::shared_ptr<AnimatorController> load(std::string_view path);
    static void clearCache();

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;
    // The clip of that name used by any state.
    AnimationClip* findClip(std::string_view name) const;

private:
    struct Parser;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = 0;
};

using AnimatorControllerRef = std::shared_ptr<AnimatorController>;

// A controller in data: a resource path "Animators/Soldier" (or {"controller": path}), or the
// controller itself inline; null for none.
template <>
struct FieldIO<AnimatorControllerRef> {
    static void read(const Json& j, AnimatorControllerRef& out, LoadContext& ctx);
};

}  // namespace engine
