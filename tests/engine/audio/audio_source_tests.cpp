/*
 * Drives sources frame by frame on a manual clock and compares two views: what a source reports
 * (playing, paused, time) and what reached the recording backend (starts, voices, volumes). Unless
 * a test passes its own step, a frame is a sixtieth of a second, so 30 frames are half a second.
 * The two views may differ on purpose: a source behind a closed gate or with an empty clip plays
 * by its own account while no voice sounds. Backend counts add up until they are cleared or the
 * backend is replaced, so tests do one or the other before counting afresh.
 */
#include "AudioTestSupport.h"

using namespace engine;

namespace {

// Plays its source whenever it is silent, the way a looped footstep or an engine hum is kept up.
class KeepPlaying : public Behaviour {
public:
    Ref<AudioSource> source;
    std::vector<int64_t> starts;
    void update() override {
        if (source->isPlaying()) return;
        // Noted only on a restart, so the gap between two entries is the clip's length in frames.
        starts.push_back(Time::frameCount());
        source->play();
        EXPECT_TRUE(source->isPlaying()) << "a clip counts as playing in the frame it starts";
    }
};

AudioSource* makeSource(const char* clip, float length) {
    auto* go = GameObject::create("speaker");
    auto* src = go->addComponent<AudioSource>();
    src->setClip(AudioClip::create(clip, length));
    return src;
}

}  // namespace

TEST_F(AudioTest, IsPlayingEndsAtLengthOverPitchOnTheManualClock) {
    struct Case {
        float length, pitch, fps;
        int64_t framesBetweenStarts;
    };
    // Frames between starts are length / pitch * fps, rounded up: 1.0 / 0.5 * 30 = 60, and 0.3 *
    // 144 = 43.2 gives 44 because a clip can only be seen to end on a whole frame.
    const Case cases[] = {
        {0.5f, 1.0f, 60, 30},   {0.5f, 2.0f, 60, 15},  {1.0f, 0.5f, 30, 60},
        {0.25f, 1.0f, 144, 36}, {0.3f, 1.0f, 144, 44},  // 43.2 frames -> the 44th
    };
    for (const auto& c : cases) {
        Engine::reset();
        auto* src = makeSource("step", c.length);
        src->setPitch(c.pitch);
        auto* keeper = src->gameObject()->addComponent<KeepPlaying>();
        // Must be set before the first frame, since update() reads it without a check.
        keeper->source = src;
        // With n frames between starts they fall on frames 1, 1 + n, 1 + 2n and 1 + 3n, so this is
        // enough for the two gaps compared below.
        frames(int(c.framesBetweenStarts * 3 + 1), 1.f / c.fps);
        ASSERT_GE(keeper->starts.size(), 3u);
        EXPECT_EQ(keeper->starts[1] - keeper->starts[0], c.framesBetweenStarts)
            << c.length << "/" << c.pitch << "@" << c.fps;
        EXPECT_EQ(keeper->starts[2] - keeper->starts[1], c.framesBetweenStarts);
    }
}

TEST_F(AudioTest, SoundsRunOnRealTimeUnlessTheListenerIsPaused) {
    auto* src = makeSource("alarm", 0.5f);
    src->play();
    Time::setTimeScale(0, "test");
    // 30 frames are 0.5 s of real time, the whole clip, although game time stands still.
    frames(30);
    EXPECT_FALSE(src->isPlaying()) << "the game's pause does not hold sounds";

    auto* menu = makeSource("click", 0.5f);
    menu->setIgnoreListenerPause(true);
    src->play();
    menu->play();
    AudioListener::setPause(true);
    EXPECT_TRUE(backend->paused());
    frames(60);
    EXPECT_TRUE(src->isPlaying());
    // The pause came before any frame ran, so the held source is still at its very start.
    EXPECT_NEAR(src->time(), 0.0, 1e-9);
    EXPECT_FALSE(menu->isPlaying()) << "a source that ignores the pause goes on";
    AudioListener::setPause(false);
    // The full half second is still to play after the pause, and 30 frames just use it up.
    frames(30);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndCountAsPlaying) {
    auto* src = makeSource("music", 10.f);
    src->setVolume(0.8f);
    src->play();
    auto shot = AudioClip::create("shot", 0.2f);
    src->playOneShot(shot, 0.5f);
    src->playOneShot(shot, 0.5f);
    EXPECT_EQ(src->oneShotCount(), 2);
    EXPECT_EQ(backend->count(NullAudioBackend::Kind::Start, "shot"), 2);
    // The last recorded call is the second one-shot's start: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(backend->calls().back().value, 0.4f) << "volume x scale";
    // Stopping ends the one-shots along with the clip, so no voice is left.
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(backend->liveVoices(), 0u);

    // A one-shot alone keeps the source "playing" until it ends: an empty-click gate relies on it.
    src->playOneShot(shot);
    // 0.2 s is 12 frames: the shot still counts after 11 and is over on the twelfth.
    frames(11);
    EXPECT_TRUE(src->isPlaying());
    frames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(backend->liveVoices(), 0u);
}

