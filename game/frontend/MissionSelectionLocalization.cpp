/*
 * Makes the stored language current when the object wakes and, as a scene router, passes a
 * requested name to LegacyScenes with the list of scenes it may load.
 */
#include "game/frontend/MissionSelectionLocalization.h"

#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/LanguageTable.h"
#include "game/frontend/LegacyScenes.h"

void MissionSelectionLocalization::bind(engine::ClassInfo<MissionSelectionLocalization>& c) {
    c.method("MissionSelectionFunction", &MissionSelectionLocalization::MissionSelectionFunction);
}

void MissionSelectionLocalization::awake() {
    engine::Localization::setLanguage(engine::Prefs::getString(LanguageTable::kLanguageKey, ""));
}

void MissionSelectionLocalization::MissionSelectionFunction(std::string value) {
    // A further scene name goes before the closing nullptr, which ends the list.
    static const char* const kScenes[] = {"MissionSelection", "MainMenu", "LevelSelection",
                                          nullptr};
    LegacyScenes::loadIfAmong(value, kScenes, "MissionSelectionLocalization");
}
