/*
 * Registers the soldier's controller, look, movement and animation components with the engine, one
 * call per class. The calls pass nothing but the type; the names for fields and methods come from
 * the class's own static bind(), as in PlayerMovementController and SetUpRenderers. A new
 * component of this group needs its header above and a call below, or this function leaves it
 * unregistered.
 */
#include "engine/core/ClassInfo.h"
#include "game/player/AimControllerCanvas.h"
#include "game/player/AnimationEventReceiver.h"
#include "game/player/AnimationPrepare.h"
#include "game/player/MouseLooking.h"
#include "game/player/MouseLookingMachine.h"
#include "game/player/MouseLookingTPS.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerEventListener.h"
#include "game/player/PlayerMovementAnimationController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerTypes.h"
#include "game/player/SetUpRenderers.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"

void registerSoldierTypes() {
    engine::registerClass<playercontroller>();
    engine::registerClass<playerrotate>();
    engine::registerClass<camerarotate>();
    engine::registerClass<MouseLooking>();
    engine::registerClass<MouseLookingMachine>();
    engine::registerClass<MouseLookingTPS>();
    engine::registerClass<AimControllerCanvas>();
    engine::registerClass<PlayerEventListener>();
    engine::registerClass<PlayerMovementAnimationController>();
    engine::registerClass<PlayerMovementController>();
    engine::registerClass<PlayerAnimationHandler>();
    engine::registerClass<AnimationPrepare>();
    engine::registerClass<AnimationEventReceiver>();
    engine::registerClass<SetUpRenderers>();
}
