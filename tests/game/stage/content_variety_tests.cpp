// The shipped campaign is forty different stages: no two share their place, locations, player
// controller, enemy mix, targets and objectives; between them they field every firing type and
// every behaviour a soldier has; and the fight grows harder through each mission and from one
// mission to the next.
#include <map>
#include <set>

#include "SceneTestSupport.h"
#include "game/data/EnemyMeta.h"
#include "game/data/GameDataLoader.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionManager.h"
#include "game/stage/StageEnvironment.h"

namespace scenetest {
namespace {

// What one stage is compared by: the signature decides whether two stages are the same, and the
// other fields feed the checks on coverage and rising difficulty.
struct Look {
    std::string signature;
    std::set<std::string> soldierIds;
    int enemies = 0;
    float soldierHealth = 0;
};

// Flattens the slots shared by the whole kind and those listed per wave into one list, shared ones
// first. The pointers are borrowed from the kind and may be null, so callers test each one and
// must not outlive the organiser's data.
std::vector<const EnemyMeta*> slotsOf(const EnemyLevelMeta& kind) {
    std::vector<const EnemyMeta*> out;
    for (const auto& s : kind.wavesMeta) out.push_back(s.get());
    for (const auto& w : kind.perWaveMeta)
        for (const auto& s : w.wavesMeta) out.push_back(s.get());
    return out;
}

// Reduces a stage to its Look by walking every location. Ids go through sorted sets, so slot order
// and repeats do not alter the signature: ids b, a, b read as " a b".
Look lookAt(int m, int s, const LevelOrganiser& o, const LevelFromInspector& record) {
    Look look;
    std::set<std::string> vehicles;
    int targets = 0;
    for (const SingleLocationWaveMeta& loc : o.locationWavesMeta.locationsMeta) {
        for (const EnemyMeta* slot : slotsOf(loc.soldierEnemiesMeta)) {
            if (!slot) continue;
            look.soldierIds.insert(slot->modelId);
            // Keeps the toughest soldier slot of the stage, not an average; helicopter slots do
            // not count towards it.
            look.soldierHealth = std::max(look.soldierHealth, float(slot->health));
        }
        for (const EnemyMeta* slot : slotsOf(loc.HeliParams))
            if (slot) vehicles.insert(slot->modelId);
        targets += loc.objectiveTaskCount;
    }
    look.enemies = o.locationWavesMeta.totalLevelEnemies;
    std::string sig = StageEnvironment::sceneFor(m, s) + " locations " +
                      std::to_string(o.locationWavesMeta.totalLocations) + " controller " +
                      std::to_string(o.controllerId) + (o.isIntroNeeded ? " intro" : "") +
                      " guns " + std::to_string(o.gun.gunItems.size()) + " targets " +
                      std::to_string(targets) + " enemies " + std::to_string(look.enemies);
    for (const auto& id : look.soldierIds) sig += " " + id;
    for (const auto& id : vehicles) sig += " v" + id;
    // Task ids are appended in the record's own order and with repeats, so the same tasks listed
    // differently give a different signature.
    for (const LevelCompleteTask& t : record.missionCompleteTasks)
        sig += " task" + std::to_string(t.taskId);
    look.signature = sig;
    return look;
}

class ContentVarietyTest : public SceneTest {};

TEST_F(ContentVarietyTest, FortyDistinctStagesFieldEveryKindAndGrowHarder) {
    ASSERT_TRUE(engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene));
    auto* missions = engine::findObjectOfType<MissionManager>();
    auto* list = engine::findObjectOfType<VxGameDataLoaderInspector>();
    ASSERT_TRUE(missions && list);
    std::map<std::string, std::string> seen;  // signature -> stage
    std::set<int> firing, behaviours;
    std::map<int, std::vector<Look>> byMission;
    for (int m = 1; m <= 5; ++m) {
        for (int s = 1; s <= 8; ++s) {
            const std::string name = std::to_string(m) + "-" + std::to_string(s);
            const LevelOrganiser* o = missions->organiserFor(m, s);
            ASSERT_TRUE(o) << name;
            Look look = lookAt(m, s, *o, *list->GetMissionWithIndex(m)->GetLevelFromInspector(s));
            // emplace keeps the entry already there, so on a clash fresh is false and at still
            // names the earlier stage, letting the message give both.
            auto [at, fresh] = seen.emplace(look.signature, name);
            EXPECT_TRUE(fresh) << name << " plays as " << at->second << ": " << look.signature;
            for (const std::string& id : look.soldierIds) {
                // Reads the numbers after the first and second underscore. For "2_4_7", a is 1 and
                // b is 3, giving firing type 4 and behaviour 7. std::stoi throws if no number
                // stands there, so a malformed id fails the test.
                const size_t a = id.find('_'), b = id.find('_', a + 1);
                firing.insert(std::stoi(id.substr(a + 1, b - a - 1)));
                behaviours.insert(std::stoi(id.substr(b + 1)));
            }
            byMission[m].push_back(look);
        }
    }
    // Whole sets are compared, so an unknown type fails just as a missing one does.
    EXPECT_EQ(firing, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(behaviours, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    int lastMissionTotal = 0;
    for (int m = 1; m <= 5; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m));
        const auto& stages = byMission[m];
        int total = 0;
        for (size_t s = 0; s < stages.size(); ++s) {
            total += stages[s].enemies;
            // Within a mission the enemy count may stay level but not drop; stage one has no
            // predecessor to compare with.
            if (s > 0) {
                EXPECT_GE(stages[s].enemies, stages[s - 1].enemies) << "stage " << s + 1;
            }
            // Health is compared with the same stage number one mission earlier and must strictly
            // rise. Indexing by s is valid because each mission was filled with eight looks above.
            if (m > 1) {
                EXPECT_GT(stages[s].soldierHealth, byMission[m - 1][s].soldierHealth)
                    << "stage " << s + 1;
            }
        }
        EXPECT_GT(total, lastMissionTotal);
        lastMissionTotal = total;
    }
}

}  // namespace
}  // namespace scenetest
