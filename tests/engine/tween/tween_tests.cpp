/*
 * Steps the engine a set number of frames and checks the values, callbacks and lifetime of tweens.
 * A duration turns into a frame count at 1/60 s a frame, so 0.5 s ends on frame 30, and several
 * tests fail if an end comes one frame late. Tweens made through Tweens run by themselves under
 * TweenManager, but a tween added to a sequence is driven by that sequence alone. The last test
 * covers the component form, TweenScale and TweenPosition, which is started by its play methods.
 */
#include "TweenTestSupport.h"

using namespace engine;

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndScaledDoesNot) {
    float scaled = 0, unscaled = 0;
    bool scaledDone = false, unscaledDone = false;
    Tweens::value(0.f, 1.f, 0.5f, [&](float v) { scaled = v; })->onComplete([&] {
        scaledDone = true;
    });
    Tweens::value(0.f, 1.f, 0.5f, [&](float v) { unscaled = v; })
        ->setIgnoreTimeScale(true)
        .onComplete([&] { unscaledDone = true; });
    Time::setTimeScale(0, "pause screen");
    frames(15);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
    frames(15);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FALSE(scaledDone);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
    // The scaled tween has not advanced at all so far; 60 frames at half speed give it exactly its
    // 0.5 s.
    Time::setTimeScale(0.5f);
    frames(60);
    EXPECT_TRUE(scaledDone) << "0.5 s of game time at half speed";
}

TEST_F(TweenTest, EaseCurves) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // InOutQuad is two half parabolas: at 0.25 it gives 2 * 0.25^2 = 0.125, and at 0.75 the
    // mirror, 1 - 0.125 = 0.875. OutBounce touches 1 at 1/2.75 and again at 2/2.75. InBounce is
    // the same curve turned round, 1 - OutBounce(1 - t).
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBounce, 1 / 2.75f, 1.f},
        {Ease::OutBounce, 2 / 2.75f, 1.f},
        {Ease::InBounce, 1 - 1 / 2.75f, 0.f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 1 - applyEase(Ease::OutBounce, 0.5f)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(applyEase(c.ease, c.t), c.value, 1e-5) << int(c.ease) << " at " << c.t;
    }
    // Walks the enum by number, so it relies on values without gaps from 0 and on InOutBounce
    // being the last. A curve placed after it would go unchecked, and one that overshoots the
    // range 0 to 1 would fail here.
    for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(applyEase(Ease(e), 0), 0, 1e-6);
        EXPECT_NEAR(applyEase(Ease(e), 1), 1, 1e-6);
        for (float t = 0; t <= 1; t += 0.01f) {
            EXPECT_GE(applyEase(Ease(e), t), -1e-6);
            EXPECT_LE(applyEase(Ease(e), t), 1 + 1e-6);
        }
    }
}

