/*
 * Picks a start position at random, and end positions and paths by 0-based index through one
 * bounds-checked helper.
 */
#include "game/data/PlayerLevelMeta.h"

#include "engine/core/Random.h"

namespace {
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
    if (i < 0 || i >= int(list.size())) return nullptr;
    return list[size_t(i)].get();
}
}  // namespace

engine::Transform* PlayerLevelMeta::GetStartPositionOnIndex(int) const {
    // Leaves before drawing, since an empty list offers no index to choose.
    if (startPositions.empty()) return nullptr;
    return at(startPositions, engine::Random::range(0, int(startPositions.size())));
}

engine::Transform* PlayerLevelMeta::GetEndPositionOnIndex(int i) const {
    return at(endPositions, i);
}

engine::GameObject* PlayerLevelMeta::GetPathOnIndex(int i) const {
    return at(path, i);
}
