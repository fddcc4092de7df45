/*
 * Applies the stored language when the scene starts, and turns a scene name given to its bound
 * method into a load through LegacyScenes.
 */
#include "game/frontend/LevelSelectionLocalization.h"

#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/LanguageTable.h"
#include "game/frontend/LegacyScenes.h"

void LevelSelectionLocalization::bind(engine::ClassInfo<LevelSelectionLocalization>& c) {
    c.method("LevelSelectionFunction", &LevelSelectionLocalization::LevelSelectionFunction);
}

void LevelSelectionLocalization::start() {
    engine::Localization::setLanguage(engine::Prefs::getString(LanguageTable::kLanguageKey, ""));
}

void LevelSelectionLocalization::LevelSelectionFunction(std::string value) {
    // The nullptr must stay last, since loadIfAmong finds the end by it. A name outside the list
    // is ignored.
    static const char* const kScenes[] = {"MissionSelection", "MainMenu", "LevelSelection",
                                          nullptr};
    LegacyScenes::loadIfAmong(value, kScenes, "LevelSelectionLocalization");
}
