#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/ClassInfo.h"

namespace engine {

enum class QueueMode { CompleteOthers, PlayNow };

// The clip player: clips by name, played one at a time or cross-faded. Clip time advances in
// the animation pass after update, by the frame's scaled time x the clip's speed; a clip started
// before that pass (in a fixed step or an update) advances in the same frame. A once clip stops
// in the pass where its time reaches its length, so `isPlaying` turns false for the updates of
// the first frame at least length / speed after the frame it started in.
class Animation : public Behaviour {
public:
    static void bind(ClassInfo<Animation>& c);

    // Clips. Adding one under a name that exists replaces it.
    void addClip(AnimationClipRef clip, std::string name = {});
    void addClip(std::string name, float length, WrapMode wrap = WrapMode::Once);
    void removeClip(std::string_view name);
    int clipCount() const;
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    AnimationClip* getClip(std::string_view name);
    // Length of the named clip in seconds of clip time (0 with a log line when unknown).
    float clipLength(std::string_view name) const;

    // The default clip (the `clip` field, else the first clip).
    AnimationClip* clip() const;
    const std::string& clipName() const;
    void setClip(std::string_view name);
    float length() const;  // of the default clip
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Plays the clip at full weight and stops every other one. A clip already playing keeps
    // its time (use rewind to start it over). Cancels queued clips.
    bool play();
    bool play(std::string_view name);
    // Fades the clip in and every other one out over `fadeLength` seconds; a clip already
    // playing or fading in is left running, so calling this every frame is harmless.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    // Starts the cross-fade once every other clip has finished (CompleteOthers), or now.
    bool crossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                         QueueMode mode = QueueMode::CompleteOthers);
    bool playQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);

    // Adds a timed event to the named clip (shared by every player of that clip).
    bool addEvent(std::string_view clipName, AnimationEvent event);

    // One step of `dt` seconds: times, fades, events, ends, queue, pose. The animation pass
    // calls it; tests may too.
    void advance(float dt);
    // Writes the current pose of the playing clips to the transforms.
    void sample();

protected:
    void awake() override;
    void onEnable() override;

private:
    void ensureStates() const;
    AnimationState* find(std::string_view name) const;
    AnimationState* findState(std::string_view name) const;
    AnimationState* findOrWarn(std::string_view name) const;
    // Both return false when an event receiver destroyed the player.
    bool stepState(AnimationState& s, float dt);
    bool fireEvents(AnimationState& s, double from, double to, bool includeFrom);
    void startQueued();
    void purgeRemoved();

    std::vector<AnimationClipRef> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = false;

    struct Queued {
        std::string name;
        float fade;
    };
    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable size_t seenClips_ = 0;
    std::vector<Queued> queue_;
    std::vector<std::string> removed_;
    bool stepping_ = false;
    PoseBlender blender_;
    bool endPosed_ = false;  // a once clip that ended this pass left its last pose to apply
};

}  // namespace engine
