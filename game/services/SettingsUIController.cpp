/*
 * Keeps the settings widgets and the stored preferences in step. start() fills the toggles, slider
 * and version text from Constants, and onEnable() sets the drop-down again on each showing. After
 * that the bound handlers work the other way: a click or slide is stored through Constants or
 * LanguageTable. Both toggles store 0 for on and 1 for off.
 */
#include "game/services/SettingsUIController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/RefField.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/frontend/LanguageTable.h"
#include "game/services/ServiceCalls.h"
#include "game/stage/SoundController.h"

namespace {
constexpr float kSliderOffset = 0.5f;  // the slider's 0..1 is a sensitivity of 0.5..1.5
}

void SettingsUIController::bind(engine::ClassInfo<SettingsUIController>& c) {
    c.field("onOffSprite", &SettingsUIController::onOffSprite)
        .field("Sound", &SettingsUIController::Sound)
        .field("Music", &SettingsUIController::Music)
        .field("sensitivitySlider", &SettingsUIController::sensitivitySlider)
        .field("clickClip", &SettingsUIController::clickClip)
        .field("source", &SettingsUIController::source)
        .field("version", &SettingsUIController::version)
        .field("Language", &SettingsUIController::Language)
        .field("dropdown", &SettingsUIController::dropdown)
        .field("change", &SettingsUIController::change)
        .method("SettingBtnsClicked", &SettingsUIController::SettingBtnsClicked)
        .method("MusicClicked", &SettingsUIController::MusicClicked)
        .method("SoundClicked", &SettingsUIController::SoundClicked)
        .method("sensitivityChanged", &SettingsUIController::sensitivityChanged)
        .method("FuctionDropdown", &SettingsUIController::FuctionDropdown)
        .method("setBtns", &SettingsUIController::setBtns)
        .method("setLanguage", &SettingsUIController::setLanguage);
}

void SettingsUIController::start() {
    setBtns();
    if (auto* v = version.get()) v->setText(Constants::GAME_VERSION());
}

void SettingsUIController::onEnable() {
    setLanguage();
}

std::string SettingsUIController::sprite(bool on) const {
    size_t i = on ? 0 : 1;
    // On picks index 0 and off index 1; a list too short for the index gives an empty name instead
    // of reading past the end.
    return i < onOffSprite.size() ? onOffSprite[i] : std::string();
}

// The switch shows its state twice: by its picture and by the word on it.
void SettingsUIController::showToggle(engine::Image* image, bool on) {
    if (!image) return;
    image->setSprite(sprite(on));
    if (auto* word = image->gameObject()->getComponentInChildren<engine::Text>(true))
        word->setLocalized(on ? "On" : "Off");
}

void SettingsUIController::setBtns() {
    // With no stored choice the default is on, so 0 is stored and the switch is drawn on directly;
    // the same rule holds for sound below.
    if (!engine::Prefs::hasKey("music")) {
        Constants::setMusic(0);
        showToggle(Music.get(), true);
    } else {
        showToggle(Music.get(), Constants::isMusicOn());
    }
    if (!engine::Prefs::hasKey("sound")) {
        Constants::setSound(0);
        showToggle(Sound.get(), true);
    } else {
        showToggle(Sound.get(), Constants::isSoundOn());
    }
    // A sensitivity of 1.2 puts the slider at 0.7. Setting it without notifying keeps this refresh
    // from firing the change handler and storing the value again.
    if (auto* s = sensitivitySlider.get())
        s->setValueWithoutNotify(Constants::getSensitivity() - kSliderOffset);
}

void SettingsUIController::SettingBtnsClicked(std::string action) {
    if (action != "Back") return;
    ServiceCalls::playClick();
    ServiceCalls::showScreen(0, "SettingsUIController");
}

void SettingsUIController::MusicClicked() {
    auto* sc = GameController::Instance()->soundController.get();
    // The setting is read before anything changes, as it decides which way to flip. Turning music
    // off also stops the controller's audio source, and turning it on starts the menu track; the
    // setting is saved even when there is no sound controller.
    if (Constants::isMusicOn()) {
        showToggle(Music.get(), false);
        Constants::setMusic(1);
        if (sc && sc->audio) sc->audio->stop();
    } else {
        showToggle(Music.get(), true);
        Constants::setMusic(0);
        if (sc) sc->PlayMainMenuMusic();
    }
}

void SettingsUIController::SoundClicked() {
    bool on = !Constants::isSoundOn();
    showToggle(Sound.get(), on);
    // The stored number runs opposite to the flag: switching on saves 0.
    Constants::setSound(on ? 0 : 1);
}

void SettingsUIController::sensitivityChanged() {
    // The reverse of the shift in setBtns(): a slider at 0.7 stores 1.2.
    if (auto* s = sensitivitySlider.get()) Constants::setSensitivity(s->value() + kSliderOffset);
}

void SettingsUIController::FuctionDropdown(int value) {
    std::string name = LanguageTable::choose(value);
    // An empty name from choose() leaves Language at its last value.
    if (!name.empty()) Language = name;
}

void SettingsUIController::setLanguage() {
    if (auto* d = dropdown.get()) d->setValueWithoutNotify(LanguageTable::storedIndex());
}
