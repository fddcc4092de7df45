#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/Guns.h"
#include "game/data/LevelOrganiserMeta.h"
#include "game/data/LocationWavesMeta.h"

class Stage;
class StagePlayerRegistry;

// One stage's description and enemy spawner. Every stage has one in the gameplay scene, kept
// inactive until the stage controller picks it. On each kill report it compares the current
// location's kills of each kind with that kind's next wave threshold and spawns the wave from
// object templates; it also places the player and moves the stage from location to location.
class LevelOrganiser : public engine::Behaviour {
public:
    bool isIntroNeeded = false;
    // The stage's animals other than the prize kind are to be protected: one killed loses it.
    bool protectAnimals = false;
    int controllerId = 0;
    bool isControllerMoveable = true;
    float levelTime = 300;
    std::string levelDescription = "Kill the lion !!";
    std::vector<std::string> levelFailedStrings;
    // The object carrying the stage's air strike.
    engine::Ref<engine::GameObject> airStrikeController;
    LocationWavesMeta locationWavesMeta;
    std::vector<int> initialMissilesCount = std::vector<int>(5, 0);  // per controller id
    Guns gun;  // empty gunItems: every unlocked gun
    std::vector<engine::Ref<engine::GameObject>> chunksToDisable, chunksToEnable;
    engine::Ref<engine::GameObject> IntroScene;
    std::vector<engine::Ref<engine::Transform>> playerSpawningPoints, controllerPositions;
    engine::Ref<engine::Transform> playerCopterPos;
    std::shared_ptr<LevelOrganiserMeta> refLevelOrganiserMeta;
    std::vector<engine::Ref<engine::Transform>> playerPositionsArray;  // not read
    int playerPosIndex = 1;                                            // not read

    // Run time.
    engine::Ref<engine::Component> allController;           // the player-controller registry
    SingleLocationWaveMeta* currentLocationMeta = nullptr;  // null past the last location
    int inQueueCount = 0;                                   // soldier-wave requests not yet served
    bool isInQueue = false;                                 // a soldier wave is spawning

    static void bind(engine::ClassInfo<LevelOrganiser>& c);
    void awake() override;

    // The first waves, the missile allowances and the scene chunks; once, at stage start.
    void InitEnemies();
    // Spawns every kind's next wave whose threshold the location's kills have reached.
    void ManageAndGenerateWaves();
    void UpdateCurrentLocation();
    void SetPlayerPosition();
    std::string getRandomfailedString() const;
    void freeIndex(int id, int enemyType);
    void setRandomPlayerPosition(engine::Transform* t);
    void setPosAferTime();
    void setMetaFromJson(const std::shared_ptr<Stage>& stage);

    // Whether a wave of the kind is spawning now (0 soldiers, 1 tanks, 2 helicopters).
    bool isSpawning(int kind) const;
    StagePlayerRegistry* registry() const;

protected:
    void start() override;
    void onDisable() override;

private:
    enum Kind { kSoldiers, kTanks, kHelicopters, kKinds };
    bool canRelease(Kind kind, const EnemyLevelMeta& k, int kills) const;
    void requestWave(Kind kind, EnemyLevelMeta& k, int kills);
    void endWave(Kind kind);
    int killsOf(Kind kind) const;
    engine::Routine soldierWave(EnemyLevelMeta& k);
    engine::Routine tankWave(EnemyLevelMeta& k);
    engine::Routine helicopterWave(EnemyLevelMeta& k);
    int drawTankSlot(const EnemyLevelMeta& k, int size) const;

    bool spawning_[kKinds] = {false, false, false};
    bool requested_[kKinds] = {false, false, false};  // asked again while spawning
};
