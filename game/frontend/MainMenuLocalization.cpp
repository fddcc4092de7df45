/*
 * Brings the stored language and drop-down position back on awake and saves a new choice when the
 * drop-down changes. It also routes requests for the older menu scenes. The index and the name are
 * separate preferences: the index places the drop-down, the name sets the language.
 */
#include "game/frontend/MainMenuLocalization.h"

#include "engine/core/RefField.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/LanguageTable.h"
#include "game/frontend/LegacyScenes.h"

void MainMenuLocalization::bind(engine::ClassInfo<MainMenuLocalization>& c) {
    c.field("Language", &MainMenuLocalization::Language)
        .field("dropdown", &MainMenuLocalization::dropdown)
        .field("change", &MainMenuLocalization::change)
        .method("FuctionDropdown", &MainMenuLocalization::FuctionDropdown)
        .method("MainMenuFunction", &MainMenuLocalization::MainMenuFunction);
}

void MainMenuLocalization::awake() {
    Language = engine::Prefs::getString(LanguageTable::kLanguageKey, "");
    engine::Localization::setLanguage(Language);
    change = engine::Prefs::getInt(LanguageTable::kIndexKey, 0);
    // Set without notifying, so restoring the position is not taken for a new choice by the
    // player.
    if (dropdown) dropdown->setValueWithoutNotify(change);
}

void MainMenuLocalization::FuctionDropdown(int value) {
    change = value;
    engine::Prefs::setInt(LanguageTable::kIndexKey, change);
    // The index is stored whatever it is, but the language changes only for one in range: 4 stores
    // and applies German, while -1 leaves the language and its stored name alone.
    if (change >= 0 && change < kLanguages) {
        Language = LanguageTable::name(change);
        engine::Localization::setLanguage(Language);
        engine::Prefs::setString(LanguageTable::kLanguageKey, Language);
    }
    // Notifying here could call this handler again from inside itself.
    if (dropdown) dropdown->setValueWithoutNotify(change);
}

void MainMenuLocalization::MainMenuFunction(std::string value) {
    static const char* const kScenes[] = {"MissionSelection", "MainMenu", nullptr};
    LegacyScenes::loadIfAmong(value, kScenes, "MainMenuLocalization");
}