TEST_F(TweenTest, MoveTakesItsStartWhenItStartsAndCompletesOnce) {
    auto* go = GameObject::create("bar");
    go->transform()->setPosition({0, 100, 0});
    int completions = 0;
    auto tween = Tweens::moveLocal(go->transform(), {0, -125, 0}, 0.8f);
    // OutBounce touches the target well before its end, so completion has to go by time: 0.8 s is
    // 48 frames, counted from the end of the delay at frame 30.
    tween->setEase(Ease::OutBounce).setDelay(0.5f).onComplete([&] { ++completions; });
    frames(20);
    go->transform()->setLocalPosition({10, 0, 0});  // moved during the delay: that is the start
    frames(10);                                     // the delay ends; 0.8 s to go
    EXPECT_TRUE(Tweens::isTweening(go->transform()));
    frames(47);
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(0, -125, 0));
    EXPECT_FALSE(tween->isActive());
    EXPECT_FALSE(Tweens::isTweening(go->transform()));
    frames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForEver) {
    struct Case {
        int loops;
        LoopType type;
        int framesRun;
        float value;
        int steps;
        bool done;
    };
    // The frame count over 30 gives the loops run: 75 / 30 = 2.5, so two steps and half way
    // through the third. In the endless case 6015 / 30 = 200.5, and the 1e-4 value tolerance
    // allows only 0.00005 s of drift after 100 s.
    const Case cases[] = {
        {3, LoopType::Restart, 75, 0.5f, 2, false},  // 1.25 s into 0.5 s loops
        {3, LoopType::Restart, 90, 1.0f, 3, true},
        {2, LoopType::Yoyo, 45, 0.5f, 1, false},  // on the way back
        {2, LoopType::Yoyo, 60, 0.0f, 2, true},
        {Tween::kInfinite, LoopType::Restart, 6015, 0.5f, 200, false},
    };
    for (const auto& c : cases) {
        // Callbacks of an unfinished tween still refer to the previous case's locals, so the
        // engine is reset before more frames run.
        Engine::reset();
        float v = -1;
        int steps = 0;
        bool done = false;
        auto t = Tweens::value(0.f, 1.f, 0.5f, [&](float x) { v = x; });
        t->setLoops(c.loops, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
            done = true;
        });
        frames(c.framesRun);
        EXPECT_NEAR(v, c.value, 1e-4) << c.loops << " " << int(c.type) << " " << c.framesRun;
        EXPECT_EQ(steps, c.steps) << c.loops << " " << c.framesRun;
        EXPECT_EQ(done, c.done) << c.loops << " " << c.framesRun;
    }
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderWithCallbacks) {
    // A pause, then three stars scaling in turn, each announcing its end: the star screen.
    std::vector<std::string> log;
    std::vector<GameObject*> stars;
    auto seq = Tweens::sequence();
    seq->appendInterval(0.4f);
    for (int i = 0; i < 3; ++i) {
        auto* star = GameObject::create("star" + std::to_string(i));
        star->transform()->setLocalScale(Vec3(0));
        stars.push_back(star);
        auto t = Tweens::scale(star->transform(), Vec3(1), 0.4f);
        t->setEase(Ease::InBounce).onComplete([&log, i] {
            log.push_back("star" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
        });
        seq->append(t);
    }
    auto* badge = GameObject::create("badge");
    // join starts its tween together with the one appended last, star2 at 1.2 s. Being 0.2 s long
    // it ends inside that part, so the total stays 0.4 + 3 * 0.4 = 1.6 s.
    seq->join(Tweens::moveLocal(badge->transform(), {0, 200, 0}, 0.2f));
    seq->appendCallback([&] { log.push_back("end@" + std::to_string(Time::frameCount())); });
    // Placed by absolute time, so it fires first, at frame 6, though it is added last.
    seq->insertCallback(0.1f,
                        [&] { log.push_back("early@" + std::to_string(Time::frameCount())); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.6f);
    EXPECT_EQ(TweenManager::count(), 1) << "nested tweens are driven by the sequence only";

    frames(20);
    EXPECT_EQ(stars[0]->transform()->localScale(), Vec3(0)) << "not reached yet";
    frames(110);
    // The pause ends at frame 24 and each star takes 24 more, giving 48, 72 and 96. At 96 the
    // star's own callback comes before the appended one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"early@6", "star0@48", "star1@72", "star2@96", "end@96"}));
    for (auto* s : stars) EXPECT_EQ(s->transform()->localScale(), Vec3(1));
    EXPECT_EQ(badge->transform()->localPosition(), Vec3(0, 200, 0));
    EXPECT_FALSE(seq->isActive());
}

TEST_F(TweenTest, SuccessiveMovesOfOneTargetStartWhereThePreviousEnded) {
    auto* go = GameObject::create("text");
    auto seq = Tweens::sequence();
    seq->append(Tweens::moveLocal(go->transform(), {10, 0, 0}, 0.5f));
    seq->append(Tweens::moveLocal(go->transform(), {10, 10, 0}, 0.5f));
    seq->setLoops(2, LoopType::Restart);
    // Frame 45 is half way through the second move. Had that move taken its start when it was
    // made, x would be 5 here, not 10.
    frames(45);
    EXPECT_NEAR(go->transform()->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(go->transform()->localPosition().y, 5, 1e-4);
    frames(30);  // second loop begins from the very start again
    // The first move keeps the start it took in loop one; taking it afresh from x = 10 would leave
    // x at 10.
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-4);
    EXPECT_NEAR(go->transform()->localPosition().y, 0, 1e-4);
}

TEST_F(TweenTest, TweenWhoseTargetIsDestroyedStopsWithoutCallingBack) {
    auto* a = GameObject::create("popup");
    auto* b = GameObject::create("other");
    auto* owner = GameObject::create("screen");
    int calls = 0;
    auto t = Tweens::scale(a->transform(), Vec3(2), 1.f);
    t->onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
    Tweens::delayedCall(
        0.2f, [&] { ++calls; }, owner);
    auto seq = Tweens::sequence();
    int seqEnd = 0;
    seq->append(Tweens::moveLocal(b->transform(), {1, 0, 0}, 0.3f)->onComplete([&] { ++calls; }));
    seq->append(Tweens::moveLocal(a->transform(), {0, 1, 0}, 0.3f)->onComplete([&] { ++calls; }));
    seq->appendCallback([&] { ++seqEnd; });
    frames(5);
    destroy(a);  // gone at the end of the next frame
    destroyImmediate(owner);
    frames(1);
    // The onUpdate of `t` was counting while its target lived; from here on, the completion of the
    // move on `b` is the one call still due.
    calls = 0;
    frames(120);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(calls, 1) << "only the sequence's tween on the live object called back";
    EXPECT_EQ(seqEnd, 1) << "the sequence goes on past a dead part";
    EXPECT_EQ(b->transform()->localPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, KillByTweenOrTargetAndCompleteOnKill) {
    auto* go = GameObject::create("label");
    int done = 0;
    auto a = Tweens::moveLocal(go->transform(), {5, 0, 0}, 1.f);
    a->onComplete([&] { ++done; });
    auto b = Tweens::scale(go->transform(), Vec3(3), 1.f);
    auto c = Tweens::value(0.f, 1.f, 1.f, [](float) {});
    frames(10);
    // Killing by target returns how many tweens it stopped; `true` takes them to their end values
    // and fires onComplete. `c` has no target, so it runs on.
    EXPECT_EQ(Tweens::kill(go->transform(), true), 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(go->transform()->localScale(), Vec3(3));
    EXPECT_TRUE(c->isActive());
    c->kill();
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(TweenManager::count(), 0);
}

TEST_F(TweenTest, PunchScaleSpringsBackToTheStart) {
    auto* go = GameObject::create("video button");
    go->transform()->setLocalScale(Vec3(1));
    float biggest = 0, smallest = 10;
    auto t = Tweens::punchScale(go->transform(), Vec3(0.5f), 1.2f, 6, 1);
    t->onUpdate([&] {
        biggest = std::max(biggest, go->transform()->localScale().x);
        smallest = std::min(smallest, go->transform()->localScale().x);
    });
    frames(80);
    EXPECT_EQ(go->transform()->localScale(), Vec3(1));
    EXPECT_GT(biggest, 1.4f);
    EXPECT_LE(biggest, 1.5f);
    EXPECT_LT(smallest, 0.7f) << "elasticity 1 swings back past the start";

    // With elasticity 0 the scale must not dip below its start, which is the exact 1 that the
    // first punch left behind.
    Tweens::punchScale(go->transform(), Vec3(0.5f), 1.2f, 6, 0)->onUpdate([&] {
        EXPECT_GE(go->transform()->localScale().x, 1 - 1e-5);
    });
    frames(80);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndStartsNoTrouble) {
    LogCount exceptions(LogType::Exception);
    bool next = false;
    Tweens::delayedCall(0.1f, [] { throw std::runtime_error("bad handler"); });
    Tweens::delayedCall(0.2f, [&] {
        // A callback may start more tweens; they begin in the next pass.
        Tweens::delayedCall(0, [&] { next = true; });
    });
    // The throw comes at frame 6 and must not stop the second call, due at frame 12. The call that
    // one adds has no delay, yet waits for frame 13.
    frames(12);
    EXPECT_EQ(exceptions(), 1);
    EXPECT_FALSE(next);
    frames(1);
    EXPECT_TRUE(next);
}

TEST_F(TweenTest, PlayBackwardsRewindAndRestart) {
    float v = 0;
    int done = 0;
    auto t = Tweens::value(0.f, 10.f, 0.5f, [&](float x) { v = x; });
    t->setAutoKill(false).onComplete([&] { ++done; });
    frames(30);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_TRUE(t->isActive()) << "kept for another play";
    t->playBackwards();
    frames(15);
    EXPECT_NEAR(v, 5.f, 1e-3);
    frames(15);
    EXPECT_NEAR(v, 0.f, 1e-5);
    EXPECT_FALSE(t->isPlaying());
    t->playForward();
    frames(30);
    // Two forward plays have ended; running back to the start did not count as a completion.
    EXPECT_EQ(done, 2);
    t->restart();
    frames(6);
    EXPECT_NEAR(v, 2.f, 1e-3);
    // Rewinding writes the start value at once, with no frame needed, and the tween then stays
    // there.
    t->rewind();
    EXPECT_NEAR(v, 0.f, 1e-5);
    frames(10);
    EXPECT_NEAR(v, 0.f, 1e-5);
}

TEST_F(TweenTest, TweenComponentsPlayForwardBackwardAndReset) {
    class Badge : public Behaviour {
    public:
        // finishedMessage names the method by its text, so Shown has to be bound under the same
        // string.
        static void bind(ClassInfo<Badge>& c) { c.method("Shown", &Badge::Shown); }
        void Shown() { ++shown; }
        int shown = 0;
    };
    auto* go = GameObject::create("badge");
    auto* badge = go->addComponent<Badge>();
    auto* scale = go->addComponent<TweenScale>();
    scale->from = Vec3(0);
    scale->to = Vec3(1);
    scale->duration = 0.5f;
    scale->finishedMessage = "Shown";
    int finished = 0;
    scale->finished().subscribe([&] { ++finished; });
    auto* pos = go->addComponent<TweenPosition>();
    pos->from = Vec3(0, -100, 0);
    pos->to = Vec3(0, 0, 0);
    pos->duration = 1;
    pos->ease = Ease::OutQuad;
    pos->ignoreTimeScale = true;

    scale->playForward();
    pos->playForward();
    Time::setTimeScale(0, "test");
    // The position ignores the time scale: after 0.5 s of its 1 s, OutQuad gives 0.75, so y is
    // -100 + 75 = -25.
    frames(30);
    EXPECT_FLOAT_EQ(scale->factor(), 0.f) << "scaled time stands still";
    EXPECT_NEAR(go->transform()->localPosition().y, -25, 1e-3) << "out-quad half way";
    Time::setTimeScale(1, "test");
    frames(30);
    EXPECT_EQ(go->transform()->localScale(), Vec3(1));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(badge->shown, 1);
    scale->playBackward();
    frames(15);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4);
    scale->resetToBeginning();
    EXPECT_EQ(go->transform()->localScale(), Vec3(0));
    EXPECT_FALSE(scale->isPlaying());
    scale->style = TweenStyle::PingPong;
    scale->restart();
    // 45 frames are 1.5 passes of 0.5 s: one up, then half way down, with the tween still playing.
    frames(45);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4) << "on its way back";
    EXPECT_TRUE(scale->isPlaying());
}
