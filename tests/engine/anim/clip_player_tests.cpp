/*
 * Tests the component that plays clips by name without a state machine: when a clip counts as
 * playing, how speed, fades, queues and wrap modes change that, and what events and curves do to
 * the object. Clips are added, started and then advanced by whole frames, so nearly every
 * expectation is a frame count derived from length / speed. Gameplay code can use isPlaying() as a
 * timer, which is why the tests are strict about the exact frame in which a clip ends.
 */
#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"

using namespace engine;

namespace {

// Plays `clip` whenever nothing plays, like a weapon's rate-of-fire gate, and notes the frames.
class Shooter : public Behaviour {
public:
    // Has to be assigned before the first frame, because update uses it without a check.
    Ref<Animation> anim;
    std::string clip = "fire";
    std::vector<int64_t> shots;
    void update() override {
        // The clip is the only timer here: the gap between two shots is exactly the number of
        // frames for which it reports playing.
        if (anim->isPlaying()) return;
        shots.push_back(Time::frameCount());
        anim->play(clip);
        EXPECT_TRUE(anim->isPlaying()) << "a clip counts as playing in the frame it starts";
    }
};

struct Rig {
    GameObject* go;
    Animation* anim;
};

// The order matters: "fire" is added first, and the default clip test expects the first clip to be
// chosen. "ready" lasts 30 frames at 60 fps, a number several tests count on.
Rig makeRig() {
    auto* go = GameObject::create("view model");
    auto* anim = go->addComponent<Animation>();
    anim->addClip("fire", 0.55f);
    anim->addClip("reload", 2.0f);
    anim->addClip("idle", 1.0f, WrapMode::Loop);
    anim->addClip("ready", 0.5f);
    return {go, anim};
}

}  // namespace

class ClipPlayerTest : public AnimTest {};

// The rate of fire is the fire clip's length / speed, counted in whole frames from the frame
// a shot starts: the next shot comes in the first frame at least that long after.
TEST_F(ClipPlayerTest, OnceClipStopsCountingAtLengthOverSpeed) {
    struct Case {
        float length, speed, fps;
        int64_t framesBetweenShots;
    };
    // Except at 144 fps, length / speed comes to a whole number of frames. There a small rounding
    // error in the summed time would delay the shot by one frame, so these cases check that the
    // end is still recognised.
    const Case cases[] = {
        {0.55f, 1.1f, 60, 30},  // 0.5 s at 60 fps
        {0.5f, 1.0f, 30, 15},  {0.1f, 1.0f, 60, 6},
        {1.0f, 2.0f, 120, 60}, {0.3f, 1.0f, 144, 44},  // 43.2 frames -> the 44th
        {0.55f, 1.1f, 50, 25},
    };
    for (const auto& c : cases) {
        // Removes the gun of the previous case, which would otherwise keep shooting alongside the
        // new one.
        Engine::reset();
        auto* go = GameObject::create("gun");
        auto* anim = go->addComponent<Animation>();
        anim->addClip("fire", c.length);
        anim->setSpeed("fire", c.speed);
        auto* shooter = go->addComponent<Shooter>();
        shooter->anim = anim;
        // With 30 frames between shots this runs 91 frames and allows shots in the 1st, 31st, 61st
        // and 91st. The two gaps checked below need three of them.
        frames(int(c.framesBetweenShots * 3 + 1), 1.f / c.fps);
        ASSERT_GE(shooter->shots.size(), 3u) << c.length << "/" << c.speed << "@" << c.fps;
        EXPECT_EQ(shooter->shots[1] - shooter->shots[0], c.framesBetweenShots)
            << c.length << "/" << c.speed << "@" << c.fps;
        EXPECT_EQ(shooter->shots[2] - shooter->shots[1], c.framesBetweenShots);
    }
}

