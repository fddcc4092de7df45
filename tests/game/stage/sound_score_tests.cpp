// The sound controller's gates and numbering, the score manager's points and stage bonus.
#include "StageTestSupport.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/data/Constants.h"
#include "game/stage/ScoreManager.h"
#include "game/stage/SoundController.h"

using namespace stagetest;
using Kind = engine::NullAudioBackend::Kind;

namespace {

// Runs the sound controller against the null audio backend, which records device calls; the tests
// count Start calls by clip name and read the volume each one carried.
class SoundTest : public StageTest {
protected:
    // The recorded calls are cleared last, so sounds started while the scene loads do not enter
    // the counts.
    void loadSounds() {
        engine::SceneManager::loadNow("SoundScene");
        sound = GameController::Instance()->soundController.get();
        ASSERT_NE(sound, nullptr);
        backend()->clearCalls();
    }
    static engine::NullAudioBackend* backend() { return engine::AudioSystem::nullBackend(); }
    static int started(const std::string& clip) { return backend()->count(Kind::Start, clip); }
    // Gives the volume of the clip's first start, not its latest; -1 means it never started, a
    // value no test expects.
    static float volumeOf(const std::string& clip) {
        for (auto& c : backend()->calls()) {
            if (c.kind == Kind::Start && c.clip == clip) return c.value;
        }
        return -1;
    }
    SoundController* sound = nullptr;
};

TEST_F(SoundTest, SoundAndMusicSettingsGateEveryCall) {
    struct Case {
        int soundSetting, musicSetting;
        bool click, music, voice;
    };
    // A setting of 0 means on and 1 means off: with {1, 0} the click and the voice stay silent
    // while the music plays.
    const Case cases[] = {{0, 0, true, true, true},
                          {1, 0, false, true, false},
                          {0, 1, true, false, true},
                          {1, 1, false, false, false}};
    for (const Case& c : cases) {
        // Each case needs a fresh engine, or the calls and the controller of the case before would
        // enter its counts. The settings are then made before the scene loads.
        engine::Engine::reset();
        Constants::setSound(c.soundSetting);
        Constants::setMusic(c.musicSetting);
        loadSounds();
        sound->PlayButtonClick();
        sound->PlayInGameMusic();
        sound->playVoice(8, nullptr);
        sound->PlayGiftPopUp();  // no clip set: nothing, whatever the setting
        frame();
        EXPECT_EQ(started("click") == 1, c.click) << c.soundSetting << c.musicSetting;
        EXPECT_EQ(started("ingame") == 1, c.music) << c.soundSetting << c.musicSetting;
        EXPECT_EQ(started("voice8") == 1, c.voice) << c.soundSetting << c.musicSetting;
        // Nothing else reached the device.
        EXPECT_EQ(backend()->count(Kind::Start), int(c.click) + int(c.music) + int(c.voice));
        // The track asked for while the music was off is heard once it is switched on.
        Constants::setMusic(0);
        // Where the music was on from the start, the count must still be 1: setting it to on again
        // may not restart the track.
        frame();
        EXPECT_EQ(started("ingame"), 1) << c.soundSetting << c.musicSetting;
        sound->StopMusic();
        frame();
        EXPECT_FALSE(sound->audio->isPlaying());
    }
}

TEST_F(SoundTest, NumbersAndVolumes) {
    loadSounds();
    engine::AudioSource* stageSource = find<engine::AudioSource>("Stage");
    // With no source passed the voice starts at 0.9; with the stage's own source it is a one-shot
    // there at full volume.
    sound->playVoice(8, nullptr);
    EXPECT_FLOAT_EQ(volumeOf("voice8"), 0.9f);
    sound->playVoice(9, stageSource);
    EXPECT_FLOAT_EQ(volumeOf("voice9"), 1.f);
    EXPECT_EQ(stageSource->oneShotCount(), 1);
    // Clip numbers past the end or below 0 must leave the number of device calls as it was.
    const size_t calls = backend()->calls().size();
    sound->playVoice(20, nullptr);
    sound->playVoice(-1, nullptr);
    sound->playStartClip(2, nullptr);
    EXPECT_EQ(backend()->calls().size(), calls);
    sound->playStartClip(1, stageSource);
    EXPECT_EQ(started("start1"), 1);
    sound->PlayInGameMusic();
    EXPECT_FLOAT_EQ(sound->audio->volume(), 0.3f);
    sound->PlayAnimalAlert();
    // The alert's own 0.35 is scaled by the 0.3 that the music gave the source, about 0.105, so
    // the music has to be started first.
    EXPECT_NEAR(volumeOf("alert"), 0.3f * 0.35f, 1e-5f);
    sound->headShotClips.clear();
    sound->playHeadShotClip(nullptr);
    EXPECT_EQ(started("headshot"), 0);
}

// Loading the scene again brings a second controller. The first must stay the registered one, be
// the only one left at once, and keep its music playing.
TEST_F(SoundTest, SecondControllerInALaterSceneRemovesItself) {
    loadSounds();
    sound->PlayInGameMusic();
    SoundController* first = sound;
    engine::SceneManager::loadNow("SoundScene");
    EXPECT_EQ(GameController::Instance()->soundController.get(), first);
    EXPECT_EQ(engine::findObjectsOfType<SoundController>().size(), 1u);
    frame();
    EXPECT_TRUE(first->audio->isPlaying());
}

TEST_F(SoundTest, KillPointsAndTheStageBonus) {
    engine::SceneManager::loadNow("StageList");
    ScoreManager& score = *engine::GameObject::create("Score")->addComponent<ScoreManager>();
    for (int type : {0, 0, 1, 2, 3, 5}) score.SetScores(type);
    EXPECT_EQ(score.enemyPtsEarned, 100);
    EXPECT_EQ(score.tankPtsEarned, 150);
    EXPECT_EQ(score.heliPtsEarned, 150);
    EXPECT_EQ(score.destructionPtsEarned, 0);

    struct Case {
        int mission, stage, cash, coins, xp;
    };
    // Stage 2's record has two entries; mission 2 has no record: nothing is left over from
    // the stage before.
    for (Case c : {Case{1, 1, 300, 5, 40}, Case{1, 2, 400, 6, 0}, Case{2, 1, 0, 0, 0}}) {
        GameController::Instance()->SelectedMission = c.mission;
        GameController::Instance()->SelectedLevel = c.stage;
        // The same score manager serves all three cases in order, so totals must be replaced, not
        // added: the second gives 400 cash, not 700, and its XP falls from 40 to 0.
        score.calculateScores();
        EXPECT_EQ(score.totalCashEarned, c.cash) << c.mission << "_" << c.stage;
        EXPECT_EQ(score.totalCoinsEarned, c.coins) << c.mission << "_" << c.stage;
        EXPECT_EQ(score.totalXP, c.xp) << c.mission << "_" << c.stage;
    }
}

}  // namespace
