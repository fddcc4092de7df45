/*
 * Registers four components in one call, which has to run before a scene file naming one of them
 * is loaded.
 */
#include "game/data/DataClasses.h"

#include "engine/core/ClassInfo.h"
#include "game/data/FileDownloader.h"
#include "game/data/MissionReader.h"
#include "game/data/SplashLoadingManager.h"
#include "game/data/StartUp.h"

void registerDataClasses() {
    engine::registerClass<SplashLoadingManager>();
    engine::registerClass<StartUp>();
    engine::registerClass<FileDownloader>();
    engine::registerClass<MissionReader>();
}
