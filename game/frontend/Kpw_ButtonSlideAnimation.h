#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// The side a sliding button comes in from. Scene files give the number.
enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

// Slides a button or panel into its anchored place from off screen, on real time so it also
// runs while the game is paused; optionally after another slide has ended, so a column of
// buttons comes in one after the other.
class Kpw_ButtonSlideAnimation : public engine::Behaviour {
public:
    SlideFrom slideFrom = SlideFrom::Left;
    bool actWhenEnabled = false;
    bool playSound = true;
    engine::Ref<engine::RectTransform> getRect;
    engine::Vec2 originalPosition{0};
    bool actNow = false;
    bool endedAnimation = false;
    engine::Ref<Kpw_ButtonSlideAnimation> playWhenThisEnds;
    float speed = 3000;
    engine::Ref<engine::AudioSource> slidingAudioSource;

    static constexpr float kOffX = 1700, kOffY = 1600, kArrived = 0.05f;

    static void bind(engine::ClassInfo<Kpw_ButtonSlideAnimation>& c);

    void SetOffset();
    void Animate();

    void update() override;

protected:
    void awake() override;
    void onEnable() override;

private:
    void step();
    void arrive();
};
