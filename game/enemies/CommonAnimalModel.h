#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "game/enemies/AnimalModelMeta.h"

// An animal's identity and parameters: species, predator flag, behaviour and state.
class CommonAnimalModel : public engine::Behaviour {
public:
    enum class State : std::int32_t {
        idle = 0,
        walking = 1,
        running = 2,
        attacking = 3,
        eating = 4,
        followingAnimal = 5,
        dead = 6,
    };
    enum class Behaviour : std::int32_t {
        simple = 0,
        attackOnPlayer = 1,
        bothAttacking = 2,
        attackOnAnimalsOnly = 3,
    };

    AnimalModelMeta refModelMeta;
    float health = 100;
    std::vector<engine::AudioClipRef> deadClips;
    std::vector<engine::AudioClipRef> hitSound;
    std::vector<engine::AudioClipRef> runSound;
    std::vector<engine::AudioClipRef> attackSound;
    std::vector<engine::AudioClipRef> idleSound;
    int animalID = 1;  // species
    int typeId = 1;    // 1: a predator
    int behaviourId = 1;
    int pathIndex = -1;
    engine::Vec3 startingPos{0};
    engine::Vec3 DestinationPos{0};
    engine::Vec3 randDestinationPos{0};
    bool canFollowPlayer = true;
    bool canFollowAnimal = false;
    State animalState = State::idle;
    Behaviour animalBehaviour = Behaviour::simple;

    static void bind(engine::ClassInfo<CommonAnimalModel>& c);

    bool isPredator() const { return typeId == 1; }

    // Spawn-time set-up from a record.
    void setInitials(const AnimalModelMeta& meta, engine::Vec3 destPt, int pathIndexRef);

    // Splits modelMetaId into animalID, typeId and behaviourId; false (nothing changed) when it
    // is not three whole numbers.
    bool splitModelId(const std::string& id);
    // Behaviour ids 1 to 4 set the behaviour and its two follow flags; others change nothing.
    void applyBehaviourTable();
};
