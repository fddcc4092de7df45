#include "game/enemies/PartDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/CommonEnemyBehaviour.h"

void PartDetector::bind(engine::ClassInfo<PartDetector>& c) {
    c.field("partName", &PartDetector::partName)
        .field("enemyController", &PartDetector::enemyController)
        .method("ApplyDamage", &PartDetector::ApplyDamage);
}

void PartDetector::onEnable() {
    if (auto* sphere = gameObject()->getComponent<engine::SphereCollider>())
        sphere->setEnabled(true);
}

void PartDetector::ApplyDamage(float d) {
    if (enemyController) enemyController->ApplyDamage(d, partName, 0.3f, true);
}
