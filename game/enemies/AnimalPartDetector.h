#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class AnimalController;

// An animal's hit zone: passes hits on with its part name.
class AnimalPartDetector : public engine::Behaviour {
public:
    std::string partName = "body";  // "Head" on the head
    engine::Ref<AnimalController> animalController;

    static void bind(engine::ClassInfo<AnimalPartDetector>& c);

    void ApplyDamage(float d);
};
