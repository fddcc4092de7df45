/*
 * Registers the component classes of the HUD with the engine, one registerClass call for each. The
 * call gets nothing but the type, so the fields and methods a scene file can reach are described
 * by the class itself, in a static bind such as those of EnemyBadgeScaler or LevelFailedUI. The
 * includes above the function are needed because the template works on the complete class; a
 * forward declaration would not do. Plain helpers such as DataText and HudSounds are not
 * Behaviours and have no entry here.
 */
#include "game/hud/HudTypes.h"

#include "engine/core/ClassInfo.h"
#include "game/hud/AimAlert.h"
#include "game/hud/AnimatedText.h"
#include "game/hud/AnimationController.h"
#include "game/hud/BaseUI.h"
#include "game/hud/CompleteAnimationController.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/DragHandeler.h"
#include "game/hud/EnemyBadgeScaler.h"
#include "game/hud/GiftUIController.h"
#include "game/hud/GunReloadHandler.h"
#include "game/hud/JoystickEnabler.h"
#include "game/hud/LevelCompleteUIAnimation.h"
#include "game/hud/LevelCompleteUIController.h"
#include "game/hud/LevelDescriptionPanel.h"
#include "game/hud/LevelFailedUI.h"
#include "game/hud/NewFPSWeaponsUIController.h"
#include "game/hud/NotEnoughCreditUI.h"
#include "game/hud/ObjectEnabler.h"
#include "game/hud/ObjectiveAnimationHandler.h"
#include "game/hud/PanelClick.h"
#include "game/hud/PauseUI.h"
#include "game/hud/PlayerSpecificUIControls.h"
#include "game/hud/PopUpBaseUI.h"
#include "game/hud/PopUpPoints.h"
#include "game/hud/RadialSlider.h"
#include "game/hud/RetryUIController.h"
#include "game/hud/RunTimePopHandler.h"
#include "game/hud/SmoothCameraOrbit.h"
#include "game/hud/SmoothFollow2.h"
#include "game/hud/TextAlphaChanger.h"
#include "game/hud/TextCounterAnimator.h"
#include "game/hud/TimeScaleOnEnable.h"
#include "game/hud/TutorialUIController.h"
#include "game/hud/UIController.h"
#include "game/hud/UIPopUpManager.h"
#include "game/hud/breakablelight.h"
#include "game/hud/crate.h"
#include "game/hud/door1.h"
#include "game/hud/explosive.h"
#include "game/hud/gamecontrol1.h"
#include "game/hud/playrandomsound.h"
#include "game/hud/smoothLookAt.h"
#include "game/hud/typewriter.h"
#include "game/hud/waitAndDestroy.h"

// Has to run before the first scene or template that names one of these classes is loaded, since
// creation by name can find only what is registered. A new component needs two additions, its
// include and its line here. Leaving out the line still compiles, and the gap shows only when a
// file asks for the class by name.
void registerHudTypes() {
    engine::registerClass<AimAlert>();
    engine::registerClass<AnimatedText>();
    engine::registerClass<AnimationController>();
    // LevelCompleteUIController and LevelFailedUI build their bindings on this class through
    // inherits, and it is registered ahead of both.
    engine::registerClass<BaseUI>();
    engine::registerClass<CompleteAnimationController>();
    engine::registerClass<CongratsUIController>();
    engine::registerClass<DragHandeler>();
    engine::registerClass<EnemyBadgeScaler>();
    engine::registerClass<GiftUIController>();
    engine::registerClass<GunReloadHandler>();
    engine::registerClass<JoystickEnabler>();
    engine::registerClass<LevelCompleteUIAnimation>();
    engine::registerClass<LevelCompleteUIController>();
    engine::registerClass<LevelDescriptionPanel>();
    engine::registerClass<LevelFailedUI>();
    engine::registerClass<NewFPSWeaponsUIController>();
    engine::registerClass<NotEnoughCreditUI>();
    engine::registerClass<ObjectEnabler>();
    engine::registerClass<ObjectiveAnimationHandler>();
    engine::registerClass<PanelClick>();
    engine::registerClass<PauseUI>();
    engine::registerClass<PlayerSpecificUIControls>();
    engine::registerClass<PopUpBaseUI>();
    engine::registerClass<PopUpPoints>();
    engine::registerClass<RadialSlider>();
    engine::registerClass<RetryUIController>();
    engine::registerClass<RunTimePopHandler>();
    engine::registerClass<SmoothCameraOrbit>();
    engine::registerClass<SmoothFollow2>();
    engine::registerClass<TextAlphaChanger>();
    engine::registerClass<TextCounterAnimator>();
    engine::registerClass<TimeScaleOnEnable>();
    engine::registerClass<TutorialUIController>();
    engine::registerClass<UIController>();
    engine::registerClass<UIPopUpManager>();
    engine::registerClass<breakablelight>();
    engine::registerClass<crate>();
    engine::registerClass<door1>();
    engine::registerClass<gamecontrol1>();
    engine::registerClass<explosive>();
    engine::registerClass<playrandomsound>();
    engine::registerClass<smoothLookAt>();
    engine::registerClass<typewriter>();
    engine::registerClass<waitAndDestroy>();
}