TEST_F(ClipPlayerTest, PlayStopsTheOthersAndStopEndsEverything) {
    auto rig = makeRig();
    rig.anim->play("reload");
    rig.anim->play("fire");
    EXPECT_TRUE(rig.anim->isPlaying("fire"));
    EXPECT_FALSE(rig.anim->isPlaying("reload"));
    // An unknown name is simply not playing.
    EXPECT_FALSE(rig.anim->isPlaying("nothing by this name"));
    rig.anim->stop();
    EXPECT_FALSE(rig.anim->isPlaying());
    EXPECT_FLOAT_EQ(rig.anim->clipLength("reload"), 2.0f);
}

TEST_F(ClipPlayerTest, SpeedZeroFreezesButStillPlaysAndSpeedStaysOnTheClip) {
    auto rig = makeRig();
    rig.anim->play("fire");
    frames(3);
    rig.anim->setSpeed("fire", 0);
    const double frozenAt = rig.anim->state("fire")->time();
    // Ten seconds, far beyond the 0.55 s clip: at speed 0 the end is never reached, so the clip
    // keeps counting as playing.
    frames(600);
    EXPECT_TRUE(rig.anim->isPlaying("fire"));
    EXPECT_TRUE(rig.anim->isPlaying());
    EXPECT_DOUBLE_EQ(rig.anim->state("fire")->time(), frozenAt);

    // A speed set before play is kept by the next play too.
    rig.anim->stop();
    rig.anim->setSpeed("fire", 2.2f);
    // The speed is not set again in the second round, which must still end after 15 frames. After
    // 14 frames the clip is at 14/60 x 2.2 = 0.513 s.
    for (int round = 0; round < 2; ++round) {
        rig.anim->play("fire");
        frames(14);
        EXPECT_TRUE(rig.anim->isPlaying("fire")) << round;
        frames(1);  // 15 frames x 1/60 x 2.2 = 0.55
        EXPECT_FALSE(rig.anim->isPlaying("fire")) << round;
    }
}

TEST_F(ClipPlayerTest, TimeScaleZeroFreezesClips) {
    auto rig = makeRig();
    rig.anim->play("ready");
    frames(10);
    Time::setTimeScale(0, "test");
    // These 200 frames would end the clip several times over if they counted.
    frames(200);
    EXPECT_TRUE(rig.anim->isPlaying("ready"));
    Time::setTimeScale(1, "test");
    frames(20);  // 30 frames of 1/60 in all
    EXPECT_FALSE(rig.anim->isPlaying("ready"));
}

TEST_F(ClipPlayerTest, CrossFadeBlendsOutTheOldClipAndIsIdempotent) {
    auto rig = makeRig();
    rig.anim->play("idle");
    frames(5);
    rig.anim->addClip("run", 1.0f, WrapMode::Loop);
    // Six frames are 0.1 s, half of the 0.2 s fade, so both weights stand at 0.5. A repeated
    // request for the clip already fading in must restart neither its time nor its weight, or the
    // fade would never finish.
    for (int i = 0; i < 6; ++i) {  // asked every frame, as a chainsaw does
        rig.anim->crossFade("run", 0.2f);
        frames(1);
    }
    EXPECT_TRUE(rig.anim->isPlaying("idle")) << "still fading out";
    EXPECT_NEAR(rig.anim->state("run")->weight(), 0.5f, 1e-4);
    EXPECT_NEAR(rig.anim->state("idle")->weight(), 0.5f, 1e-4);
    EXPECT_NEAR(rig.anim->state("run")->time(), 6.0 / 60, 1e-6) << "not restarted";
    // With these the fade has had its full 0.2 s: the old clip stops and the new one has the whole
    // weight.
    for (int i = 0; i < 6; ++i) {
        rig.anim->crossFade("run", 0.2f);
        frames(1);
    }
    EXPECT_FALSE(rig.anim->isPlaying("idle"));
    EXPECT_TRUE(rig.anim->isPlaying("run"));
    EXPECT_FLOAT_EQ(rig.anim->state("run")->weight(), 1.0f);
}

