/*
 * Looks afresh at the faders and typed titles on each call and keeps no state.
 */
#include "app/ScreenSettling.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/hud/typewriter.h"
#include "game/stage/ScreenFader.h"

bool screenSettling() {
    for (ScreenFader* f : engine::findObjectsOfType<ScreenFader>()) {
        // A forward fader rests at alpha 1, the other kind at 0.
        if (f->enabled() && f->cg && f->cg->alpha() != (f->isForward ? 1.f : 0.f)) return true;
    }
    for (typewriter* t : engine::findObjectsOfType<typewriter>()) {
        if (t->enabled() && t->txt && (!t->txt->enabled() || t->txt->text() != t->story))
            return true;
    }
    return false;
}
