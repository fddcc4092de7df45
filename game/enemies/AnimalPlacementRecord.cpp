/*
 * Binds the placement record's fields, points each record at its own transform on awake, and
 * copies one record into another.
 */
#include "game/enemies/AnimalPlacementRecord.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"
#include "engine/tween/WaypointPath.h"

void AnimalMetaInspector::bind(engine::ClassInfo<AnimalMetaInspector>& c) {
    c.field("model", &AnimalMetaInspector::model)
        .field("stopPoint", &AnimalMetaInspector::stopPoint)
        .field("path", &AnimalMetaInspector::path)
        .field("animalTransform", &AnimalMetaInspector::animalTransform)
        .field("destinationPt", &AnimalMetaInspector::destinationPt);
}

void AnimalMetaInspector::awake() {
    animalTransform = gameObject()->transform();
}

void AnimalMetaInspector::CopyIt(const AnimalMetaInspector& other) {
    // Reset first because CopyMeta() skips stopAtDistanceToPlayer: a source value of 40 is not
    // carried over and the copy ends with the default 23.
    model = AnimalModelMeta();
    model.CopyMeta(other.model);
    stopPoint = other.stopPoint;
    path = other.path;
    animalTransform = other.animalTransform;
    destinationPt = other.destinationPt;
}
