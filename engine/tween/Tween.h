#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Sequence;

enum class LoopType { Restart, Yoyo };

// Something that changes over time: after its delay it runs `duration` seconds per loop, on
// scaled time unless told to ignore the time scale. Tweens advance in the tween pass after
// update (a tween made before that pass moves in the same frame; one made inside it waits for
// the next). Bound to a target object, a tween dies with it and calls nothing more. Callbacks
// bound to an owner are skipped once the owner has died; an exception in one is logged and the
// tween goes on. Setters return the tween so they chain.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kInfinite = -1;
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // kInfinite for ever
    Tween& setIgnoreTimeScale(bool ignore = true);
    Tween& setTarget(Object* target);
    Tween& setAutoKill(bool autoKill);  // false: a finished tween stays, to play again
    Tween& setId(std::string id);
    Tween& onStart(Callback fn, Object* owner = nullptr);
    Tween& onUpdate(Callback fn, Object* owner = nullptr);
    Tween& onStepComplete(Callback fn, Object* owner = nullptr);
    Tween& onComplete(Callback fn, Object* owner = nullptr);

    void pause();
    void play();
    void playForward();
    void playBackwards();
    void restart();  // back to the start (before the delay) and play
    void rewind();   // back to the start and pause
    // Jumps to the end with its callbacks (not for infinite loops), then dies unless autoKill
    // is off.
    void complete();
    // Ends it at once, calling nothing, unless `complete` asks to finish it first.
    void kill(bool complete = false);
    // Seconds since it began, delay included.
    void goTo(float seconds);

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return playing_ && !killed_; }
    bool isComplete() const { return complete_; }
    bool isBackwards() const { return backwards_; }
    bool ignoresTimeScale() const { return unscaled_; }
    float delay() const { return delay_; }
    float duration() const { return float(duration_); }
    double fullDuration() const;  // delay + every loop; infinity for infinite loops
    double elapsed() const { return pos_; }
    int completedLoops() const;
    Object* target() const;
    bool hasTarget() const { return hasTarget_; }
    const std::string& id() const { return id_; }
    Ease ease() const { return ease_; }

protected:
    explicit Tween(double duration);
    // Called once, when it first starts (after its delay): take start values here.
    virtual void startValues() {}
    // Shows position `local` (0..duration) of loop `loop`, running backward on yoyo returns.
    virtual void render(double local, bool backward, int loop, bool callbacks);
    // Shows an eased fraction 0..1 (the default render's output).
    virtual void apply(float) {}
    // Called once when the tween dies (killed, or finished with autoKill).
    virtual void onKilled() {}
    void setDuration(double d) { duration_ = d; }
    bool targetDead() const { return hasTarget_ && !target_; }

private:
    friend class TweenManager;
    friend class Sequence;
    struct Hook {
        Callback fn;
        Ref<Object> owner;
        bool hasOwner = false;
    };
    // Moves to `pos` (clamped); callbacks only when moving forward and asked for.
    void seek(double pos, bool callbacks);
    void step(float dt);
    // False when the tween died inside the callback.
    bool fire(const Hook& hook);
    static Hook makeHook(Callback fn, Object* owner);
    void markKilled();

    double duration_;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool autoKill_ = true;
    std::string id_;
    Hook onStart_, onUpdate_, onStep_, onComplete_;

    double pos_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
