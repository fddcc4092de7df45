#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

template <>
struct FieldIO<TweenStyle> {  // "once", "loop", "pingPong" or the number
    static void read(const Json& j, TweenStyle& out, LoadContext& ctx);
};

// A tween set up in data on the object it moves, the UI way: `from` and `to`, a duration, an
// ease, a style; played forward (toward `to`) or backward (toward `from`) from wherever it
// stands, reset to its beginning, restarted. It moves in its update, so only while enabled and
// active. On reaching the end of a once-style play it raises `finished` and sends
// `finishedMessage` (when set) to its object. Subclasses say which value it drives; the UI
// module adds one for a rect's anchored position.
class TweenBehaviour : public Behaviour {
public:
    static void bind(ClassInfo<TweenBehaviour>& c);

    void playForward();
    void playBackward();
    void resetToBeginning();
    void restart();  // reset, then play forward
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float factor() const { return factor_; }
    void setFactor(float f);  // 0 at `from`, 1 at `to`; shown at once
    Event<>& finished() { return finished_; }

    Vec3 from{0}, to{0};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = false;
    bool playOnEnable = false;
    std::string finishedMessage;

    void update() override;

protected:
    virtual void write(const Vec3& value) = 0;
    void onEnable() override;

private:
    void show();
    void finish();

    float factor_ = 0;
    float direction_ = 1;
    float wait_ = 0;
    bool playing_ = false;
    Event<> finished_;
};

}  // namespace engine
