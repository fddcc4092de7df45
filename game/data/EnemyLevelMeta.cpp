/*
 * Sizes the used-slot marks to wavesMeta and clears them all.
 */
#include "game/data/EnemyLevelMeta.h"

void EnemyLevelMeta::InitFillIndex() {
    positionFillIndex.assign(wavesMeta.size(), false);
}
