/*
 * Forwards damage on one hit zone to the animal's controller and adds the zone's name, so the
 * controller can tell zones apart. Without a controller the hit is dropped.
 */
#include "game/enemies/AnimalPartDetector.h"

#include "engine/core/RefField.h"
#include "game/enemies/AnimalController.h"

void AnimalPartDetector::bind(engine::ClassInfo<AnimalPartDetector>& c) {
    c.field("partName", &AnimalPartDetector::partName)
        .field("animalController", &AnimalPartDetector::animalController)
        .method("ApplyDamage", &AnimalPartDetector::ApplyDamage);
}

void AnimalPartDetector::ApplyDamage(float d) {
    if (animalController) animalController->ApplyDamage(d, partName);
}
