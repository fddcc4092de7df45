/*
 * Adds up or initialises the four enemy kinds of a location together, so a further kind would have
 * to join all three methods.
 */
#include "game/data/SingleLocationWaveMeta.h"

int SingleLocationWaveMeta::GetTotalEnemiesCountInThisLocation() {
    // Stored as well as returned; the field is only as current as the last call.
    totalCount = soldierEnemiesMeta.enemiesCount + tankParams.enemiesCount +
                 HeliParams.enemiesCount + HumveeParams.enemiesCount;
    return totalCount;
}

int SingleLocationWaveMeta::GetGeneratedEnemiesCountInThisLocation() {
    generatedCount = soldierEnemiesMeta.generatedCount + tankParams.generatedCount +
                     HeliParams.generatedCount + HumveeParams.generatedCount;
    return generatedCount;
}

void SingleLocationWaveMeta::InitFillIndexes() {
    soldierEnemiesMeta.InitFillIndex();
    tankParams.InitFillIndex();
    HeliParams.InitFillIndex();
    HumveeParams.InitFillIndex();
}
