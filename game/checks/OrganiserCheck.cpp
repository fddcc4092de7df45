/*
 * Judges one stage's organiser data and sends what it finds to a ContentReport, changing nothing
 * in the stage. The settings are read first, then the locations one by one, and from each location
 * the checks go down through its kinds and waves to single spawn slots. Most rules go through
 * `expect`, whose result is tested wherever a later step would use a pointer or an optional that
 * may be empty. The place string grows on the way down, so that a finding names its location,
 * kind, wave and slot. Enemy counts are added up again from the lowest level and compared with the
 * totals stored above them.
 */
#include "game/checks/OrganiserCheck.h"

#include <algorithm>
#include <set>

#include "engine/scene/Resources.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"
#include "game/data/EnemyMeta.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/AnimalPartDetector.h"
#include "game/stage/EnemyTemplatePath.h"
#include "game/stage/IntroCharacterMovement.h"
#include "game/stage/IntroCompleteScript.h"
#include "game/stage/LevelCameraAnimationController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/SpecialTaskObject.h"
// The enemies' side lives in a later area; its library comes with the game's setup.
#include "game/enemies/VxFixedGunnerWeaponController.h"

namespace {

// Gives 0 both for a null path and for an object without a WaypointPath, so callers can compare
// the count without a null test of their own.
int pathPoints(const engine::GameObject* path) {
    auto* wp = path ? path->getComponent<engine::WaypointPath>() : nullptr;
    return wp ? wp->count() : 0;
}

bool templateExists(const std::string& path) {
    return engine::Resources::locate(path, {".json"}).has_value();
}

// Checks one enemy's place in a wave. The kind supplies `templatePath`, so the same code serves
// soldiers, tanks and helicopters.
void checkSlot(const EnemyMeta* slot, const OrganiserCheck::TemplatePath& templatePath,
               const std::string& where, ContentReport& r) {
    if (!r.expect(slot != nullptr, where, "a wave names a missing spawn slot")) return;
    const std::string at = where + " slot " + slot->gameObject()->name();
    std::optional<std::string> path = templatePath(slot->modelId);
    // The template is looked up only when the id could be turned into a path; otherwise `*path`
    // would read an empty optional.
    if (r.expect(path.has_value(), at,
                 "model id \"" + slot->modelId + "\" is not digits_digits_digits")) {
        r.expect(templateExists(*path), at, "no template " + *path);
    }
    // Stop points are indices into the path, so the highest one must lie below the point count:
    // stops 2 and 4 need at least 5 points. Without stops the limit is 0, which still asks for a
    // path of one point.
    int stopMax = slot->stopPoint.empty()
                      ? 0
                      : *std::max_element(slot->stopPoint.begin(), slot->stopPoint.end());
    r.expect(pathPoints(slot->path.get()) > stopMax, at,
             "its path is missing or shorter than its stop points");
    r.expect(slot->health > 0 && slot->speed > 0, at, "health and speed must be above 0");
    // The organiser uses the slot's local position as the enemy's place.
    engine::Vec3 d = slot->transform()->position() - slot->transform()->localPosition();
    // World and local position agree when the parents add no offset. The small tolerance absorbs
    // float rounding; a parent moved by 2 units fails.
    r.expect(glm::length(d) < 1e-3f, at, "sits under a moved parent");
}

}  // namespace

void OrganiserCheck::check(const LevelOrganiser& o, const std::string& where, int gunCount,
                           ContentReport& r) {
    r.counted("stages");
    checkSettings(o, where, gunCount, r);
    const LocationWavesMeta& waves = o.locationWavesMeta;
    r.expect(waves.totalLocations >= 1 && waves.totalLocations == int(waves.locationsMeta.size()),
             where, "totalLocations must be the number of locations (at least 1)");
    r.expect(waves.currentLocationId == 1, where, "play starts at location 1");
    int total = 0;
    // Runs over the locations really present and not over `totalLocations`, so a wrong total is
    // reported without being used as an index.
    for (size_t i = 0; i < waves.locationsMeta.size(); ++i) {
        const SingleLocationWaveMeta& loc = waves.locationsMeta[i];
        // Prize animals count towards the stage's total beside the four enemy kinds: 10 soldiers,
        // 2 helicopters and 3 prize animals add 15.
        total += loc.soldierEnemiesMeta.enemiesCount + loc.tankParams.enemiesCount +
                 loc.HeliParams.enemiesCount + loc.HumveeParams.enemiesCount + loc.animalTaskCount;
        checkLocation(o, loc, where + " location " + std::to_string(i + 1), r);
    }
    // The HUD's progress divides by it.
    r.expect(waves.totalLevelEnemies > 0 && waves.totalLevelEnemies == total, where,
             "totalLevelEnemies must be the locations' enemies and prize animals summed (" +
                 std::to_string(total) + ")");
}

