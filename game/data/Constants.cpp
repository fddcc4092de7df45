/*
 * Serves the shared constants from a single record built on first use, and passes the player's
 * settings straight through to the preferences. The getters return references into that record,
 * which configure can overwrite in place. The sound and music setters also push the new state to
 * the audio system.
 */
#include "game/data/Constants.h"

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameSettings.h"

using engine::Prefs;

namespace {

struct Values {
    std::string rewardedPlacement, gameName, gameVersion, rateUsLink, moreGamesLink;
};

// An empty name or version falls back to the build's macro here, so the getters need no check of
// their own.
Values derive(const Constants::Settings& s) {
    Values v;
    v.rewardedPlacement = s.rewardedPlacement;
    v.gameName = s.gameName.empty() ? GAME_APP_NAME : s.gameName;
    v.gameVersion = s.gameVersion.empty() ? GAME_APP_VERSION : s.gameVersion;
    // Joined with no separator, so storePageAddress must end exactly where the id begins.
    v.rateUsLink = s.storePageAddress + s.applicationId;
    v.moreGamesLink = s.developerPage;
    return v;
}

Values& values() {
    static Values v = derive(Constants::fromSettingsFile());
    return v;
}

}  // namespace

// Each default handed to getString is the field's own initial value. gameName and gameVersion are
// not read from the file, so they stay empty and derive picks the build's values.
Constants::Settings Constants::fromSettingsFile() {
    Settings s;
    s.storePageAddress = GameSettings::getString("store", "pageAddress", s.storePageAddress);
    s.applicationId = GameSettings::getString("store", "applicationId", s.applicationId);
    s.developerPage = GameSettings::getString("store", "developerPage", s.developerPage);
    s.rewardedPlacement =
        GameSettings::getString("store", "rewardedPlacement", s.rewardedPlacement);
    return s;
}

void Constants::configure(const Settings& settings) {
    // References handed out earlier stay valid, but read the new text from here on.
    values() = derive(settings);
}

const std::string& Constants::rewardedPlacement() {
    return values().rewardedPlacement;
}
const std::string& Constants::GAME_NAME() {
    return values().gameName;
}
const std::string& Constants::GAME_VERSION() {
    return values().gameVersion;
}
const std::string& Constants::RATE_US_LINK() {
    return values().rateUsLink;
}
const std::string& Constants::MORE_GAMES_LINK() {
    return values().moreGamesLink;
}

// The settings are the audio system's two gates: a change closes or opens its gate at once.
bool Constants::isSoundOn() {
    return Prefs::getInt("sound", 0) == 0;
}
void Constants::setSound(int val) {
    Prefs::setInt("sound", val);
    // Must follow the write, because isSoundOn reads the stored value back: setSound(1) stores 1,
    // isSoundOn gives false and the channel closes.
    engine::AudioSystem::setChannelOpen(engine::AudioChannel::Sound, isSoundOn());
}
bool Constants::isMusicOn() {
    return Prefs::getInt("music", 0) == 0;
}
void Constants::setMusic(int val) {
    Prefs::setInt("music", val);
    engine::AudioSystem::setChannelOpen(engine::AudioChannel::Music, isMusicOn());
}
float Constants::getSensitivity() {
    return Prefs::getFloat("sensitivity", 1.0f);
}
void Constants::setSensitivity(float val) {
    Prefs::setFloat("sensitivity", val);
}
bool Constants::isTutorialCompleted() {
    return Prefs::getInt("tutorialCompleted", 0) != 0;
}
void Constants::setTutorialComplete() {
    Prefs::setInt("tutorialCompleted", 1);
}
int Constants::GetCurrentTutorialStep() {
    // Steps count from 1 when nothing is stored.
    return Prefs::getInt("tutorialStep", 1);
}
void Constants::SetCurrentTutorialStep(int s) {
    Prefs::setInt("tutorialStep", s);
}
