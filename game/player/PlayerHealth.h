#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/player/PlayerType.h"

// On every controller object (tagged "Player"): turns a hit into an amount and hands it to the
// running stage, which owns the health that matters.
class PlayerHealth : public engine::Behaviour {
public:
    float health = 100;
    bool player_die = false;
    engine::Ref<engine::Animator> playerAnimator;
    PlayerType selectedType = PlayerType::character;

    static void bind(engine::ClassInfo<PlayerHealth>& c);

    void DamagePlayer(float damagValue, bool via_tank);
    void DamagePlayer1(float decreasingAmount);
    void Damage(int damaghValue, bool last_Lion);
    void resetPlayerHealth() { health = 200; }

public:
    // Engine entry points.
    void start() override;
};