// The stage's animals live under its organiser: the hunt must find enough prize animals (each
// with a hit zone on its head), and a stage that protects its animals needs some to protect.
void OrganiserCheck::checkAnimals(const LevelOrganiser& o, const SingleLocationWaveMeta& loc,
                                  const std::string& where, ContentReport& r) {
    int prize = 0, protectedOnes = 0;
    for (AnimalController* a : o.gameObject()->getComponentsInChildren<AnimalController>(true)) {
        // "species_type_behaviour"; type 1 is a predator.
        const std::string& id = a->refModelMeta.modelMetaId;
        // "5_1_2" gives species "5" and has "_1_" right after it, so it is a predator; "5_12_1" is
        // not. An id without an underscore becomes the species whole, and the compare then starts
        // at the string's end, which is allowed and finds no match.
        const std::string species = id.substr(0, id.find('_'));
        const bool predator = id.compare(species.size(), 3, "_1_") == 0;
        // The prize species is tested before the predator flag, so "3_1_4" counts as a prize.
        // Prize animals are not counted among the protected ones.
        if (species == "3") {
            ++prize;
            bool head = false;
            for (auto* z : a->gameObject()->getComponentsInChildren<AnimalPartDetector>(true))
                head = head || z->partName == "Head";
            r.expect(head, where, "a prize animal without a head zone");
        } else if (!predator) {
            ++protectedOnes;
        }
    }
    // Both counts come from the whole organiser, while `animalTaskCount` belongs to one location.
    r.expect(loc.animalTaskCount >= 0 && loc.animalTaskCount <= prize, where,
             "more prize animals asked for than the stage holds");
    if (o.protectAnimals) {
        r.expect(protectedOnes > 0, where, "a stage that protects its animals holds none");
    }
}

void OrganiserCheck::checkSettings(const LevelOrganiser& o, const std::string& where, int gunCount,
                                   ContentReport& r) {
    r.expect(o.levelTime > 0, where, "levelTime must be above 0");
    r.expect(!o.levelDescription.empty(), where, "no levelDescription");
    // `controllerId` is used as an index into the missile counts. The size is cast to int to keep
    // the comparison signed, so that -1 fails as it should.
    r.expect(o.controllerId >= 0 && o.controllerId < int(o.initialMissilesCount.size()), where,
             "controllerId has no free-missile entry");
    r.expect(o.initialMissilesCount.size() >= 5, where, "initialMissilesCount needs 5 entries");
    for (int m : o.initialMissilesCount) r.expect(m >= 0, where, "a free-missile count below 0");
    for (const GunItem& g : o.gun.gunItems) {
        // Valid ids run from 0 to `gunCount` - 1; with an empty catalogue any loadout gun is
        // reported.
        r.expect(g.gunId >= 0 && g.gunId < gunCount, where,
                 "loadout gun " + std::to_string(g.gunId) + " is not in the catalogue");
        // The total must fill at least one clip: a clip of 30 with 90 rounds passes, with 20 it
        // fails.
        r.expect(g.clipSize > 0 && g.totalAmmos >= g.clipSize, where,
                 "a loadout gun without ammunition");
    }
    const engine::GameObject* intro = o.IntroScene.get();
    // `IntroScene` is looked at only when the stage asks for an intro, and its state and script
    // only once it is known to exist.
    if (o.isIntroNeeded) {
        if (r.expect(intro != nullptr, where, "an intro stage without IntroScene")) {
            r.expect(!intro->activeSelf(), where, "IntroScene must wait inactive");
            r.expect(intro->getComponent<IntroCompleteScript>() != nullptr, where,
                     "IntroScene carries no IntroCompleteScript");
        }
    }
}

