/*
 * Reads both preferences once, in awake; a missing one counts as not muted.
 */
#include "game/stage/GameManager1.h"

#include "engine/prefs/Prefs.h"

void GameManager1::bind(engine::ClassInfo<GameManager1>&) {}

void GameManager1::awake() {
    isMusicMute = engine::Prefs::getString("Music", "no") == "yes";
    isSoundMute = engine::Prefs::getString("Audio", "no") == "yes";
}
