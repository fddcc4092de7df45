#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// How getAxis follows an axis's raw value. With sensitivity 0 (the default) it is the raw value.
struct AxisSmoothing {
    float sensitivity = 0;  // units per second towards the raw value
    float gravity = 0;      // units per second back to 0 when the raw value is 0
    bool snap = false;      // jump to 0 first when the raw value changes sign
};

// Named axes. A level (setAxis) holds until changed; deltas (addAxisDelta, e.g. mouse motion or a
// look pad) add up within one frame and fall back to 0 at the next.
class AxisSet {
public:
    void queueLevel(std::string_view name, float value);
    void queueDelta(std::string_view name, float delta);
    void beginFrame();
    void process();
    // Moves the smoothed values one frame towards the raw ones.
    void smooth(float dt);

    float raw(std::string_view name) const;
    float smoothed(std::string_view name) const;
    void setSmoothing(std::string_view name, const AxisSmoothing& s);
    // Every value back to 0; queued feeds are dropped.
    void zeroAll();
    void clear();

private:
    struct Axis {
        float level = 0, delta = 0, value = 0;
        AxisSmoothing smoothing;
    };
    struct Feed {
        std::string name;
        float value;
        bool isDelta;
    };
    Axis& axis(std::string_view name);
    const Axis* find(std::string_view name) const;
    std::unordered_map<std::string, Axis> axes_;
    std::vector<Feed> pending_;
};

}  // namespace engine