TEST_F(AudioTest, PauseHoldsTimeAndPlayStartsOver) {
    auto* src = makeSource("engine", 1.f);
    src->play();
    frames(30);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    // Two seconds pass, twice the clip's length, and the time stays at the 0.5 s reached before
    // the pause.
    frames(120);
    EXPECT_NEAR(src->time(), 0.5, 1e-4);
    src->unPause();
    EXPECT_TRUE(src->isPlaying());
    // Half of the clip is left, so it lasts 29 more frames and ends on the thirtieth.
    frames(29);
    EXPECT_TRUE(src->isPlaying());
    frames(1);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    frames(30);
    // Playing a source that is already playing restarts it, so the time drops from 0.5 s to 0.
    src->play();
    EXPECT_NEAR(src->time(), 0.0, 1e-9);
}

TEST_F(AudioTest, LoopingClipWrapsAndVolumePitchReachTheVoice) {
    auto* src = makeSource("loop", 0.5f);
    src->setLoop(true);
    src->play();
    frames(80);
    EXPECT_TRUE(src->isPlaying());
    // 80 frames are 1.333 s; less two whole rounds of 0.5 s that leaves 0.333 s.
    EXPECT_NEAR(src->time(), std::fmod(80.0 / 60, 0.5), 1e-4);
    VoiceId id = 0;
    // Keeps the voice of the latest start, so the changes below are checked on the voice already
    // sounding.
    for (const auto& c : backend->calls()) {
        if (c.kind == NullAudioBackend::Kind::Start) id = c.voice;
    }
    src->setPitch(1.3f);
    src->setVolume(0.25f);
    src->setMute(true);
    ASSERT_TRUE(backend->voice(id));
    EXPECT_FLOAT_EQ(backend->voice(id)->pitch, 1.3f);
    EXPECT_FLOAT_EQ(backend->voice(id)->volume, 0.f) << "muted";
    // Muting leaves the set volume alone, so 0.25 comes back by itself.
    src->setMute(false);
    EXPECT_FLOAT_EQ(backend->voice(id)->volume, 0.25f);
    // Volume is held to at most 1.
    src->setVolume(7);
    EXPECT_FLOAT_EQ(src->volume(), 1.f);
}

