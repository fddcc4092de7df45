/*
 * Each call here fetches the sound controller afresh from GameController and forwards to it only
 * if there is one. No pointer is kept between calls, so a controller that appears or goes away is
 * noticed at the next sound. GameController::Instance() itself is dereferenced unchecked and must
 * already exist.
 */
#include "game/hud/HudSounds.h"

#include "game/data/GameController.h"
#include "game/stage/SoundController.h"

namespace {
SoundController* sounds() {
    return GameController::Instance()->soundController.get();
}
}  // namespace

bool HudSounds::exists() {
    return sounds() != nullptr;
}

void HudSounds::buttonClick() {
    if (auto* s = sounds()) s->PlayButtonClick();
}
void HudSounds::storeProduct() {
    if (auto* s = sounds()) s->PlayStoreProduct();
}
void HudSounds::animalAlert() {
    if (auto* s = sounds()) s->PlayAnimalAlert();
}
void HudSounds::voice(int id) {
    if (auto* s = sounds()) s->playVoice(id, nullptr);
}
void HudSounds::collectStar() {
    if (auto* s = sounds()) s->PlayCollectStar();
}
void HudSounds::given(const engine::AudioClipRef& clip) {
    if (auto* s = sounds()) s->PlayGivenSound(clip);
}
void HudSounds::gameCompleteVoice() {
    if (auto* s = sounds()) s->PlayGameCompleteVoice();
}
void HudSounds::gameCompleteMusic() {
    if (auto* s = sounds()) s->PlayGameCompleteMusic();
}
void HudSounds::typeWriter() {
    if (auto* s = sounds()) s->PlayTypeWriterSound();
}
