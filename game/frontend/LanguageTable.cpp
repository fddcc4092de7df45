/*
 * Maps drop-down indexes to language names and keeps the choice in the preferences.
 */
#include "game/frontend/LanguageTable.h"

#include <array>

#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"

namespace {
// The position is the stored index, so reordering would change what saved choices mean; 2 is
// French.
const std::array<const char*, LanguageTable::kCount> kNames{
    "English",    "Chinese",  "French", "Russian", "German",  "Korean",
    "Indonesian", "Japanese", "Dutch",  "Italian", "Turkish", "Spanish"};
}  // namespace

std::string LanguageTable::name(int index) {
    if (index < 0 || index >= kCount) return {};
    return kNames[size_t(index)];
}

int LanguageTable::storedIndex() {
    return engine::Prefs::getInt(kIndexKey, 0);
}

std::string LanguageTable::choose(int index) {
    engine::Prefs::setInt(kIndexKey, index);
    std::string language = name(index);
    // An index such as 12 has been stored by now, but the current language and the stored name
    // stay as they were.
    if (language.empty()) return language;
    engine::Localization::setLanguage(language);
    engine::Prefs::setString(kLanguageKey, language);
    return language;
}
