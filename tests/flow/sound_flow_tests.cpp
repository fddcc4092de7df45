// The sound and music settings on a played stage: with one of them off, nothing of its kind
// starts at the device from the menu's choice through the briefing, the shots and the steps.
// The stage's voices speak the player's language.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/l10n/Localization.h"
#include "game/data/Constants.h"
#include "game/stage/SoundController.h"
#include "tests/flow/StageFlowKit.h"

namespace {

using Kind = engine::NullAudioBackend::Kind;

class SoundFlow : public StageFlow {
protected:
    // Clips started at the device while the stage is played: [music, everything else].
    std::pair<int, int> playAndCount() {
        playStage();
        SoundController* sc = gc()->soundController.get();
        EXPECT_NE(sc, nullptr);
        EXPECT_TRUE(sc && sc->inGameBgMusic);
        // He fires, walks and jumps: shots, steps and the ready sounds of his gun.
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        engine::Input::setAxis("Vertical", 1);
        run(2.5f);
        engine::UiDriver::release();
        engine::Input::setButtonDown("Jump");
        run(0.5f);
        engine::Input::setButtonUp("Jump");
        engine::Input::setAxis("Vertical", 0);
        run(1);
        const std::string music = sc && sc->inGameBgMusic ? sc->inGameBgMusic->name() : "";
        int musicStarts = 0, others = 0;
        for (const auto& call : engine::AudioSystem::nullBackend()->calls()) {
            if (call.kind != Kind::Start) continue;
            (call.clip == music ? musicStarts : others)++;
        }
        return {musicStarts, others};
    }
};

TEST_F(SoundFlow, OnlyMusicOnStartsNothingButTheMusicAndOnlySoundOnStartsNoMusic) {
    struct Case {
        int sound, music;  // stored as 0 for on
        bool musicHeard, soundsHeard;
    };
    for (const Case& c : {Case{1, 0, true, false}, Case{0, 1, false, true}}) {
        SCOPED_TRACE("sound " + std::to_string(c.sound) + " music " + std::to_string(c.music));
        TearDown();
        SetUp();
        engine::AudioSystem::setBackend(std::make_unique<engine::NullAudioBackend>());
        Constants::setSound(c.sound);
        Constants::setMusic(c.music);
        auto [music, others] = playAndCount();
        EXPECT_EQ(music > 0, c.musicHeard) << music << " music starts";
        if (c.soundsHeard) {
            EXPECT_GT(others, 0);
        } else {
            EXPECT_EQ(others, 0) << "sounds started with the sound setting off";
        }
    }
}

// The headless device, keeping the clips it was asked to start.
class ClipRecorder : public engine::NullAudioBackend {
public:
    std::vector<engine::AudioClipRef> started;
    engine::VoiceId startVoice(const engine::VoiceDesc& voice) override {
        started.push_back(voice.clip);
        return NullAudioBackend::startVoice(voice);
    }
};

// From the briefing tap through the alert at his start, the announcer's start voices and the
// radio's battle voices are the chosen language's clips; a language the voices were not recorded
// in hears English.
TEST_F(SoundFlow, TheStartAndBattleVoicesSpeakThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* folder;  // where its clips lie under the resources
    };
    for (const Case& c : {Case{"French", "Sounds/fr/"}, Case{"German", "Sounds/de/"},
                          Case{"English", "Sounds/"}, Case{"Spanish", "Sounds/"}}) {
        SCOPED_TRACE(c.language);
        TearDown();
        SetUp();
        auto recorder = std::make_unique<ClipRecorder>();
        ClipRecorder* device = recorder.get();
        engine::AudioSystem::setBackend(std::move(recorder));
        Constants::setSound(0);
        Constants::setMusic(0);
        engine::Localization::setLanguage(c.language);
        playStage();
        stage()->PlayerHealth = 100000;  // the soldiers' rounds are not what this is about
        run(10);
        int startVoices = 0, battleVoices = 0;
        for (const engine::AudioClipRef& clip : device->started) {
            if (!clip) continue;
            const std::string name = clip->name();
            const bool start = name.rfind("StartVoice", 0) == 0;
            const bool battle = name.rfind("BattleVoice", 0) == 0;
            if (!start && !battle) continue;
            (start ? startVoices : battleVoices)++;
            EXPECT_EQ(clip, engine::AudioClipLibrary::load(c.folder + name))
                << name << " is not the one in " << c.folder;
        }
        EXPECT_EQ(startVoices, 2) << "the announcer's two start voices";
        EXPECT_GT(battleVoices, 0) << "no battle voice after the alert";
    }
}

}  // namespace
