/*
 * Connects the HUD's auto-fire button to a raycastfire: a press is passed on to the firer, and the
 * picture is then chosen from the firer's own autoFire flag, so the button keeps no state that
 * could drift from it.
 */
#include "game/weapons/AutoFireUIHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/ui/Image.h"
#include "game/weapons/raycastfire.h"

void AutoFireUIHandler::bind(engine::ClassInfo<AutoFireUIHandler>& c) {
    c.field("sprites", &AutoFireUIHandler::sprites)
        .field("image", &AutoFireUIHandler::image)
        .field("rayCastFirer", &AutoFireUIHandler::rayCastFirer)
        .method("BtnPressed", &AutoFireUIHandler::BtnPressed);
}

void AutoFireUIHandler::start() {
    findFirer();
    showPicture();
}

void AutoFireUIHandler::findFirer() {
    // A firer that is already set is kept; the scene search runs only while the reference is
    // empty.
    if (!rayCastFirer) rayCastFirer = engine::findObjectOfType<raycastfire>();
}

void AutoFireUIHandler::BtnPressed() {
    // The firer's camera may not have been active when the button first showed.
    findFirer();
    if (!rayCastFirer) {
        engine::Log::info("AutoFireUIHandler :: BtnPressed : no firer");
        return;
    }
    rayCastFirer->AutoFirePressed();
    showPicture();
}

void AutoFireUIHandler::showPicture() {
    if (!image || !rayCastFirer) return;
    // On picks sprites[0], off sprites[1]. With a single sprite listed, index 1 fails the size
    // test and the picture stays as it was.
    size_t pick = rayCastFirer->autoFire ? 0 : 1;
    if (pick < sprites.size()) image->setSprite(sprites[pick]);
}
