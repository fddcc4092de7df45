/*
 * Registers the scene-side components with the engine, one registerClass call per type, so that
 * files can name them. It complements registerStageTypes, and the two lists share no class.
 * StageContentValidator::prepare calls both before a scene or template is loaded.
 */
#include "game/stage/StageSceneTypes.h"

#include "engine/core/ClassInfo.h"
#include "game/stage/CameraSwitch.h"
#include "game/stage/DemoSceneAnimations.h"
#include "game/stage/DemoSceneScript.h"
#include "game/stage/EndSequenceAnimationController.h"
#include "game/stage/GameManager1.h"
#include "game/stage/Initializer.h"
#include "game/stage/IntroCharacterMovement.h"
#include "game/stage/IntroCompleteScript.h"
#include "game/stage/LevelCameraAnimationController.h"
#include "game/stage/Lightflicker.h"
#include "game/stage/LoadingGamePlay.h"
#include "game/stage/LoadingGameUI.h"
#include "game/stage/MenuHandler.h"
#include "game/stage/SceneLoader.h"
#include "game/stage/ScreenFader.h"
#include "game/stage/SetShaderColor.h"
#include "game/stage/Spawner.h"
#include "game/stage/SpecialTaskObject.h"
#include "game/stage/SplashSceneLoader.h"
#include "game/stage/TargetLookAt.h"
#include "game/stage/TimeScaleDisabler.h"
#include "game/stage/VxLightMapLoader.h"
#include "game/stage/Wateroffset.h"
#include "game/stage/WeaponSwitcher.h"

// Call this before the first load, since a class name the builder does not know is logged as an
// error. A new component needs its include above and a line here.
void registerStageSceneTypes() {
    // Scene loading and transitions.
    engine::registerClass<LoadingGamePlay>();
    engine::registerClass<LoadingGameUI>();
    // This class and VxLightMapLoader each name an extra scene in kSceneName, which the content
    // check loads as well.
    engine::registerClass<SceneLoader>();
    engine::registerClass<VxLightMapLoader>();
    engine::registerClass<ScreenFader>();
    // Cut-scenes, intro and special targets.
    engine::registerClass<LevelCameraAnimationController>();
    engine::registerClass<IntroCharacterMovement>();
    engine::registerClass<IntroCompleteScript>();
    engine::registerClass<CameraSwitch>();
    engine::registerClass<SpecialTaskObject>();
    // Dressing.
    engine::registerClass<Lightflicker>();
    engine::registerClass<SetShaderColor>();
    engine::registerClass<Wateroffset>();
    engine::registerClass<TargetLookAt>();
    // Test and demonstration scaffolding.
    engine::registerClass<Initializer>();
    engine::registerClass<MenuHandler>();
    engine::registerClass<SplashSceneLoader>();
    engine::registerClass<Spawner>();
    engine::registerClass<GameManager1>();
    engine::registerClass<DemoSceneAnimations>();
    engine::registerClass<DemoSceneScript>();
    engine::registerClass<EndSequenceAnimationController>();
    // It binds no fields and has no behaviour, but demonstration scenes carry it, so without this
    // line its name would be unknown to the builder.
    engine::registerClass<TimeScaleDisabler>();
    engine::registerClass<WeaponSwitcher>();
}