void OrganiserCheck::checkLocation(const LevelOrganiser& o, const SingleLocationWaveMeta& loc,
                                   const std::string& where, ContentReport& r) {
    r.counted("locations");
    // Every vehicle reports the helicopter kill type and nothing reports tanks or armoured cars:
    // a target of either could never be met.
    r.expect(loc.tankParams.enemiesCount == 0, where, "a tank target can never be met");
    r.expect(loc.HumveeParams.enemiesCount == 0, where, "an armoured-car target can never be met");
    // Prize animals are left out here, unlike in the stage's total: 10 soldiers, 2 helicopters and
    // 3 animals need a `totalCount` of 12, though they add 15 to `totalLevelEnemies`.
    int sum = loc.soldierEnemiesMeta.enemiesCount + loc.tankParams.enemiesCount +
              loc.HeliParams.enemiesCount + loc.HumveeParams.enemiesCount;
    // Animals alone do not make a location valid; it needs at least one enemy.
    r.expect(sum > 0, where, "no enemies");
    r.expect(loc.totalCount == sum, where,
             "totalCount must be the kinds summed (" + std::to_string(sum) + ")");
    r.expect(loc.generatedCount == 0 && !loc.isLocationCleared, where,
             "run-time state set in the data");
    // Special targets and gun emplacements both count as the location's objective.
    const int targets =
        int(o.gameObject()->getComponentsInChildren<SpecialTaskObject>(true).size() +
            o.gameObject()->getComponentsInChildren<VxFixedGunnerWeaponController>(true).size());
    r.expect(loc.objectiveTaskCount >= 0 && loc.objectiveTaskCount <= targets, where,
             "more special targets asked for than the stage holds");
    checkAnimals(o, loc, where, r);
    checkPlayerPlaces(loc, where, r);
    // A cut-scene is demanded only of a location whose cleared action is not 0.
    if (loc.locationClearedAction != 0) checkCutScene(o, where, r);
    // These wrappers give the three lookups the one signature that `checkKind` takes.
    auto soldier = [](std::string_view id) { return EnemyTemplatePath::soldier(id); };
    auto tank = [](std::string_view id) { return EnemyTemplatePath::tank(id); };
    auto heli = [](std::string_view id) { return EnemyTemplatePath::helicopter(id); };
    // The flag says where a kind keeps its slots: soldiers and helicopters have a list per wave,
    // tanks one list shared by their waves.
    checkKind(loc.soldierEnemiesMeta, true, soldier, where + " soldiers", r);
    checkKind(loc.tankParams, false, tank, where + " tanks", r);
    checkKind(loc.HeliParams, true, heli, where + " helicopters", r);
}

void OrganiserCheck::checkPlayerPlaces(const SingleLocationWaveMeta& loc, const std::string& where,
                                       ContentReport& r) {
    const PlayerLevelMeta& p = loc.playerLevelMeta;
    r.expect(!p.startPositions.empty(), where, "no player start position");
    for (const auto& s : p.startPositions)
        r.expect(bool(s), where, "a start position names nothing");
    r.expect(!p.path.empty(), where, "no player path");
    // Two points are the least that make a stretch to travel. A null path counts 0 points and
    // fails the same way.
    for (const auto& path : p.path)
        r.expect(pathPoints(path.get()) >= 2, where, "a player path of fewer than 2 points");
}

