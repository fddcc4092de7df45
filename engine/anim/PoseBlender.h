#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// Blends the transform curves of the clips playing on one object by their weights and writes
// the result to the object and its named descendants. Properties no clip animates are left
// alone; where the weights add up to less than 1 the current value keeps the rest.
class PoseBlender {
public:
    void add(const AnimationClip& clip, double localTime, float weight);
    void apply(Transform* root);
    void clear();

private:
    struct Channel {
        std::string path;
        CurveProperty property;
        Vec3 sum{0};
        Quat rotation{0, 0, 0, 0};
        float weight = 0;
        Ref<Transform> target{};  // where the path led last time
    };
    Channel& channel(size_t hint, const std::string& path, CurveProperty property);
    Transform* resolve(Channel& c, Transform* root);
    static void write(Transform* t, const Channel& c);

    // Channels persist between frames (their targets are remembered); the first used_ are live.
    std::vector<Channel> channels_;
    size_t used_ = 0;
};

}  // namespace engine
