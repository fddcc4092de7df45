/*
 * Checks that the gameplay scene, its player controllers, managers, sounds and stage list fit
 * together before anyone plays them. Most checks record a problem and carry on, so one run lists
 * many faults; a method returns early only when what it would look at next is missing.
 * checkScene() covers the stage controller and hands over to checkManagers(), which in turn calls
 * checkSounds(). checkPlayers() takes the number of catalogue guns as an argument, and
 * gunCatalogueSize() reads such a number from the weapon store template. Scene objects are found
 * by searching the loaded scenes, so the scene has to be loaded first.
 */
#include "game/checks/GameplayCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/checks/SoundCheck.h"
#include "game/checks/WeaponSlotCheck.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/MissionManager.h"
#include "game/stage/MissionOrganiser.h"
#include "game/stage/ObjectPool.h"
#include "game/stage/SoundController.h"
#include "game/stage/StageEnvironment.h"
// The player's side lives in later areas; their libraries come with the game's setup.
#include "engine/core/ClassInfo.h"
#include "engine/graphics/Camera.h"
#include "game/player/AllGameControllers.h"
#include "game/player/PlayerHealth.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace {

// The long-lived managers of the scene have moved to the keep-across-loads scene by now, so
// every loaded scene is searched.
template <class T>
std::vector<T*> inScene(engine::Scene*) {
    std::vector<T*> out;
    for (engine::Scene* scene : engine::Engine::get().allScenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            for (T* c : root->getComponentsInChildren<T>(true)) out.push_back(c);
        }
    }
    return out;
}

// The checks here do not depend on each other, so one stage can report several problems. An
// objective type from 0 to 3 is accepted, and a threshold of 0 is allowed.
void checkLevel(const LevelFromInspector& l, const std::string& where, ContentReport& r) {
    r.expect(!l.lvlNumber.empty() && !l.lvlBriefings.empty(), where, "no title or briefing");
    r.expect(l.bonusList.size() == 3, where,
             "the reward list needs cash, gold coins and experience");
    for (int b : l.bonusList) r.expect(b >= 0, where, "a reward below 0");
    r.expect(l.missionCompleteTasks.size() == 3, where, "three objectives, one star each");
    for (const LevelCompleteTask& t : l.missionCompleteTasks) {
        r.expect(t.taskId >= 0 && t.taskId <= 3, where,
                 "objective type " + std::to_string(t.taskId) + " is unknown");
        r.expect(!t.taskDescription.empty() && t.val >= 0, where,
                 "an objective without text or with a threshold below 0");
    }
}

}  // namespace

namespace {

// The template names that launchers are matched against. With no pool in the scene the set is
// empty, so each launcher that checkLaunchers() finds is then reported as shooting from no pool.
std::set<std::string> poolKinds() {
    std::set<std::string> kinds;
    if (ObjectPool* pool = engine::findObjectOfType<ObjectPool>()) {
        for (const auto& e : pool->Entries) {
            if (e.Prefab) kinds.insert(e.Prefab->name);
        }
    }
    return kinds;
}

// The soldier on foot: a weapon object per catalogue gun carrying the weapons' common numbers,
// the hit-scan firer on his view camera, his movement.
void checkSoldier(const WeaponController& c, int gunCount, const std::string& where,
                  ContentReport& r) {
    const engine::GameObject* go = c.gameObject();
    r.expect(go->getComponent<playercontroller>() != nullptr, where, "no playercontroller");
    const auto* selector = go->getComponent<weaponselector>();
    // The gun, step and firer checks below are skipped without a selector, so fixing this problem
    // can bring up further ones on the next run.
    if (!r.expect(selector != nullptr, where, "no weaponselector")) return;
    // More weapons than catalogue guns are accepted, and the loop below checks the extra ones too.
    r.expect(int(selector->Weapons.size()) >= gunCount, where,
             "the selector needs a weapon for each of the " + std::to_string(gunCount) +
                 " catalogue guns");
    // Each gun kind sounds its own shot: two kinds of gun sharing one are told apart by nothing.
    std::map<std::string, std::string> kindByShot;
    for (size_t i = 0; i < selector->Weapons.size(); ++i) {
        const engine::GameObject* w = selector->Weapons[i].get();
        // Runs before the null test, so an empty slot also reaches the slot check; only the sound
        // comparison needs a real object.
        WeaponSlotCheck::check(w, int(i), where, r);
        if (!w) continue;
        const std::string at = where + " gun " + std::to_string(i);
        engine::AudioClipRef shot = SoundCheck::gunClips(w, at, r);
        if (!shot) continue;
        const std::string kind = WeaponSlotCheck::classFor(int(i));
        // emplace keeps the first gun kind stored under a clip name. If gun 0 stores its kind for
        // a clip and gun 3 of another kind brings the same clip, `fresh` is false, the kinds
        // differ and gun 3 is reported. Guns of one kind may share a clip.
        auto [it, fresh] = kindByShot.emplace(shot->name(), kind);
        r.expect(fresh || it->second == kind, at,
                 "fires the same sound (" + shot->name() + ") as the " + it->second);
    }
    // A missing playercontroller was already reported above, so here it only skips the step
    // sounds.
    if (const auto* legs = go->getComponent<playercontroller>()) {
        SoundCheck::heard(legs->walkloop, where, "the walking steps", r);
        SoundCheck::heard(legs->runloop, where, "the running steps", r);
    }
    const auto* firer = go->getComponentInChildren<raycastfire>(true);
    if (r.expect(firer != nullptr, where, "no raycastfire on the view camera")) {
        // The mask has one bit per layer, and the bit of the soldier's own layer has to be clear.
        // On layer 8 that bit is 1 << 8 = 256, so a mask of 256 or 257 fails and a mask of 1
        // passes.
        r.expect((firer->mask & (1 << go->layer())) == 0, where,
                 "the firer's rays would stop on the soldier himself");
        r.expect(firer->getComponent<engine::Camera>() != nullptr, where,
                 "the firer is not on a camera");
    }
}

void checkLaunchers(const WeaponController& c, const std::set<std::string>& pools,
                    const std::string& where, ContentReport& r) {
    // One launcher is expected for each entry of WeaponLists. A slot without one is reported and
    // skipped, and the later slots are still checked.
    for (size_t slot = 0; slot < c.WeaponLists.size(); ++slot) {
        const WeaponLauncher* l = c.launcherAt(int(slot));
        if (!r.expect(l != nullptr, where, "slot " + std::to_string(slot) + " has no launcher"))
            continue;
        r.expect(pools.count(l->bulletName) == 1, where,
                 "launcher " + std::to_string(slot) + " shoots from no pool: " + l->bulletName);
    }
}

}  // namespace

