/*
 * Plays music and shared sounds, choosing spoken clips by the current language. The Play methods
 * end in one of two helpers: playMusic swaps the clip of the controller's own source, while
 * playSound lays a one-shot over whatever that source, or one given by the caller, is playing.
 * Spoken sounds first pass through spokenEntry or spokenClip, which ask spoken for the language's
 * set and fall back to the English fields. The language is read at each call, so a change applies
 * from the next sound on. The own source exists only after awake has run; until then music and
 * sounds without a source of their own are dropped.
 */
#include "game/stage/SoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

namespace {

// The sign is tested before the cast, because -1 as size_t would become a huge index. The result
// points into the list itself, so it must not be kept across a change to that list.
const engine::AudioClipRef* entry(const std::vector<engine::AudioClipRef>& clips, int id) {
    if (id < 0 || id >= int(clips.size())) return nullptr;
    return &clips[size_t(id)];
}

}  // namespace

void SoundController::bind(engine::ClassInfo<SoundController>& c) {
    c.field("buttonClickClip", &SoundController::buttonClickClip)
        .field("mainMenuBg", &SoundController::mainMenuBg)
        .field("IntroBg", &SoundController::IntroBg)
        .field("inGameBgMusic", &SoundController::inGameBgMusic)
        .field("gameCompleteMusic", &SoundController::gameCompleteMusic)
        .field("gameOverClip", &SoundController::gameOverClip)
        .field("gameOverVoice", &SoundController::gameOverVoice)
        .field("consumeStoreProduct", &SoundController::consumeStoreProduct)
        .field("claimProduct", &SoundController::claimProduct)
        .field("giftPopUp", &SoundController::giftPopUp)
        .field("collectStar", &SoundController::collectStar)
        .field("gameCompleteVoice", &SoundController::gameCompleteVoice)
        .field("gameCompleteSound", &SoundController::gameCompleteSound)
        .field("alertAnimalClip", &SoundController::alertAnimalClip)
        .field("blastClip", &SoundController::blastClip)
        .field("typeWriterTick", &SoundController::typeWriterTick)
        .field("gunCollectSound", &SoundController::gunCollectSound)
        .field("voices", &SoundController::voices)
        .field("startClips", &SoundController::startClips)
        .field("headShotClips", &SoundController::headShotClips)
        .field("voicesByLanguage", &SoundController::voicesByLanguage);
    c.method("PlayMainMenuMusic", &SoundController::PlayMainMenuMusic)
        .method("PlayInGameMusic", &SoundController::PlayInGameMusic)
        .method("PlayGameCompleteMusic", &SoundController::PlayGameCompleteMusic)
        .method("StopMusic", &SoundController::StopMusic)
        .method("PlayButtonClick", &SoundController::PlayButtonClick)
        .method("PlayStoreProduct", &SoundController::PlayStoreProduct)
        .method("PlayClaimSound", &SoundController::PlayClaimSound)
        .method("PlayCollectStar", &SoundController::PlayCollectStar)
        .method("PlayAnimalAlert", &SoundController::PlayAnimalAlert)
        .method("PlayBlastSound", &SoundController::PlayBlastSound)
        .method("PlayTypeWriterSound", &SoundController::PlayTypeWriterSound)
        .method("PlayGunCollectSound", &SoundController::PlayGunCollectSound)
        .method("playVoice", &SoundController::playVoiceNumber);
}

void SoundController::awake() {
    // An instance that is refused returns with audio still null, which the playing helpers accept.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->soundController = this;
    audio = getComponent<engine::AudioSource>();
    // Its own clip is the music; the sounds it plays are one-shots over it.
    if (audio) audio->setMusic(true);
}

const SoundController::Voices* SoundController::spoken() const {
    const std::string& language = engine::Localization::language();
    // The comparison is exact and the first match wins, so a second set under the same language
    // name is never reached.
    for (const Voices& v : voicesByLanguage) {
        if (v.language == language) return &v;
    }
    return nullptr;
}

const engine::AudioClipRef* SoundController::spokenEntry(
    std::vector<engine::AudioClipRef> Voices::*list,
    const std::vector<engine::AudioClipRef>& english, int id) const {
    // Falls back clip by clip: with three French voices, id 5 plays English entry 5, and so does a
    // French slot 5 that is present but empty. The English entry may itself be empty; playSound
    // then drops it.
    if (const Voices* v = spoken()) {
        const engine::AudioClipRef* clip = entry(v->*list, id);
        if (clip && *clip) return clip;
    }
    return entry(english, id);
}

