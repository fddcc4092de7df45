#pragma once
#include <vector>

#include "engine/core/Ref.h"

class AnimalMetaInspector;

// Editor record of a stage's animals; nothing fills or reads it while a stage runs.
struct AnimalsLevel {
    int count = 0;
    int totalWaves = 0;
    int initialCount = 0;
    int randomAnimalsCount = 0;
    std::vector<engine::Ref<AnimalMetaInspector>> initialMeta;
    std::vector<engine::Ref<AnimalMetaInspector>> wavesMeta;
    std::vector<engine::Ref<AnimalMetaInspector>> randomAnimalsMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> animalsInWaveArray;
    std::vector<bool> positionFillIndex;
    int objectivesId = 0;
};