TEST_F(ClipPlayerTest, QueuedCrossFadeStartsWhenTheOthersEndWithoutAGap) {
    auto rig = makeRig();
    rig.anim->play("ready");
    rig.anim->crossFadeQueued("idle", 0.3f);
    int idleFrom = -1;
    for (int f = 1; f <= 40; ++f) {
        frames(1);
        // Checked in every frame, since a single frame with nothing playing between the two clips
        // would let a gate like Shooter fire.
        EXPECT_TRUE(rig.anim->isPlaying()) << "frame " << f;
        if (idleFrom < 0 && rig.anim->isPlaying("idle")) idleFrom = f;
    }
    EXPECT_EQ(idleFrom, 30) << "ready lasts 30 frames; idle takes over in the frame it ends";
    EXPECT_FALSE(rig.anim->isPlaying("ready"));

    // With nothing playing a queued clip starts at once; a play cancels the queue.
    rig.anim->stop();
    rig.anim->playQueued("fire");
    EXPECT_TRUE(rig.anim->isPlaying("fire"));
    rig.anim->crossFadeQueued("reload");
    rig.anim->play("ready");
    // "ready" ends after 30 of these frames. Had "reload" stayed in the queue, it would be playing
    // now.
    frames(40);
    EXPECT_FALSE(rig.anim->isPlaying());
}

TEST_F(ClipPlayerTest, WrapModesAtTheEnd) {
    auto rig = makeRig();
    rig.anim->addClip("hold", 0.25f, WrapMode::ClampForever);
    rig.anim->addClip("swing", 0.25f, WrapMode::PingPong);
    for (const char* name : {"idle", "hold", "swing"}) {
        rig.anim->play(name);
        // 1.5 s is past the length of all three clips, so a clip still playing shows that its wrap
        // mode has no end.
        frames(90);
        EXPECT_TRUE(rig.anim->isPlaying(name)) << name;
    }
    const auto* hold = rig.anim->state("hold");
    // localTime turns elapsed time into a position in the clip: held at the end, 10 s gives 0.25.
    EXPECT_DOUBLE_EQ(hold->clip().localTime(10.0, hold->wrapMode()), 0.25);
    const auto* swing = rig.anim->state("swing");
    // 0.25 s forward and then 0.15 s back leaves 0.25 - 0.15 = 0.1.
    EXPECT_NEAR(swing->clip().localTime(0.4, swing->wrapMode()), 0.1, 1e-9);
}

TEST_F(ClipPlayerTest, EventsFireOncePerPassAndRunTimeEventsAreNotDoubled) {
    auto rig = makeRig();
    rig.go->addComponent<CallRecorder>();
    // Two objects preparing the same clip add the same event twice: it must still fire once.
    rig.anim->addEvent("idle", {0.5f, "FootStep", {}});
    rig.anim->addEvent("idle", {0.5f, "FootStep", {}});
    // Hit and ThrowGernade sit on the two edges of the clip, where an event is easily missed or
    // fired twice.
    rig.anim->addEvent("fire", {0.0f, "Hit", 3});
    rig.anim->addEvent("fire", {0.55f, "ThrowGernade", {}});

    rig.anim->play("idle");
    frames(192);  // 3.2 s: passes 0.5, 1.5 and 2.5
    EXPECT_EQ(CallRecorder::count("FootStep"), 3);

    rig.anim->play("fire");
    frames(60);
    EXPECT_EQ(CallRecorder::count("Hit"), 1) << "an event at 0 fires when the clip starts";
    // Indices 0 to 2 are the three footsteps, so the call from "fire" is the fourth.
    EXPECT_EQ(CallRecorder::calls()[3].arg, 3);
    EXPECT_EQ(CallRecorder::count("ThrowGernade"), 1) << "an event at the end fires once";
}

