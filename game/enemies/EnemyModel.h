#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "game/data/EnemyModelMeta.h"

// The numbers of one enemy: identity, health, damage, speeds, timings, movement pattern and
// state. Every enemy kind is built on it.
class EnemyMeta;

class EnemyModel : public engine::Behaviour {
public:
    enum class Behaviour : std::int32_t {
        idle = 0,
        idleAndContinuousFire = 1,
        moving = 2,
        moveAndHide = 3,
        moveFireMove = 4,
        stopAndFireContinuous = 5,
        fireAndHideLeft = 6,
        fireAndHideRight = 7,
        stopAndFireOnAlert = 8,
    };
    enum class State : std::int32_t {
        idle = 0,
        walking = 1,
        running = 2,
        firing = 3,
        hiding = 4,
        dead = 5
    };

    EnemyModelMeta refModelMeta;  // the stand-in record until a mission record fills it
    std::string modelId;          // "enemy_type_behaviour"
    int enemyId = 0;
    int typeId = 0;       // a soldier's firing pattern
    int behaviourId = 0;  // movement pattern, mapped by behaviourFromId
    std::string prefabName;
    engine::Vec3 pos{0};
    float health = 0;
    float targetHealth = 100;
    float startingHealth = 0;
    int bulletBurst = 3;
    float damage = 0;
    float speed = 0;
    float attackTime = 0;
    float hitFactor = 0;
    float fireRate = 0;
    float delayTime = 0;
    Behaviour enemyBehaviour = Behaviour::idle;
    State enemyState = State::idle;

    static void bind(engine::ClassInfo<EnemyModel>& c);

    // The movement pattern of a behaviour id; vehicles know ids 1 to 6 only.
    static Behaviour behaviourFromId(int id, bool vehicle = false);

    // Splits `id` ("3_1_6") into enemyId, typeId and behaviourId and maps the behaviour. An id
    // without three whole numbers is logged and changes nothing (false).
    bool splitModelId(const std::string& id, bool vehicle = false);

    // Fills the model from a mission-file record; null changes nothing.
    void setModelFromParams(const EnemyModelMeta* meta);
    // The numbers a wave's spawn record gives every kind of enemy.
    void copyWaveNumbers(const EnemyMeta& meta);
};
