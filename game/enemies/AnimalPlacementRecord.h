#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/enemies/AnimalModelMeta.h"

namespace engine {
class Transform;
class WaypointPath;
}  // namespace engine

// Editor placement record of one animal; nothing reads it while a stage runs.
class AnimalMetaInspector : public engine::Behaviour {
public:
    AnimalModelMeta model;
    std::vector<int> stopPoint{2, 4};
    engine::Ref<engine::WaypointPath> path;
    engine::Ref<engine::Transform> animalTransform;
    engine::Ref<engine::Transform> destinationPt;

    static void bind(engine::ClassInfo<AnimalMetaInspector>& c);

    void CopyIt(const AnimalMetaInspector& other);

protected:
    void awake() override;
};