TEST_F(ClipPlayerTest, EventReceiverMayStopOrDestroy) {
    class Stopper : public Behaviour {
    public:
        static void bind(ClassInfo<Stopper>& c) { c.method("Boom", &Stopper::Boom); }
        // Destroys the object, and with it the Animation that is delivering the event, in the
        // middle of that delivery. The player must not go on using itself once the receiver
        // returns.
        void Boom() { destroyImmediate(gameObject()); }
    };
    auto rig = makeRig();
    rig.go->addComponent<Stopper>();
    rig.anim->addEvent("fire", {0.1f, "Boom", {}});
    rig.anim->play("fire");
    // Taken while the object is alive. The Ref turns false when its object is destroyed, which the
    // plain pointer in rig cannot show.
    Ref<GameObject> go(rig.go);
    // The event comes at the 6th frame, and the rest check that later frames cope with the object
    // being gone.
    frames(30);
    EXPECT_FALSE(go);
}

TEST_F(ClipPlayerTest, TransformCurvesMoveTheObjectAndItsChildren) {
    auto rig = makeRig();
    auto* slide = GameObject::create("Slide");
    slide->transform()->setParent(rig.go->transform(), false);
    auto clip = AnimationClip::create("kick", 1.0f);
    // An empty path means the object that carries the Animation; "Slide" names its child.
    clip->addCurve(
        TransformCurve("", CurveProperty::Position, {{0, Vec3(0, 0, 0)}, {1, Vec3(0, 0, -1)}}));
    clip->addCurve(TransformCurve("Slide", CurveProperty::Rotation,
                                  {{0, Vec3(0, 0, 0)}, {1, Vec3(0, 90, 0)}}));
    rig.anim->addClip(clip);
    rig.anim->play("kick");
    // Half of the 1 s clip, so both curves are midway: z at -0.5 and the turn at 45 of 90 degrees.
    frames(30);
    EXPECT_NEAR(rig.go->transform()->localPosition().z, -0.5f, 1e-4);
    EXPECT_NEAR(math::angle(slide->transform()->localRotation(), math::euler(0, 45, 0)), 0, 0.01);
}

// A once clip whose end does not fall on a frame still leaves its parts at its last key (a kick
// that ends at rest ends at rest), and a clip stopped midway leaves them where it was.
TEST_F(ClipPlayerTest, AOnceClipLeavesItsLastPose) {
    auto rig = makeRig();
    auto clip = AnimationClip::create("kick", 0.31f);
    clip->addCurve(
        TransformCurve("", CurveProperty::Position,
                       {{0, Vec3(0, 0, 0)}, {0.05f, Vec3(0, 0, -1)}, {0.31f, Vec3(0, 0, 0)}}));
    rig.anim->addClip(clip);
    rig.anim->play("kick");
    // 0.31 s is 18.6 frames, so the 19th oversteps the end. The last key has to be applied all the
    // same, or the object would stay where the 18th frame put it, slightly off 0.
    frames(30);
    EXPECT_FALSE(rig.anim->isPlaying());
    EXPECT_NEAR(rig.go->transform()->localPosition().z, 0, 1e-5);
    rig.anim->play("kick");
    // Stops at 0.1 s, on the way back from -1 to 0: z is about -1 + 0.05 / 0.26 = -0.81, well
    // below the -0.2 checked.
    frames(6);
    rig.anim->stop();
    const float midway = rig.go->transform()->localPosition().z;
    frames(10);
    EXPECT_LT(midway, -0.2f);
    EXPECT_FLOAT_EQ(rig.go->transform()->localPosition().z, midway);
}

TEST_F(ClipPlayerTest, DefaultClipAndAutoPlay) {
    auto rig = makeRig();
    EXPECT_EQ(rig.anim->clipName(), "fire") << "the first clip when none is named";
    rig.anim->setClip("reload");
    EXPECT_FLOAT_EQ(rig.anim->length(), 2.0f);
    EXPECT_FALSE(rig.anim->isPlaying()) << "no auto-play unless asked";
    rig.anim->setPlayAutomatically(true);
    // Switching the object off and on enables the component again, and that is when the auto-play
    // flag takes effect.
    rig.go->setActive(false);
    rig.go->setActive(true);
    EXPECT_TRUE(rig.anim->isPlaying("reload"));
}
