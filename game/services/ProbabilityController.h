#pragma once
#include <vector>

#include "game/services/BonusItem.h"

// The spin wheel's weighted pick.
class ProbabilityController {
public:
    ProbabilityController() = delete;

    // Sorts `items` in place, largest Percent first, and picks an index of the sorted list.
    // Throws std::runtime_error("Overall probability is greater than 1") for slots summing
    // past 100 %; -1 for no slots.
    static int ChoiceRandom(std::vector<BonusItem>& items);
    // A uniform draw in [0, 1] scaled to the total, walked down the slots; the last slot when
    // none matched.
    static int GetRandom(const std::vector<float>& probability);
    static int GetRandom(const std::vector<float>& probability, float draw);
};
