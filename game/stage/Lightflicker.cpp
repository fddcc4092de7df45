/*
 * Moves a light's intensity along smooth noise: start() draws a random first coordinate, and
 * update() uses the current time as the second and blends between the two bounds.
 */
#include "game/stage/Lightflicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void Lightflicker::bind(engine::ClassInfo<Lightflicker>& c) {
    c.field("minFlickerIntensity", &Lightflicker::minFlickerIntensity)
        .field("maxFlickerIntensity", &Lightflicker::maxFlickerIntensity)
        .field("randomintensity", &Lightflicker::randomintensity)
        .field("mylight", &Lightflicker::mylight);
}

void Lightflicker::awake() {
    if (!mylight) mylight = engine::Ref<engine::Light>(getComponent<engine::Light>());
}

void Lightflicker::start() {
    randomintensity = engine::Random::range(0.f, 6.f);
}

void Lightflicker::update() {
    if (!mylight) return;
    // Lights with different first coordinates read different curves, so they do not flicker in
    // step; with bounds 0.5 and 2.5, an n of 0.5 gives 1.5.
    float n = engine::math::perlinNoise(randomintensity, engine::Time::time());
    mylight->setIntensity(engine::math::lerp(minFlickerIntensity, maxFlickerIntensity, n));
}
