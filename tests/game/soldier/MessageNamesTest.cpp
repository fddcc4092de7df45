/*
 * Puts six player components on one object and checks that each listed message name finds a
 * receiver, then that each listed type name is in the class registry. Both lookups go by string,
 * so a renamed handler or type would still compile and fail at run time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "game/player/MouseLooking.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerEventListener.h"
#include "game/player/PlayerMovementAnimationController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerTypes.h"
#include "game/player/playercontroller.h"

// The stage, the HUD and the templates reach these components only by message name.
TEST(SoldierMessageNames, EveryNameOthersSendIsTaken) {
    engine::Engine::reset();
    registerSoldierTypes();
    engine::GameObject* go = engine::GameObject::create("Player");
    // The object sleeps until its six components are on it, so none of them wakes without its
    // siblings.
    go->setActive(false);
    go->addComponent<PlayerEventListener>();
    go->addComponent<PlayerMovementAnimationController>();
    go->addComponent<PlayerMovementController>();
    go->addComponent<PlayerAnimationHandler>();
    go->addComponent<MouseLooking>();
    go->addComponent<playercontroller>();
    go->setActive(true);
    // An empty reference stands in for the object that three of the messages carry, so their
    // handlers also have to accept one.
    const engine::Ref<engine::GameObject> none;
    const std::pair<const char*, engine::Value> messages[] = {
        {"setPath", none},   {"MovePlayer", none},         {"SetHeliPos", none},
        {"leftPressed", {}}, {"RightPressed", {}},         {"crouchPressed", {}},
        {"enableGun", 1},    {"PlayGernadeAnimation", {}}, {"setSettingsSensitivity", {}},
        {"Damage", 10.f},    {"reachedAtPoint", 3},
    };
    // A true result shows that some component took the name, not which one or what it did.
    for (const auto& [name, arg] : messages) EXPECT_TRUE(go->sendMessage(name, arg)) << name;
    for (const char* type :
         {"playercontroller", "playerrotate", "camerarotate", "MouseLooking", "MouseLookingMachine",
          "MouseLookingTPS", "AimControllerCanvas", "PlayerEventListener",
          "PlayerMovementAnimationController", "PlayerMovementController", "PlayerAnimationHandler",
          "AnimationPrepare", "AnimationEventReceiver", "SetUpRenderers"}) {
        EXPECT_NE(engine::ClassRegistry::find(type), nullptr) << type;
    }
}