bool GameplayCheck::classesKnown(ContentReport& r) {
    bool ok = true;
    for (const char* name :
         {"AllGameControllers", "playercontroller", "weaponselector", "genericShooter",
          "raycastfire", "EnemySoldier", "Damage_Tps", "machinegun", "Thumper", "flamethrower",
          "molotov", "DestructionVehicle", "UIController"}) {
        // expect() stands before `&& ok` so that it runs for each name. The other way round, the
        // first missing class would end the reporting, because && skips its right side once `ok`
        // is false.
        ok = r.expect(engine::ClassRegistry::find(name) != nullptr, "classes",
                      std::string(name) + " is not registered (set the game up first)") &&
             ok;
    }
    return ok;
}

// Returns how many controller and rig pairs were gone through, including pairs reported as
// incomplete, or 0 when there is not exactly one registry to read.
int GameplayCheck::checkPlayers(engine::Scene* scene, int gunCount, ContentReport& r) {
    const std::string where = "scene " + scene->name() + " players";
    auto registries = inScene<AllGameControllers>(scene);
    if (!r.expect(registries.size() == 1, where, "needs exactly one AllGameControllers")) return 0;
    const AllGameControllers& reg = *registries.front();
    r.expect(reg.allControllers.size() == reg.allControllersCameras.size(), where,
             "a camera rig per controller");
    r.expect(reg.allControllers.size() >= 3, where,
             "controllers 0 (third person), 1 (soldier) and 2 (mounted gun)");
    r.expect(bool(reg.mainThirdPerson), where, "no third-person body");
    const std::set<std::string> pools = poolKinds();
    // The two lists are read side by side by index, so the shorter one sets the limit. With 4
    // controllers and 3 rigs the mismatch is reported above and ids 0 to 2 are checked.
    const size_t n = std::min(reg.allControllers.size(), reg.allControllersCameras.size());
    for (size_t id = 0; id < n; ++id) {
        const std::string at = where + " controller " + std::to_string(id);
        const WeaponController* c = reg.allControllers[id].get();
        const engine::GameObject* rig = reg.allControllersCameras[id].get();
        // Counted before the null test, so the tally shows the places looked at and not the
        // complete controllers.
        r.counted("player controllers");
        if (!r.expect(c != nullptr && rig != nullptr, at, "no controller or no camera rig"))
            continue;
        const engine::GameObject* go = c->gameObject();
        r.expect(go->compareTag("Player"), at, "a controller is tagged \"Player\"");
        // Tests the object's own flag, so a controller that is hidden only because its parent is
        // inactive does not pass.
        r.expect(!go->activeSelf(), at, "controllers wait hidden until the stage places one");
        r.expect(go->getComponent<PlayerHealth>() != nullptr, at, "no PlayerHealth");
        r.expect(bool(c->targetPoint), at, "no targetPoint for the enemies' aim");
        r.expect(rig->getComponentInChildren<engine::Camera>(true) != nullptr, at,
                 "the rig has no camera");
        // The position in the list decides the kind of check: id 1 carries a weapon selector,
        // while the other ids are checked for launchers that shoot from pools.
        if (id == 1)
            checkSoldier(*c, gunCount, at, r);
        else
            checkLaunchers(*c, pools, at, r);
    }
    return int(n);
}

