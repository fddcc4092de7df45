/*
 * Keeps one value and one damping velocity per controller parameter, in the controller's order, so
 * a parameter index found there also addresses these arrays. Names are looked up on each call, and
 * reset must run again when the controller changes.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

void AnimatorParameters::reset(const AnimatorController* controller, std::string owner) {
    controller_ = controller;
    owner_ = std::move(owner);
    values_.clear();
    if (controller) {
        for (const auto& p : controller->parameters()) values_.push_back(p.defaultValue);
    }
    velocities_.assign(values_.size(), 0.f);
}

int AnimatorParameters::index(std::string_view name) const {
    return controller_ ? controller_->findParameter(name) : -1;
}

int AnimatorParameters::indexOrWarn(std::string_view name) {
    int i = index(name);
    // insert reports true only the first time, which limits the log to one line per name. warned_
    // is not cleared by reset.
    if (i < 0 && controller_ && warned_.insert(std::string(name)).second) {
        Log::warning("Animator :: " + owner_ + " : no parameter " + std::string(name) +
                     " in controller " + controller_->name());
    }
    return i;
}

float AnimatorParameters::get(std::string_view name) const {
    int i = index(name);
    return i < 0 ? 0.f : values_[size_t(i)];
}

void AnimatorParameters::set(std::string_view name, float value) {
    int i = indexOrWarn(name);
    if (i < 0 || !std::isfinite(value)) return;
    const auto type = controller_->parameters()[size_t(i)].type;
    // Truncates toward zero: 2.9 is stored as 2 and -1.7 as -1.
    if (type == ParameterType::Int) value = std::trunc(value);
    if (type == ParameterType::Bool || type == ParameterType::Trigger)
        value = value != 0 ? 1.f : 0.f;
    values_[size_t(i)] = value;
}

void AnimatorParameters::setDamped(std::string_view name, float target, float dampTime,
                                   float deltaTime) {
    int i = indexOrWarn(name);
    if (i < 0) return;
    if (dampTime <= 0) return set(name, target);
    if (deltaTime <= 0) return;  // paused: a damped value stands still
    // Taken by reference, as smoothDamp updates the velocity that the next call continues from.
    float& v = velocities_[size_t(i)];
    set(name, math::smoothDamp(values_[size_t(i)], target, v, dampTime, deltaTime));
}

}  // namespace engine
