#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/TransformCurve.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/FieldIO.h"

namespace engine {

// One clip: a name, an authored length in seconds (game timing depends on it, so it is data
// even where no pose is drawn), a wrap mode, timed events and optional transform curves.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

    static std::shared_ptr<AnimationClip> create(std::string name, float length,
                                                 WrapMode wrap = WrapMode::Once);
    // {"name", "length", "wrapMode", "events": [...], "curves": [...]}; null and a log line
    // when the length is missing or negative.
    static std::shared_ptr<AnimationClip> fromJson(const Json& j, std::string_view fallbackName,
                                                   std::string* error);
    // <resources>/<path>.json, loaded once and shared; null with a log line when missing.
    static std::shared_ptr<AnimationClip> load(std::string_view path);
    static void clearCache();

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode m) { wrap_ = m; }

    // Events are kept in time order. Adding one identical to an existing event does nothing, so
    // several objects sharing a clip can each prepare it without doubling its calls.
    void addEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    void addCurve(TransformCurve c) { curves_.push_back(std::move(c)); }
    const std::vector<TransformCurve>& curves() const { return curves_; }
    bool hasCurves() const { return !curves_.empty(); }

    // The clip time shown at accumulated play time `t` under `wrap`.
    double localTime(double t, WrapMode wrap) const;
    // Calls fn for every event passed while accumulated time moves from `from` to `to`
    // (`from` itself counts when includeFrom). Looping modes pass events once per cycle.
    void forEachEvent(double from, double to, bool includeFrom, WrapMode wrap,
                      const std::function<void(const AnimationEvent&)>& fn) const;

private:
    std::string name_;
    float length_;
    WrapMode wrap_;
    std::vector<AnimationEvent> events_;
    std::vector<TransformCurve> curves_;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

// A clip in data: a resource path "Anims/Pistol/fire" (or {"clip": path}), or the clip itself
// inline {"name": "fire", "length": 0.55, ...}; null for none.
template <>
struct FieldIO<AnimationClipRef> {
    static void read(const Json& j, AnimationClipRef& out, LoadContext& ctx);
};

}  // namespace engine
