#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The stage's reward amounts (read from the designers' stage list when the stage-complete
// screen asks) and the kill points per kind. Long-lived.
class ScoreManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    int totalCashEarned = 0, totalCoinsEarned = 0, totalXP = 0;
    int totalScore = 0;
    int enemyPoints = 50, tankPoints = 150, heliPoints = 150, destructionPoints = 30;
    int enemyPtsEarned = 0, tankPtsEarned = 0, heliPtsEarned = 0, destructionPtsEarned = 0;

    static void bind(engine::ClassInfo<ScoreManager>& c);
    void awake() override;

    // Kill points of one report: type 0 soldier, 1 tank, 2 helicopter; others earn nothing.
    void SetScores(int enemyType);
    // The selected stage's bonus: cash, gold coins and experience; 0 each when the stage list
    // or the stage's record is missing.
    void calculateScores();

    int getTotalScore() const { return totalScore; }
    int getTotalCoinsEarned() const { return totalCoinsEarned; }
    int getTotalXp() const { return totalXP; }
    int getPlayerScore() const;
    int setPlayerScore() const;
    void resetAllScore() {}
};
