#pragma once
// What the running stage's source files (GameSceneController*.cpp) look up alike.
class SoundController;
class StagePlayerRegistry;
class StagePopUps;
class StoreManager;
namespace engine {
class GameObject;
}

namespace stagelookup {

float now();
SoundController* sound();
StagePlayerRegistry* players();
// The current controller's object, or null.
engine::GameObject* currentPlayer();
// The popup manager: the registry slot's first, else the first in the scenes.
StagePopUps* popUps();
// The wallet: the registry's store, else the first in the scenes.
StoreManager* wallet();

}  // namespace stagelookup
