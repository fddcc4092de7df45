#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A label that counts from `starting` to `ending` while `startCounting` is set, with one zoom
// when it nears the end.
class TextCounterAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    int starting = 0;
    int ending = 20;
    float val = 0;
    float speed = 0.1f;
    bool startCounting = false;
    float t = 0;
    bool isZoomTriggered = false;

    static void bind(engine::ClassInfo<TextCounterAnimator>& c);
    void update() override;
    // Bound as "onEnable": scene wiring restarts the count through it (it is not the enable
    // callback).
    void restartCount();

private:
    void zoom();
};
