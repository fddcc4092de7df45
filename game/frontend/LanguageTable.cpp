/*
 * Maps a drop-down index to a language's English name and its own name, and keeps the choice in
 * the prefs under two keys.
 */
#include "game/frontend/LanguageTable.h"

#include <array>

#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"

namespace {
const std::array<const char*, LanguageTable::kCount> kNames{
    "English",    "Chinese",  "French", "Russian", "German",  "Korean",
    "Indonesian", "Japanese", "Dutch",  "Italian", "Turkish", "Spanish"};
// Parallel to kNames: index 4 is "German" there and "Deutsch" here. Stored indices depend on this
// order, and fewer entries than kCount would leave null pointers at the end.
const std::array<const char*, LanguageTable::kCount> kOwnNames{
    "English",          "中文",   "Français",   "Русский",  "Deutsch", "한국어",
    "Bahasa Indonesia", "日本語", "Nederlands", "Italiano", "Türkçe",  "Español"};
}  // namespace

std::string LanguageTable::name(int index) {
    if (index < 0 || index >= kCount) return {};
    return kNames[size_t(index)];
}

std::string LanguageTable::ownName(int index) {
    if (index < 0 || index >= kCount) return {};
    return kOwnNames[size_t(index)];
}

std::string LanguageTable::ownNames() {
    std::string all;
    for (const char* n : kOwnNames) all += n;
    return all;
}

int LanguageTable::storedIndex() {
    return engine::Prefs::getInt(kIndexKey, 0);
}

std::string LanguageTable::choose(int index) {
    // Stored before the range check in name, so storedIndex can return a value that has no
    // language.
    engine::Prefs::setInt(kIndexKey, index);
    std::string language = name(index);
    if (language.empty()) return language;
    engine::Localization::setLanguage(language);
    engine::Prefs::setString(kLanguageKey, language);
    return language;
}