TEST_F(AudioTest, ClipAtPointIsATemporaryObjectGoneWhenTheClipEnds) {
    Time::setTimeScale(0, "test");  // it goes on real time, so even a paused game cleans up
    auto* src = AudioSource::playClipAtPoint(AudioClip::create("blast", 0.5f), Vec3(3, 0, 4), 0.7f);
    ASSERT_TRUE(src);
    // The reference turns empty when the object is destroyed, which makes the clean-up visible;
    // the raw src must not be used after that.
    Ref<GameObject> go(src->gameObject());
    EXPECT_EQ(go->name(), "One shot audio");
    EXPECT_EQ(go->transform()->position(), Vec3(3, 0, 4));
    const VoiceDesc* v = backend->voice(backend->calls().back().voice);
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(v->spatialBlend, 1.f);
    EXPECT_FLOAT_EQ(v->volume, 0.7f);
    // 0.5 s is 30 frames: the object is there after 29 and gone after one more.
    frames(29);
    EXPECT_TRUE(go);
    frames(1);
    EXPECT_FALSE(go);
    EXPECT_FALSE(AudioSource::playClipAtPoint(nullptr, Vec3(0)));
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakeReplaysOnEnable) {
    auto* src = makeSource("hum", 5.f);
    src->play();
    src->gameObject()->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(backend->liveVoices(), 0u);
    // The call on an inactive object is dropped and no voice starts; the later start comes from
    // playOnAwake, which is on unless it is turned off.
    src->play();
    EXPECT_FALSE(src->isPlaying()) << "a hidden source does not play";
    src->gameObject()->setActive(true);
    EXPECT_TRUE(src->isPlaying()) << "playOnAwake";
    // With playOnAwake off, disabling ends the sound and enabling does not bring it back.
    src->setPlayOnAwake(false);
    src->setEnabled(false);
    src->setEnabled(true);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeAndBackendSwap) {
    AudioListener::setVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    EXPECT_FLOAT_EQ(backend->masterVolume(), 0.3f);
    AudioListener::setVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);

    auto* src = makeSource("radio", 5.f);
    src->play();
    // Swapping the backend ends the playing source. The new one is reached through AudioSystem and
    // has master volume 1, the value the listener was just limited to.
    AudioSystem::setBackend(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(src->isPlaying()) << "voices of the old backend are ended";
    EXPECT_FLOAT_EQ(AudioSystem::nullBackend()->masterVolume(), 1.f);
    AudioListener::setVolume(0.5f);
    // A reset also puts the listener back to full volume and unpaused.
    Engine::reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AudioTest, ClipWithoutLengthOrSourceWithoutClip) {
    auto* silent = makeSource("empty", 0.f);
    // An empty clip counts as playing in the frame it starts, like others, and ends on the next
    // one. No voice is ever asked of the backend.
    silent->play();
    EXPECT_TRUE(silent->isPlaying());
    frames(1);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(backend->count(NullAudioBackend::Kind::Start), 0);

    auto* none = GameObject::create("x")->addComponent<AudioSource>();
    none->play();
    none->playOneShot(nullptr);
    EXPECT_FALSE(none->isPlaying());
}

// Hours of headless play must not grow the null backend: it keeps only the latest calls, while
// the counts tests read stay exact.
TEST_F(AudioTest, TheHeadlessRecordStaysBoundedOverLongPlayAndCountsStayExact) {
    auto* src = makeSource("engine", 1.f);
    src->setLoop(true);
    src->setSpatialBlend(1);
    src->play();
    auto shot = AudioClip::create("shot", 0.1f);
    // 20 * 60 * 60 = 72000 frames, so far more calls are made than the 5000 that may be kept.
    const int frameCount = 20 * 60 * 60;  // twenty minutes at 60 frames a second
    for (int i = 0; i < frameCount; ++i) {
        src->transform()->setPosition(Vec3(float(i % 100), 0, 0));  // a moving engine hum
        // One shot every 60 frames makes 1200 starts. The last frame, 71999, has remainder 59 and
        // starts none, so the latest call is a position.
        if (i % 60 == 0) src->playOneShot(shot);
        frames(1);
    }
    EXPECT_LE(backend->calls().size(), 5000u) << "calls recorded for ever";
    EXPECT_EQ(backend->count(NullAudioBackend::Kind::Start, "shot"), frameCount / 60);
    // One less than the frames, as the first step sets x to 0 and need not count as a move.
    EXPECT_GE(backend->count(NullAudioBackend::Kind::Position), frameCount - 1);
    EXPECT_EQ(backend->calls().back().kind, NullAudioBackend::Kind::Position) << "the latest kept";
    // Clears the exact counts as well as the kept calls.
    backend->clearCalls();
    EXPECT_EQ(backend->count(NullAudioBackend::Kind::Start), 0);
    EXPECT_TRUE(backend->calls().empty());
}

