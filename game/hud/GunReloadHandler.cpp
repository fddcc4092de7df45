#include "game/hud/GunReloadHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void GunReloadHandler::bind(engine::ClassInfo<GunReloadHandler>& c) {
    c.field("image", &GunReloadHandler::image)
        .field("time", &GunReloadHandler::time)
        .field("change", &GunReloadHandler::change);
}

void GunReloadHandler::onEnable() {
    if (image) image->setFillAmount(0);
    change = true;
}

void GunReloadHandler::update() {
    if (!change || !image) return;
    // The fixed step per frame on top of the timed fill is how the bar has always felt.
    float fill =
        engine::math::moveTowards(image->fillAmount(), 1.f, time * engine::Time::deltaTime()) +
        0.025f;
    if (fill < 1) return image->setFillAmount(fill);
    image->setFillAmount(0);
    change = false;
    gameObject()->setActive(false);
}
