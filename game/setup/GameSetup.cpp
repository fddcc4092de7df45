/*
 * Brings up the engine modules and then registers the game's component types, in one fixed
 * sequence. Each GAME_HAS_ switch that is off, or not defined, drops both the includes and the
 * register calls of its group, so a build can hold just some parts of the game. A frame-start hook
 * added on the way links the stored sound settings to the audio system.
 */
#include "game/setup/GameSetup.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiModule.h"

#if GAME_HAS_DATA
#include "game/data/Constants.h"
#include "game/data/DataClasses.h"
#include "game/data/DataTypes.h"
#endif
#if GAME_HAS_STAGE
#include "game/stage/StageSceneTypes.h"
#include "game/stage/StageTypes.h"
#endif
#if GAME_HAS_HUD
#include "game/hud/HudTypes.h"
#endif
#if GAME_HAS_PLAYER
#include "game/player/PlayerTypes.h"
#endif
#if GAME_HAS_WEAPONS
#include "game/weapons/WeaponTypes.h"
#endif
#if GAME_HAS_ENEMIES
#include "game/enemies/EnemyTypes.h"
#endif
#if GAME_HAS_FRONTEND
#include "game/frontend/FrontendTypes.h"
#endif
#if GAME_HAS_SERVICES
#include "game/services/ServiceTypes.h"
#endif

namespace {
// The sound and music settings are the audio system's two gates, whoever changes the setting
// and whenever: every game sound passes the sound gate, the music its own.
void followSoundSettings() {
#if GAME_HAS_DATA
    // Read afresh at each run of the hook, so a toggle that only stores its setting, as
    // SettingsUIController::SoundClicked() does, takes effect at a following frame start.
    engine::AudioSystem::setChannelOpen(engine::AudioChannel::Sound, Constants::isSoundOn());
    engine::AudioSystem::setChannelOpen(engine::AudioChannel::Music, Constants::isMusicOn());
#endif
}
}  // namespace

void setupGame() {
    engine::SceneManager::install();
    engine::Input::install();
    engine::Physics::install();
    engine::NavMesh::install();
    engine::AnimationSystem::install();
    engine::AudioSystem::install();
    // Lives for the whole process, so a repeated setupGame() does not add a second copy of the
    // hook.
    static bool following = false;
    if (!following) {
        following = true;
        engine::Engine::get().addHook(engine::Phase::FrameStart, &followSoundSettings, -300);
    }
    engine::TweenManager::install();
    engine::UiModule::install();
    engine::Localization::install();
    engine::Graphics::install();
    engine::Platform::install();
#if GAME_HAS_DATA
    // Registration follows the installs; scene files can name a group's classes only once its call
    // has run.
    registerDataTypes();
    registerDataClasses();
#endif
#if GAME_HAS_STAGE
    registerStageTypes();
    registerStageSceneTypes();
#endif
#if GAME_HAS_HUD
    registerHudTypes();
#endif
#if GAME_HAS_PLAYER
    registerPlayerTypes();
#endif
#if GAME_HAS_WEAPONS
    registerWeaponTypes();
#endif
#if GAME_HAS_ENEMIES
    registerEnemyTypes();
#endif
#if GAME_HAS_FRONTEND
    registerFrontendTypes();
#endif
#if GAME_HAS_SERVICES
    registerServiceTypes();
#endif
}