void GameplayCheck::checkScene(engine::Scene* scene, ContentReport& r) {
    const std::string where = "scene " + scene->name();
    auto controllers = inScene<GameSceneController>(scene);
    r.expect(controllers.size() == 1, where, "needs exactly one GameSceneController");
    // inScene() looks through all loaded scenes, so a controller that has moved to another one is
    // still found here, and comparing its scene brings the move to light.
    for (auto* c : controllers) {
        // It dies with its scene: a replay makes a fresh one.
        r.expect(c->gameObject()->scene() == scene, where,
                 "the stage controller left its scene (it would outlive a replay)");
        r.expect(bool(c->DummyManager), where, "the stage controller has no DummyManager");
        r.expect(c->getComponent<engine::AudioSource>() != nullptr, where,
                 "the stage controller has no audio source");
    }
    r.expect(inScene<MissionManager>(scene).size() == 1, where, "needs exactly one MissionManager");
    checkManagers(scene, r);
}

// Gathers pointers to the clips first, so single clips, the English lists and the other languages
// go through the same test. The pointers refer to members of `s`, which must not change while this
// runs.
void GameplayCheck::checkSounds(const SoundController& s, const std::string& where,
                                ContentReport& r) {
    std::vector<const engine::AudioClipRef*> clips{
        &s.buttonClickClip,   &s.mainMenuBg,      &s.IntroBg,       &s.inGameBgMusic,
        &s.gameCompleteMusic, &s.gameOverClip,    &s.gameOverVoice, &s.consumeStoreProduct,
        &s.claimProduct,      &s.giftPopUp,       &s.collectStar,   &s.gameCompleteVoice,
        &s.gameCompleteSound, &s.alertAnimalClip, &s.blastClip,     &s.typeWriterTick,
        &s.gunCollectSound};
    for (const auto& list : {&s.voices, &s.startClips, &s.headShotClips}) {
        for (const auto& c : *list) clips.push_back(&c);
    }
    // Each language speaks every line English does: one it lacks would come in English.
    const auto offered = engine::Localization::availableLanguages();
    for (const SoundController::Voices& v : s.voicesByLanguage) {
        r.expect(std::find(offered.begin(), offered.end(), v.language) != offered.end(), where,
                 "voices in \"" + v.language + "\", a language the game does not offer");
        // Only the list lengths are compared, not what is spoken. With 17 voices, 2 start clips
        // and 1 head-shot clip in English, a language with 16 voices is reported even if its other
        // two lists match.
        r.expect(v.voices.size() == s.voices.size() && v.startClips.size() == s.startClips.size() &&
                     v.headShotClips.size() == s.headShotClips.size(),
                 where, "the " + v.language + " voices do not say every line the English ones do");
        for (const auto& list : {&v.voices, &v.startClips, &v.headShotClips}) {
            for (const auto& c : *list) clips.push_back(&c);
        }
        clips.push_back(&v.gameOverVoice);
        clips.push_back(&v.gameCompleteVoice);
    }
    for (const engine::AudioClipRef* c : clips) {
        // A clip with a length only would play as silence.
        r.expect(*c && (*c)->hasSamples() && (*c)->length() > 0, where,
                 "the sound controller has a clip that is missing or has no sound" +
                     (*c ? std::string(": ") + (*c)->name() : std::string()));
        // Missing clips count too, so the tally is the number of places for a clip. The 17 single
        // clips with lists of 17, 2 and 1 make 37, and a language with lists of the same lengths
        // adds 22, counting its two closing voices.
        r.counted("sounds");
    }
    // These long-running clips and the blast get a further check on top of the general one above.
    for (const engine::AudioClipRef* c :
         {&s.mainMenuBg, &s.IntroBg, &s.inGameBgMusic, &s.gameCompleteMusic})
        SoundCheck::heard(*c, where, "the music", r);
    SoundCheck::heard(s.blastClip, where, "the blast", r);
}

