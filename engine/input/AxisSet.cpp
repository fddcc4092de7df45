/*
 * Feeds wait in pending_ until process() applies them in the order they were queued. Within a
 * frame the order is beginFrame(), which drops the old deltas, then process(), then smooth(),
 * which steps each axis's value towards level + delta.
 */
#include "engine/input/AxisSet.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Creates the axis at zero when the name is new; find() is the lookup that adds nothing.
AxisSet::Axis& AxisSet::axis(std::string_view name) {
    return axes_[std::string(name)];
}

const AxisSet::Axis* AxisSet::find(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    return it == axes_.end() ? nullptr : &it->second;
}

void AxisSet::queueLevel(std::string_view name, float value) {
    // A bad level becomes 0 so the axis lets go; a bad delta is dropped, as it would spoil the
    // sum.
    if (!std::isfinite(value)) value = 0;
    pending_.push_back({std::string(name), value, false});
}

void AxisSet::queueDelta(std::string_view name, float delta) {
    if (!std::isfinite(delta)) return;
    pending_.push_back({std::string(name), delta, true});
}

void AxisSet::beginFrame() {
    for (auto& [name, a] : axes_) a.delta = 0;
}

void AxisSet::process() {
    for (const Feed& f : pending_) {
        Axis& a = axis(f.name);
        if (f.isDelta)
            a.delta += f.value;
        else
            a.level = f.value;
    }
    pending_.clear();
}

void AxisSet::smooth(float dt) {
    for (auto& [name, a] : axes_) {
        const float target = a.level + a.delta;
        const AxisSmoothing& s = a.smoothing;
        if (s.sensitivity <= 0) {
            a.value = target;
            continue;
        }
        if (s.snap && target != 0 && a.value != 0 && (target > 0) != (a.value > 0)) a.value = 0;
        const float rate = target == 0 && s.gravity > 0 ? s.gravity : s.sensitivity;
        // With sensitivity 3 and dt 0.1 the step is 0.3, so a target of 1 is reached as 0.3, 0.6,
        // 0.9, 1; min and max stop an overshoot.
        const float step = rate * std::max(dt, 0.f);
        if (a.value < target)
            a.value = std::min(target, a.value + step);
        else
            a.value = std::max(target, a.value - step);
    }
}

float AxisSet::raw(std::string_view name) const {
    const Axis* a = find(name);
    return a ? a->level + a->delta : 0.f;
}

float AxisSet::smoothed(std::string_view name) const {
    const Axis* a = find(name);
    if (!a) return 0;
    // An unsmoothed axis is summed here, so it is current even before smooth() has run.
    return a->smoothing.sensitivity > 0 ? a->value : a->level + a->delta;
}

void AxisSet::setSmoothing(std::string_view name, const AxisSmoothing& s) {
    axis(name).smoothing = s;
}

void AxisSet::zeroAll() {
    // Smoothing settings survive this, but not clear().
    for (auto& [name, a] : axes_) a.level = a.delta = a.value = 0;
    pending_.clear();
}

void AxisSet::clear() {
    axes_.clear();
    pending_.clear();
}

}  // namespace engine
