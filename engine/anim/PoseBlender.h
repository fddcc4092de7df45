#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Transform;

// Blends the transform curves of the clips playing on one object by their weights and writes
// the result to the object and its named descendants. Properties no clip animates are left
// alone; where the weights add up to less than 1 the current value keeps the rest.
class PoseBlender {
public:
    void add(const AnimationClip& clip, double localTime, float weight);
    void apply(Transform* root);
    void clear() { channels_.clear(); }

private:
    struct Channel {
        std::string path;
        CurveProperty property;
        Vec3 sum{0};
        Quat rotation{0, 0, 0, 0};
        float weight = 0;
    };
    Channel& channel(const std::string& path, CurveProperty property);
    static void write(Transform* t, const Channel& c);

    std::vector<Channel> channels_;
};

}  // namespace engine
