/*
 * Gathers weighted curve samples into one channel per path and property, then writes the blended
 * result onto a transform tree. Each playing clip goes through add() first, and a single apply()
 * then turns the sums into local values and empties the channels, so the next round starts from
 * nothing.
 */
#include "engine/anim/PoseBlender.h"

#include "engine/core/Transform.h"

namespace engine {

PoseBlender::Channel& PoseBlender::channel(const std::string& path, CurveProperty property) {
    for (auto& c : channels_) {
        if (c.property == property && c.path == path) return c;
    }
    channels_.push_back({path, property});
    // This reference holds only until the next push_back, so add() looks its channel up again for
    // each curve.
    return channels_.back();
}

void PoseBlender::add(const AnimationClip& clip, double localTime, float weight) {
    if (weight <= 0) return;
    for (const auto& curve : clip.curves()) {
        Channel& c = channel(curve.path(), curve.property());
        if (curve.property() == CurveProperty::Rotation) {
            Quat q = curve.evaluateRotation(float(localTime));
            // Keep every sample in the same hemisphere so the sum does not cancel out.
            if (c.weight > 0 && glm::dot(c.rotation, q) < 0) q = -q;
            c.rotation = c.rotation + q * weight;
        } else {
            c.sum += curve.evaluate(float(localTime)) * weight;
        }
        c.weight += weight;
    }
}

void PoseBlender::write(Transform* t, const Channel& c) {
    // Weights 0.25 and 0.25 give the plain average of both samples, applied halfway from the
    // current value. Above a total of 1 the sum is still averaged, and w stops at 1.
    float w = std::min(1.f, c.weight);
    switch (c.property) {
        case CurveProperty::Position:
            t->setLocalPosition(math::lerp(t->localPosition(), c.sum / c.weight, w));
            break;
        case CurveProperty::Scale:
            t->setLocalScale(math::lerp(t->localScale(), c.sum / c.weight, w));
            break;
        case CurveProperty::Rotation:
            t->setLocalRotation(math::slerp(t->localRotation(), glm::normalize(c.rotation), w));
            break;
    }
}

void PoseBlender::apply(Transform* root) {
    if (!root) return;
    for (const auto& c : channels_) {
        if (c.weight <= 0) continue;
        Transform* t = c.path.empty() ? root : root->find(c.path);
        if (t) write(t, c);
    }
    channels_.clear();
}

}  // namespace engine
