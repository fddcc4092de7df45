#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// The game's music and shared sounds on one long-lived audio source. Music plays only while
// the music setting is on, every sound only while the sound setting is on; a missing clip or a
// number outside its list plays nothing. Sounds are one-shots over the music.
class SoundController : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    engine::AudioClipRef buttonClickClip;
    engine::AudioClipRef mainMenuBg, IntroBg, inGameBgMusic, gameCompleteMusic;
    engine::AudioClipRef gameOverClip, gameOverVoice;
    engine::AudioClipRef consumeStoreProduct, claimProduct, giftPopUp, collectStar;
    engine::AudioClipRef gameCompleteVoice, gameCompleteSound;
    engine::AudioClipRef alertAnimalClip, blastClip, typeWriterTick, gunCollectSound;
    std::vector<engine::AudioClipRef> voices;         // battle voices by number
    std::vector<engine::AudioClipRef> startClips;     // stage-start voices by number
    std::vector<engine::AudioClipRef> headShotClips;  // one drawn at random
    engine::Ref<engine::AudioSource> audio;           // the controller's own source

    // The spoken clips in a language besides English (the clips above). A language without a
    // set, or a clip its set lacks, is spoken in English.
    struct Voices {
        std::string language;  // the name the language setting stores ("French")
        std::vector<engine::AudioClipRef> voices, startClips, headShotClips;
        engine::AudioClipRef gameOverVoice, gameCompleteVoice;

        static void fields(engine::RecordInfo<Voices>& r) {
            r.field("language", &Voices::language)
                .field("voices", &Voices::voices)
                .field("startClips", &Voices::startClips)
                .field("headShotClips", &Voices::headShotClips)
                .field("gameOverVoice", &Voices::gameOverVoice)
                .field("gameCompleteVoice", &Voices::gameCompleteVoice);
        }
    };
    std::vector<Voices> voicesByLanguage;

    static void bind(engine::ClassInfo<SoundController>& c);
    void awake() override;

    void PlayMainMenuMusic();
    void PlayInGameMusic();
    void PlayGameCompleteMusic();
    void PlayIntroMusic();
    void StopIntroMusic();
    void StopMusic();

    void PlayButtonClick();
    void PlayStoreProduct();
    void PlayGameOver();
    void PlayGameOverVoice();
    void PlayGiftPopUp();
    void PlayClaimSound();
    void PlayCollectStar();
    void PlayAnimalAlert();
    void PlayBlastSound();
    void PlayTypeWriterSound();
    void PlayGunCollectSound();
    void PlayGameCompleteVoice();
    void PlayGivenSound(const engine::AudioClipRef& clip);
    // `source` null: the controller's own source.
    void PlayGameCompleteSound(engine::AudioSource* source);
    void playStartClip(int id, engine::AudioSource* source);
    // Volume 1 through `source`, 0.9 through the controller's own source when it is null.
    void playVoice(int id, engine::AudioSource* source);
    void playHeadShotClip(engine::AudioSource* source);

private:
    // The set of the current language, or null for English.
    const Voices* spoken() const;
    // Entry `id` of the current language's list, else of the English one; null past both.
    const engine::AudioClipRef* spokenEntry(std::vector<engine::AudioClipRef> Voices::*list,
                                            const std::vector<engine::AudioClipRef>& english,
                                            int id) const;
    const engine::AudioClipRef& spokenClip(engine::AudioClipRef Voices::*clip,
                                           const engine::AudioClipRef& english) const;
    void playMusic(const engine::AudioClipRef& clip, float volume);
    void playSound(const engine::AudioClipRef& clip, float volume, engine::AudioSource* source);
    void playVoiceNumber(int id);
};
