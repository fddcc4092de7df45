/*
 * Registers the components that run a stage, from the mission lists to the pools and sound, with
 * one registerClass call each. It must run before content that names them is loaded, because the
 * builder finds classes by their registered names.
 */
#include "game/stage/StageTypes.h"

#include "engine/core/ClassInfo.h"
#include "game/stage/DummypooledObject.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionManager.h"
#include "game/stage/MissionOrganiser.h"
#include "game/stage/ObjectPool.h"
#include "game/stage/ScoreManager.h"
#include "game/stage/SoundController.h"

void registerStageTypes() {
    engine::registerClass<GameSceneController>();
    engine::registerClass<LevelOrganiser>();
    engine::registerClass<MissionManager>();
    engine::registerClass<MissionOrganiser>();
    engine::registerClass<EventManager>();
    engine::registerClass<ObjectPool>();
    engine::registerClass<DummypooledObject>();
    engine::registerClass<SoundController>();
    engine::registerClass<ScoreManager>();
}
