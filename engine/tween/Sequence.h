#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline: append puts a tween after everything so far,
// join runs it with the last appended one, insert places it at a time; intervals add gaps.
// A tween put in a sequence runs on the sequence's clock (its own time-scale setting and
// pause no longer count) and takes its start values when the sequence reaches it. A nested
// tween whose target dies is skipped; the rest of the sequence goes on.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& append(const TweenPtr& tween);
    Sequence& join(const TweenPtr& tween);
    Sequence& insert(float at, const TweenPtr& tween);
    // The same for the end of a settings chain: seq->append(Tweens::scale(...)->setEase(e)).
    Sequence& append(Tween& tween) { return append(tween.shared_from_this()); }
    Sequence& join(Tween& tween) { return join(tween.shared_from_this()); }
    Sequence& insert(float at, Tween& tween) { return insert(at, tween.shared_from_this()); }
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback fn, Object* owner = nullptr);
    Sequence& insertCallback(float at, Callback fn, Object* owner = nullptr);
    size_t size() const { return items_.size(); }

protected:
    void render(double local, bool backward, int loop, bool callbacks) override;
    void onKilled() override;

private:
    struct Item {
        TweenPtr tween;
        double at = 0;
        Hook callback;
    };
    bool adopt(const TweenPtr& tween);
    void add(Item item);
    void rewindChildren();

    std::vector<Item> items_;
    double end_ = 0, lastStart_ = 0;
    double last_ = -1;
    int lastLoop_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
