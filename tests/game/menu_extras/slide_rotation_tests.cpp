/*
 * Checks the buttons that slide in when shown and the model that turns by itself or under a
 * finger. A slide is configured on an inactive object; activating it records the current place as
 * home and puts the button off screen, and engine frames then carry it back until endedAnimation
 * is set. A slide can also wait for another one to end, or for a call to Animate. Time scale,
 * sound and repeated showing are varied around that same path.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/frontend/CharacterRotation.h"
#include "game/frontend/Kpw_ButtonSlideAnimation.h"
#include "tests/game/menu_extras/MenuExtrasKit.h"

namespace extras {
namespace {

class MenuExtrasSlide : public ExtrasTest {
protected:
    // A button at `home` that slides in from `from` every time it is shown.
    Kpw_ButtonSlideAnimation* button(SlideFrom from, bool whenEnabled = true,
                                     const char* name = "Button", engine::Vec2 home = {40, -200}) {
        // Buttons of one test share a canvas, made on the first call.
        if (!canvas_) canvas_ = canvas();
        engine::GameObject* go = uiChild(canvas_, name);
        // Kept inactive while it is set up. On an active object the slide could begin before its
        // home, side and mode are set; the test starts it by activating the object.
        go->setActive(false);
        go->getComponent<engine::RectTransform>()->setAnchoredPosition(home);
        auto* slide = go->addComponent<Kpw_ButtonSlideAnimation>();
        slide->slideFrom = from;
        slide->actWhenEnabled = whenEnabled;
        return slide;
    }
    static engine::Vec2 at(Kpw_ButtonSlideAnimation* s) { return s->getRect->anchoredPosition(); }
    // Frames until the slide ends, at most `limit`.
    static int framesToEnd(Kpw_ButtonSlideAnimation* s, int limit = 200) {
        // A return value equal to the limit means the slide did not end in time, which is why
        // callers compare with 200 or check endedAnimation.
        int n = 0;
        while (!s->endedAnimation && n < limit) frames(1), ++n;
        return n;
    }
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(MenuExtrasSlide, StartsOffScreenOnItsSideAndReachesHome) {
    struct Case {
        SlideFrom from;
        engine::Vec2 start;
    };
    // Only the axis of the slide changes and the other keeps its home value. The start is a fixed
    // place and not an offset from home: from the left it is x = -1700, not 40 - 1700.
    const Case cases[] = {{SlideFrom::Left, {-1700, -200}},
                          {SlideFrom::Right, {1700, -200}},
                          {SlideFrom::Top, {40, 1600}},
                          {SlideFrom::Buttom, {40, -1600}}};
    for (const Case& c : cases) {
        Kpw_ButtonSlideAnimation* s = button(c.from);
        s->gameObject()->setActive(true);
        EXPECT_EQ(at(s), c.start) << int(c.from);
        EXPECT_EQ(s->originalPosition, engine::Vec2(40, -200));
        const int n = framesToEnd(s);
        // An exact match, so the last step has to land on home instead of passing it or stopping
        // just short.
        EXPECT_EQ(at(s), engine::Vec2(40, -200)) << int(c.from);
        EXPECT_LT(n, 200);
    }
}

TEST_F(MenuExtrasSlide, RightSlideTakesAboutAHalfSecondAndRunsWhilePaused) {
    // A running and a stopped clock must give the same frame count, which holds only if the slide
    // uses unscaled time.
    for (float scale : {1.f, 0.f}) {
        engine::Time::setTimeScale(scale, "test");
        // Home is at x = 0 here, which makes the distance exactly 1700 and the frame count easy to
        // derive.
        Kpw_ButtonSlideAnimation* s = button(SlideFrom::Right, true, "Button", {0, -200});
        s->gameObject()->setActive(true);
        EXPECT_EQ(at(s), engine::Vec2(1700, -200));
        frames(1);  // the start frame moves it already
        // One frame covers 3000 / 60 = 50 units, and 1700 / 50 gives the 34 frames expected below.
        EXPECT_NEAR(1700 - at(s).x, 3000 * kFrame, 0.01f) << scale;
        // 1700 units at 3000 per second: 0.57 s, 34 frames of 1/60 s.
        const int n = 1 + framesToEnd(s);
        EXPECT_EQ(n, 34) << scale;
        EXPECT_NEAR(n * kFrame, 0.57f, 0.01f);
        // A slide that acts on enable stays enabled when it ends, so it can run again the next
        // time it is shown.
        EXPECT_TRUE(s->enabled());
    }
}

TEST_F(MenuExtrasSlide, ChainedSlideWaitsForTheOtherToEnd) {
    Kpw_ButtonSlideAnimation* first = button(SlideFrom::Left, true, "First");
    Kpw_ButtonSlideAnimation* second = button(SlideFrom::Left, true, "Second");
    second->playWhenThisEnds = engine::Ref<Kpw_ButtonSlideAnimation>(first);
    first->gameObject()->setActive(true);
    second->gameObject()->setActive(true);
    int n = 0;
    while (!first->endedAnimation && n < 200) {
        // While the first slide is under way, the second must already be parked off screen and not
        // move at all.
        EXPECT_EQ(at(second), engine::Vec2(-1700, -200)) << "frame " << n;
        frames(1), ++n;
    }
    ASSERT_TRUE(first->endedAnimation);
    // One more frame lets the second slide notice the end, whichever of the two is updated first.
    frames(1);
    EXPECT_GT(at(second).x, -1700);
    framesToEnd(second);
    EXPECT_EQ(at(second), engine::Vec2(40, -200));
}

TEST_F(MenuExtrasSlide, ShownAgainItSlidesInAgain) {
    Kpw_ButtonSlideAnimation* s = button(SlideFrom::Top);
    s->gameObject()->setActive(true);
    framesToEnd(s);
    // No frame runs between hiding and showing, so the restart has to happen in the activation
    // itself. Home must survive it: the second slide ends at the old place, not where the button
    // was parked.
    s->gameObject()->setActive(false);
    s->gameObject()->setActive(true);
    EXPECT_FALSE(s->endedAnimation);
    EXPECT_EQ(at(s), engine::Vec2(40, 1600));
    framesToEnd(s);
    EXPECT_EQ(at(s), engine::Vec2(40, -200));
}

// A slide started by code (not on enable) comes all the way home, also when it first waits
// for another, and only then switches itself off.
TEST_F(MenuExtrasSlide, OneShotSlideFinishesBeforeSwitchingOff) {
    Kpw_ButtonSlideAnimation* first = button(SlideFrom::Left, true, "First");
    // With acting on enable turned off, activation only parks the button at its start; movement
    // waits for Animate.
    Kpw_ButtonSlideAnimation* s = button(SlideFrom::Right, false, "Second");
    s->playWhenThisEnds = engine::Ref<Kpw_ButtonSlideAnimation>(first);
    first->gameObject()->setActive(true);
    s->gameObject()->setActive(true);
    EXPECT_EQ(at(s), engine::Vec2(1700, -200));
    frames(3);
    EXPECT_EQ(at(s), engine::Vec2(1700, -200)) << "nothing moves it before Animate";
    s->Animate();
    // This covers both the rest of the first slide and the whole of the second, within the limit
    // of 200 frames.
    framesToEnd(s);
    EXPECT_TRUE(s->endedAnimation);
    EXPECT_EQ(at(s), engine::Vec2(40, -200));
    // Switching off is the last step. If the component disabled itself while still waiting or
    // moving, it would get no more updates and stay off screen.
    EXPECT_FALSE(s->enabled());
}

TEST_F(MenuExtrasSlide, SlidingSoundPlaysWhileMovingAndStopsAtHome) {
    for (bool sound : {true, false}) {
        Kpw_ButtonSlideAnimation* s = button(SlideFrom::Right);
        s->playSound = sound;
        auto* source = s->gameObject()->addComponent<engine::AudioSource>();
        // The clip lasts 5 s, far longer than the slide, so silence at home means that the slide
        // stopped it and not that it ran out.
        source->setClip(engine::AudioClip::create("slide", 5.f));
        // Without this the source could start by itself and the case with playSound off would not
        // prove anything.
        source->setPlayOnAwake(false);
        s->gameObject()->setActive(true);
        frames(2);
        EXPECT_EQ(source->isPlaying(), sound);
        framesToEnd(s);
        EXPECT_FALSE(source->isPlaying());
    }
}

class MenuExtrasRotation : public ExtrasTest {};

TEST_F(MenuExtrasRotation, IdleSpinAndFingerDrag) {
    engine::GameObject* model = engine::GameObject::create("Showcase");
    model->addComponent<CharacterRotation>();
    frames(60);
    // -0.1 x speed 2 degrees per second.
    EXPECT_NEAR(model->transform()->eulerAngles().y, 360 - 0.2f, 0.01f);

    // Back to no rotation, so that the drag is measured from a known pose.
    model->transform()->setRotation(engine::Quat(1, 0, 0, 0));
    // The touch gets a frame of its own before the angle is read, so the next frame sees a
    // movement of exactly 10 px.
    engine::Input::beginTouch(1, {500, 300});
    frames(1);
    const float before = model->transform()->eulerAngles().y;
    engine::Input::moveTouch(1, {510, 300});
    frames(1);
    float turned = model->transform()->eulerAngles().y - before;
    // Turning back through zero reads as almost a full circle: from 0 to 359.73 looks like +359.73
    // but is -0.27. Both corrections bring the difference into the range -180 to 180.
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    // 10 px x speed 2 x -0.8 x the frame time.
    EXPECT_NEAR(turned, 10 * 2 * -0.8f * kFrame, 1e-3f);
}

}  // namespace
}  // namespace extras
