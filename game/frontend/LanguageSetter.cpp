/*
 * Applies the language kept in the prefs on each enable, storing the default there first when the
 * key is absent.
 */
#include "game/frontend/LanguageSetter.h"

#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/LanguageTable.h"

void LanguageSetter::bind(engine::ClassInfo<LanguageSetter>& c) {
    c.method("setLanguage", &LanguageSetter::setLanguage);
}

void LanguageSetter::onEnable() {
    setLanguage();
}

void LanguageSetter::setLanguage() {
    // Once the default is stored, other readers of this key find a name whatever fallback they
    // pass.
    if (!engine::Prefs::hasKey(LanguageTable::kLanguageKey)) {
        engine::Prefs::setString(LanguageTable::kLanguageKey, kDefaultLanguage);
    }
    engine::Localization::setLanguage(
        engine::Prefs::getString(LanguageTable::kLanguageKey, kDefaultLanguage));
}