void GameplayCheck::checkManagers(engine::Scene* scene, ContentReport& r) {
    const std::string where = "scene " + scene->name();
    r.expect(inScene<EventManager>(scene).size() == 1, where, "needs the event hub");
    auto sounds = inScene<SoundController>(scene);
    // A missing or doubled SoundController skips only the sound checks; the pools below are still
    // looked at.
    if (r.expect(sounds.size() == 1, where, "needs one SoundController")) {
        const SoundController* s = sounds.front();
        // Voices 0 to 16 are drawn by the stage; two start voices; a head-shot clip.
        r.expect(s->voices.size() >= 17 && s->startClips.size() >= 2 && !s->headShotClips.empty(),
                 where, "the sound controller lacks voices, start clips or head-shot clips");
        r.expect(s->getComponent<engine::AudioSource>() != nullptr, where,
                 "the sound controller has no audio source");
        checkSounds(*s, where, r);
    }
    auto pools = inScene<ObjectPool>(scene);
    if (!r.expect(pools.size() == 1, where, "needs one ObjectPool")) return;
    std::set<std::string> kinds;
    for (const auto& e : pools.front()->Entries) {
        // Only entries with both a template and copies count as a kind. A required pool with a
        // Count of 0 is therefore reported twice: here as an entry without copies, and below as a
        // missing pool.
        if (r.expect(e.Prefab != nullptr && e.Count > 0, where,
                     "a pool entry without template or copies")) {
            kinds.insert(e.Prefab->name);
        }
    }
    for (const char* kind : {"Enemy_bullet_Pool", "EnemyHitEffect_Pool", "MetalDecalPool",
                             "PlayerBullet_Pool", "PlayerRocket_Pool"}) {
        r.expect(kinds.count(kind) == 1, where, std::string("no pool of ") + kind);
    }
}

// Compares two descriptions of the same stages, the list the menus show and the organisers the
// mission manager holds. Both are needed, so either one missing ends the check.
void GameplayCheck::checkStageList(const VxGameDataLoaderInspector* list,
                                   const MissionManager* missions, ContentReport& r) {
    if (!r.expect(list != nullptr, "stage list",
                  "no VxGameDataLoaderInspector in the gameplay scene"))
        return;
    if (!r.expect(missions != nullptr, "stage list", "no MissionManager")) return;
    r.expect(!list->mission.empty(), "stage list", "no missions");
    r.expect(list->mission.size() == missions->missionOrganisersArray.size(), "stage list",
             "the menus list another number of missions than the mission manager holds");
    // The expected number of stages comes from the game controller, so each mission is held to
    // that same number.
    const int stagesPerMission = GameController::Instance()->totalLevels;
    for (size_t m = 0; m < list->mission.size(); ++m) {
        const MissionsFromInspector& mission = list->mission[m];
        const std::string where = "mission " + std::to_string(m + 1);
        r.expect(int(mission.levels.size()) == stagesPerMission, where,
                 "needs " + std::to_string(stagesPerMission) + " stages");
        // The menu list may be the longer one, so the index is tested before the organiser array
        // is read. A mission past its end gets a null organiser and is reported below instead of
        // reading out of range.
        const MissionOrganiser* org = m < missions->missionOrganisersArray.size()
                                          ? missions->missionOrganisersArray[m].get()
                                          : nullptr;
        r.expect(org && org->levelsArray.size() == mission.levels.size(), where,
                 "the mission manager holds another number of stages");
        for (size_t s = 0; s < mission.levels.size(); ++s) {
            const std::string at = where + " stage " + std::to_string(s + 1);
            checkLevel(mission.levels[s], at, r);
            // The loops count from 0 while these lookups take numbers from 1: m = 0 and s = 2 ask
            // for mission 1, stage 3, the same numbers the messages show.
            r.expect(missions->organiserFor(int(m) + 1, int(s) + 1) != nullptr, at,
                     "no level organiser");
            std::string env = StageEnvironment::sceneFor(int(m) + 1, int(s) + 1);
            r.expect(engine::SceneManager::exists(env), at, "no environment scene " + env);
        }
    }
}

// Counts the guns from the template's stored JSON, without creating an object from it. A result of
// 0 means that the template, its data, the component or its gun list is missing, or that the list
// is empty.
int GameplayCheck::gunCatalogueSize() {
    engine::TemplateRef t = engine::Resources::loadTemplate("Managers/WeaponManagerStore");
    if (!t || !t->data) return 0;
    // The defaults given to value() turn absent keys into empty arrays or objects, so a template
    // without components simply ends the loop. The first component of the wanted type decides the
    // result.
    for (const auto& c : t->data->value("components", engine::Json::array())) {
        if (c.value("type", "") != "WeaponManagerStore") continue;
        return int(c.value("fields", engine::Json::object())
                       .value("gunModels", engine::Json::array())
                       .size());
    }
    return 0;
}