// Returns a reference to one of the two clips, so the English argument must outlive the result;
// the callers pass member fields.
const engine::AudioClipRef& SoundController::spokenClip(engine::AudioClipRef Voices::*clip,
                                                        const engine::AudioClipRef& english) const {
    const Voices* v = spoken();
    return v && v->*clip ? v->*clip : english;
}

void SoundController::playMusic(const engine::AudioClipRef& clip, float volume) {
    if (!audio) return;
    audio->setClip(clip);
    // A negative volume means leave the source's volume as it is.
    if (volume >= 0) audio->setVolume(volume);
    audio->play();
}

void SoundController::playSound(const engine::AudioClipRef& clip, float volume,
                                engine::AudioSource* source) {
    if (!clip) return;
    engine::AudioSource* target = source ? source : audio.get();
    if (target) target->playOneShot(clip, volume);
}

void SoundController::PlayMainMenuMusic() {
    playMusic(mainMenuBg, 0.8f);
}
void SoundController::PlayInGameMusic() {
    playMusic(inGameBgMusic, 0.3f);
}
void SoundController::PlayGameCompleteMusic() {
    playMusic(gameCompleteMusic, 0.7f);
}
// Keeps the volume last set: after PlayMainMenuMusic the intro runs at 0.8, after PlayInGameMusic
// at 0.3.
void SoundController::PlayIntroMusic() {
    playMusic(IntroBg, -1);
}

// Goes back to the menu clip without setting a volume, whereas PlayMainMenuMusic sets 0.8.
void SoundController::StopIntroMusic() {
    if (!audio) return;
    audio->setClip(mainMenuBg);
    audio->play();
}

void SoundController::StopMusic() {
    if (audio) audio->stop();
}

void SoundController::PlayButtonClick() {
    playSound(buttonClickClip, 1, nullptr);
}
void SoundController::PlayStoreProduct() {
    playSound(consumeStoreProduct, 1, nullptr);
}
void SoundController::PlayGameOver() {
    playSound(gameOverClip, 1, nullptr);
}
void SoundController::PlayGameOverVoice() {
    playSound(spokenClip(&Voices::gameOverVoice, gameOverVoice), 1, nullptr);
}
void SoundController::PlayGiftPopUp() {
    playSound(giftPopUp, 1, nullptr);
}
void SoundController::PlayClaimSound() {
    playSound(claimProduct, 1, nullptr);
}
void SoundController::PlayCollectStar() {
    playSound(collectStar, 1, nullptr);
}
void SoundController::PlayAnimalAlert() {
    playSound(alertAnimalClip, 0.35f, nullptr);
}
void SoundController::PlayBlastSound() {
    playSound(blastClip, 1, nullptr);
}
void SoundController::PlayTypeWriterSound() {
    playSound(typeWriterTick, 1, nullptr);
}
void SoundController::PlayGunCollectSound() {
    playSound(gunCollectSound, 1, nullptr);
}
void SoundController::PlayGameCompleteVoice() {
    playSound(spokenClip(&Voices::gameCompleteVoice, gameCompleteVoice), 1, nullptr);
}

void SoundController::PlayGivenSound(const engine::AudioClipRef& clip) {
    // The volume is drawn anew for each call, so repeats of one clip differ slightly in loudness.
    playSound(clip, engine::Random::range(0.8f, 1.f), nullptr);
}

void SoundController::PlayGameCompleteSound(engine::AudioSource* source) {
    playSound(gameCompleteSound, 1, source);
}

void SoundController::playStartClip(int id, engine::AudioSource* source) {
    if (const auto* clip = spokenEntry(&Voices::startClips, startClips, id))
        playSound(*clip, 1, source);
}

void SoundController::playVoice(int id, engine::AudioSource* source) {
    if (const auto* clip = spokenEntry(&Voices::voices, voices, id))
        playSound(*clip, source ? 1.f : 0.9f, source);
}

// Bound under the name playVoice, so a call by name passes only the number and sounds at 0.9 from
// the controller's own source.
void SoundController::playVoiceNumber(int id) {
    playVoice(id, nullptr);
}

void SoundController::playHeadShotClip(engine::AudioSource* source) {
    const Voices* v = spoken();
    // Here the fallback is for the whole list, not for each clip: one French clip is enough to
    // keep the English ones out of the draw.
    const auto& clips = v && !v->headShotClips.empty() ? v->headShotClips : headShotClips;
    // The draw needs at least one clip to pick from.
    if (clips.empty()) return;
    playSound(engine::Random::pick(clips), 1, source);
}
