#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Event.h"

namespace engine {

// Runs an animator controller on its object. Each animation pass (after update, on scaled time
// unless `unscaledTime`) it enters the default state if it has not yet, advances the current
// state by deltaTime x speed x state speed (x its speed parameter), sends the clip's timed
// events passed, then takes at most one transition (any-state ones first, then the state's own
// in order). Entering a state runs its hooks at once: state behaviours, entry messages, hooks
// added in code, then the stateEntered event. At time scale 0 (a zero step) nothing moves.
class Animator : public Behaviour {
public:
    static void bind(ClassInfo<Animator>& c);

    AnimatorController* controller() const { return controller_.get(); }
    // Swaps the controller: parameters go back to its defaults, and its default state is entered
    // at the next pass.
    void setController(AnimatorControllerRef controller);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or until reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Jumps to a state at once (its entry hooks run inside the call).
    void play(std::string_view stateName, float normalizedTime = 0);
    void crossFade(std::string_view stateName, float duration, float normalizedTime = 0);
    const std::string& currentStateName() const;
    bool isInState(std::string_view stateName) const;
    // Seconds in the state x speeds / the state's length; the whole part counts loops.
    float normalizedTime() const;
    float currentStateLength() const;
    float stateLength(std::string_view stateName) const;
    bool isInTransition() const;
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool on) { unscaledTime_ = on; }

    // A timed event on the controller's clip of that name (shared with every user of the clip).
    bool addEvent(std::string_view clipName, AnimationEvent event);
    // Runs fn whenever `stateName` (or any state, for "") is entered. Returns an id to remove it.
    int addStateEnterHook(std::string stateName, std::function<void(Animator&)> fn);
    void removeStateEnterHook(int id);
    Event<const std::string&>& stateEntered() { return stateEntered_; }

    // One pass of `dt` seconds; the animation pass calls it, tests may too.
    void advance(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Hook {
        int id;
        std::string state;
        std::function<void(Animator&)> fn;
    };
    void ensureBound() const;
    void rebind();
    const AnimatorState* current() const;
    void enterState(int index, float normalizedTime, float fade);
    bool runEntryHooks(int serial);
    void runExitHooks(int state);
    void sendEvents(const AnimatorState& st, double from, double to, bool fresh);
    bool exitReached(const AnimatorTransition& t, double prevN, double curN, bool fresh) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool takeTransition(double prevN, double curN, bool fresh);
    void stepFade(float dt);
    void sample();

    AnimatorControllerRef controller_;
    float speed_ = 1;
    bool unscaledTime_ = false;
    bool keepStateOnDisable_ = false;

    mutable const AnimatorController* bound_ = nullptr;
    mutable AnimatorParameters params_;
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> behaviours_;
    int current_ = -1;
    double time_ = 0;
    bool entered_ = false;
    bool fresh_ = false;
    int serial_ = 0;
    int previous_ = -1;
    double previousTime_ = 0;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    bool resetOnEnable_ = false;
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    Event<const std::string&> stateEntered_;
    PoseBlender blender_;
};

}  // namespace engine
