/*
 * Sums the straight stretches between corners; fewer than two corners give 0.
 */
#include "engine/nav/NavPath.h"

namespace engine {

float NavPath::length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace engine
