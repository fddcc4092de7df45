#include "engine/anim/PoseBlender.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

PoseBlender::Channel& PoseBlender::channel(size_t hint, const std::string& path,
                                           CurveProperty property) {
    auto matches = [&](const Channel& c) { return c.property == property && c.path == path; };
    // A second clip with the same curves (a cross-fade) finds its channels by index.
    if (hint < used_ && matches(channels_[hint])) return channels_[hint];
    // Last frame's channels wait in the same order: the next spare one is nearly always this
    // curve's. No live channel can match it then, as no two channels share a path and property.
    if (used_ < channels_.size() && matches(channels_[used_])) return channels_[used_++];
    for (size_t i = 0; i < used_; ++i) {
        if (matches(channels_[i])) return channels_[i];
    }
    // Reuse a remembered channel of this path (and its target) when one is spare.
    for (size_t i = used_ + 1; i < channels_.size(); ++i) {
        if (matches(channels_[i])) {
            std::swap(channels_[i], channels_[used_]);
            return channels_[used_++];
        }
    }
    if (used_ < channels_.size()) {
        Channel spare = std::move(channels_[used_]);
        channels_[used_] = Channel{path, property};
        channels_.push_back(std::move(spare));
    } else {
        channels_.push_back({path, property});
    }
    return channels_[used_++];
}

void PoseBlender::add(const AnimationClip& clip, double localTime, float weight) {
    if (weight <= 0) return;
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const auto& curve = curves[i];
        Channel& c = channel(i, curve.path(), curve.property());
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

// The remembered target still stands where the path leads (each name up to the root matches)
// or the path is looked up again.
Transform* PoseBlender::resolve(Channel& c, Transform* root) {
    if (c.path.empty()) return root;
    if (Transform* t = c.target.get()) {
        std::string_view rest = c.path;
        Transform* at = t;
        bool same = true;
        while (same) {
            size_t slash = rest.rfind('/');
            std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
            if (!at || at == root || at->gameObject()->name() != name) {
                same = false;
                break;
            }
            at = at->parent();
            if (slash == std::string_view::npos) break;
            rest = rest.substr(0, slash);
        }
        if (same && at == root) return t;
    }
    Transform* t = root->find(c.path);
    c.target = t;
    return t;
}

void PoseBlender::clear() {
    for (size_t i = 0; i < used_; ++i) {
        channels_[i].sum = Vec3(0);
        channels_[i].rotation = Quat(0, 0, 0, 0);
        channels_[i].weight = 0;
    }
    used_ = 0;
}

void PoseBlender::apply(Transform* root) {
    if (!root) {
        clear();
        return;
    }
    for (size_t i = 0; i < used_; ++i) {
        Channel& c = channels_[i];
        if (c.weight > 0) {
            if (Transform* t = resolve(c, root)) write(t, c);
        }
        c.sum = Vec3(0);
        c.rotation = Quat(0, 0, 0, 0);
        c.weight = 0;
    }
    used_ = 0;
}

}  // namespace engine
