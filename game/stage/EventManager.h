#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Event.h"

// The game's event hub: seven events without data. The lists are class-wide, so listeners
// subscribe without a hub (`EventManager::gameStarted.subscribe(this, &X::onStarted)` when
// enabled, `unsubscribe` when disabled) and so do the raises: a scene started without the
// menu's hub still reaches its listeners. A raise calls the list as it was when it began.
class EventManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    static inline engine::Event<> UIUpdate;  // the wallet changed
    static inline engine::Event<> achievementUIUpdate;
    static inline engine::Event<> achievementRewardClaimed;
    static inline engine::Event<> bulletFiredAlert;  // first shot or alert zone
    static inline engine::Event<> gameOver;          // stage lost, before the continue window
    static inline engine::Event<> gameStarted;       // briefing tapped
    static inline engine::Event<> gameRetried;       // continued after a loss

    static void bind(engine::ClassInfo<EventManager>& c);
    // The first hub keeps its object across loads and registers; a later one removes itself.
    void awake() override;

    static void UpdateStoreUI();
    static void UpdateAchievementUI();
    static void rewardClaimed();
    static void BulletFired();
    static void GameOver();
    static void GameStarted();
    static void GameRetried();

    // Clears the lists when the engine is reset (idempotent).
    static void install();
};