void OrganiserCheck::checkCutScene(const LevelOrganiser& o, const std::string& where,
                                   ContentReport& r) {
    auto* cut = o.getComponent<LevelCameraAnimationController>();
    if (!r.expect(cut != nullptr, where,
                  "a cut-scene location without LevelCameraAnimationController"))
        return;
    // The first listed object is taken as the walking character; an empty list gives null, which
    // the next check reports.
    const engine::GameObject* walker =
        cut->listOfObjects.empty() ? nullptr : cut->listOfObjects.front().get();
    r.expect(walker && walker->getComponent<IntroCharacterMovement>() &&
                 walker->getComponent<engine::PathFollower>(),
             where, "the cut-scene character needs IntroCharacterMovement and a PathFollower");
    r.expect(bool(cut->cam), where, "the cut-scene has no camera");
}

void OrganiserCheck::checkKind(const EnemyLevelMeta& k, bool perWave, const TemplatePath& path,
                               const std::string& where, ContentReport& r) {
    r.expect(k.generatedCount == 0 && k.currentWave == 0, where, "run-time state set in the data");
    // A kind with neither enemies nor thresholds is unused and passes. One with thresholds but a
    // count of 0 goes on, so the mismatch is reported.
    if (k.enemiesCount == 0 && k.waveGenerationAtCount.empty()) return;
    checkWaveTable(k, where, r);
    // The shorter table sets the limit, so tables of different length cannot be read past their
    // end; `checkWaveTable` reports the difference itself.
    size_t waves = std::min(k.waveGenerationAtCount.size(), k.enemiesCountInWave.size());
    for (size_t w = 0; w < waves; ++w) {
        const std::string at = where + " wave " + std::to_string(w + 1);
        // A per-wave list that ends too early gives null, which is reported for that wave before
        // the loop moves on to the next.
        const auto* slots = perWave
                                ? (w < k.perWaveMeta.size() ? &k.perWaveMeta[w].wavesMeta : nullptr)
                                : &k.wavesMeta;
        if (!r.expect(slots != nullptr, at, "no spawn slots (perWaveMeta too short)")) continue;
        // Spare slots are allowed: 6 slots for 4 enemies pass, 3 do not.
        r.expect(int(slots->size()) >= k.enemiesCountInWave[w], at,
                 "fewer spawn slots than enemies");
        // The set starts afresh with each wave, so a slot may serve again in a later wave but not
        // twice in the same one.
        std::set<const EnemyMeta*> seen;
        for (const auto& slot : *slots) {
            r.expect(seen.insert(slot.get()).second, at, "a spawn slot listed twice");
            checkSlot(slot.get(), path, at, r);
            r.counted("spawn slots");
        }
    }
}

// Replays the waves with a running sum. Thresholds 0, 4, 9 with waves of 5, 6, 4 pass: 4 kills are
// possible out of 5 released, 9 out of 11, and the sum ends at 15, which `enemiesCount` must
// equal. A second threshold of 6 would fail, since only 5 enemies are out by then.
void OrganiserCheck::checkWaveTable(const EnemyLevelMeta& k, const std::string& where,
                                    ContentReport& r) {
    const auto& at = k.waveGenerationAtCount;
    const auto& n = k.enemiesCountInWave;
    r.expect(at.size() == n.size() && !at.empty(), where,
             "waveGenerationAtCount and enemiesCountInWave differ in length");
    // The emptiness test comes first because `front()` on an empty vector is undefined.
    r.expect(!at.empty() && at.front() == 0, where, "the first wave must come at 0 kills");
    int released = 0;
    for (size_t w = 0; w < std::min(at.size(), n.size()); ++w) {
        // A wave comes when the kills equal its threshold: it must be reachable with the
        // enemies released before it, and above the one before.
        r.expect(
            at[w] <= released, where,
            "wave " + std::to_string(w + 1) + " waits for more kills than enemies came before it");
        // `w == 0` must stay in front, as it keeps `at[w - 1]` from reading before the first
        // entry. Equal thresholds fail too.
        r.expect(w == 0 || at[w] > at[w - 1], where, "thresholds must rise");
        r.expect(n[w] > 0, where, "an empty wave");
        // Added after this wave's checks, so a wave cannot count its own enemies towards its
        // threshold.
        released += n[w];
    }
    r.expect(released == k.enemiesCount, where,
             "the waves release " + std::to_string(released) + " of " +
                 std::to_string(k.enemiesCount) + " enemies");
}