// Each gate holds back exactly its own voices: a music source's own clip is music, one-shots
// (also on that source) and every other source's clips are sound. What the game reads of a
// gated source (is it playing, where is it) stays as it would be.
TEST_F(AudioTest, EachGateSilencesOnlyItsOwnChannelAndTheSourcesKeepTheirTime) {
    struct Case {
        bool soundOpen, musicOpen;
        int shotStarts, tuneStarts, clickStarts;
    };
    const Case cases[] = {
        {true, true, 1, 1, 1},
        {false, true, 0, 1, 0},
        {true, false, 1, 0, 1},
        {false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Engine::reset();
        // A new backend for each row, so the counts of the row before do not add to this one.
        AudioSystem::setBackend(std::make_unique<NullAudioBackend>());
        AudioSystem::setChannelOpen(AudioChannel::Sound, c.soundOpen);
        AudioSystem::setChannelOpen(AudioChannel::Music, c.musicOpen);
        auto* gun = makeSource("shot", 0.4f);
        auto* radio = makeSource("tune", 5);
        radio->setMusic(true);
        radio->setLoop(true);
        gun->play();
        radio->play();
        // A one-shot on a music source still goes through the sound gate, so click follows
        // soundOpen while tune follows musicOpen.
        radio->playOneShot(AudioClip::create("click", 0.2f));
        frames(6);
        auto* rec = AudioSystem::nullBackend();
        SCOPED_TRACE(std::to_string(c.soundOpen) + std::to_string(c.musicOpen));
        EXPECT_EQ(rec->count(NullAudioBackend::Kind::Start, "shot"), c.shotStarts);
        EXPECT_EQ(rec->count(NullAudioBackend::Kind::Start, "tune"), c.tuneStarts);
        EXPECT_EQ(rec->count(NullAudioBackend::Kind::Start, "click"), c.clickStarts);
        EXPECT_TRUE(gun->isPlaying());
        EXPECT_NEAR(radio->time(), 0.1f, 0.02f);
        // With the 6 frames before, 0.6 s have passed, which is more than the 0.4 s clip.
        frames(30);
        EXPECT_FALSE(gun->isPlaying()) << "a gated clip still ends at its length";
    }
}

TEST_F(AudioTest, ClosingAGateCutsWhatSoundsAndOpeningItBringsTheMusicBackWhereItIs) {
    auto* gun = makeSource("loop", 1);
    gun->setLoop(true);
    auto* radio = makeSource("tune", 10);
    radio->setMusic(true);
    gun->play();
    radio->play();
    auto* rec = AudioSystem::nullBackend();
    ASSERT_EQ(rec->liveVoices(), 2u);

    AudioSystem::setChannelOpen(AudioChannel::Sound, false);
    EXPECT_EQ(rec->liveVoices(), 1u) << "only the music is left";
    AudioSystem::setChannelOpen(AudioChannel::Music, false);
    EXPECT_EQ(rec->liveVoices(), 0u);
    frames(60);
    // Forgets the first starts, so what is counted next comes from opening the gate alone.
    rec->clearCalls();
    AudioSystem::setChannelOpen(AudioChannel::Music, true);
    ASSERT_EQ(rec->count(NullAudioBackend::Kind::Start, "tune"), 1);
    const VoiceDesc* tune = nullptr;
    for (const auto& call : rec->calls()) {
        if (call.kind == NullAudioBackend::Kind::Start) tune = rec->voice(call.voice);
    }
    ASSERT_NE(tune, nullptr);
    // The music kept its time through 60 frames of silence, so the new voice starts 1 s in and not
    // at 0.
    EXPECT_NEAR(tune->startTime, 1.0, 0.02) << "the music goes on from where it got to";
    EXPECT_EQ(rec->count(NullAudioBackend::Kind::Start, "loop"), 0);

    // A source turned into music mid-clip moves to the open gate and sounds.
    AudioSystem::setChannelOpen(AudioChannel::Music, false);
    gun->setMusic(true);
    EXPECT_EQ(rec->liveVoices(), 0u);
    // Both sources are music now and that gate is closed, so opening the sound gate starts
    // nothing. Only when gun becomes sound again does one voice start.
    AudioSystem::setChannelOpen(AudioChannel::Sound, true);
    EXPECT_EQ(rec->liveVoices(), 0u);
    gun->setMusic(false);
    EXPECT_EQ(rec->liveVoices(), 1u);
}
