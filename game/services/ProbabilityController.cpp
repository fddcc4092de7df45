#include "game/services/ProbabilityController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace {

// Percents are typed as whole numbers and divided in single precision, so a table adding up to
// exactly 100 can sum a hair above 1; only a real excess is refused.
constexpr float kSumTolerance = 1e-4f;

}  // namespace

int ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items) {
    std::sort(items.begin(), items.end(),
              [](const BonusItem& a, const BonusItem& b) { return a.CompareTo(b) > 0; });
    std::vector<float> p;
    p.reserve(items.size());
    for (const auto& item : items) p.push_back(item.Percent());
    return GetRandom(p);
}

int ProbabilityController::GetRandom(const std::vector<float>& probability) {
    return GetRandom(probability, engine::Random::value());
}

int ProbabilityController::GetRandom(const std::vector<float>& probability, float draw) {
    float total = 0;
    for (float v : probability) total += v;
    if (total > 1 + kSumTolerance)
        throw std::runtime_error("Overall probability is greater than 1");
    float r = draw * total;
    for (size_t i = 0; i < probability.size(); ++i) {
        if (r <= probability[i]) return int(i);
        r -= probability[i];
    }
    return int(probability.size()) - 1;
}
