// The content validator catches the faults that would stop a stage from being won or loaded,
// each environment builds a navigation mesh that joins its zones, and the stage list agrees
// with the mission file.
#include <functional>

#include "SceneTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"
#include "game/checks/EnvironmentCheck.h"
#include "game/checks/GameplayCheck.h"
#include "game/checks/OrganiserCheck.h"
#include "game/checks/ReachCheck.h"
#include "game/checks/WeaponSlotCheck.h"
#include "game/data/EnemyMeta.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/MissionReader.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/player/playercontroller.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionManager.h"
#include "game/stage/SoundController.h"
#include "game/weapons/bow.h"
#include "game/weapons/crossbow.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/pulser.h"
#include "game/weapons/shotgun.h"
#include "game/weapons/slugger.h"
#include "game/weapons/throwgrenade.h"
#include "game/weapons/weaponselector.h"

namespace scenetest {
namespace {

// The tests share one pattern: load the shipped content, change one thing in memory, run a checker
// directly and look for its words in the report. No file is altered, so a reload brings the
// shipped state back.
class ContentFaultTest : public SceneTest {
protected:
    // Loads the gameplay scene anew and takes the organiser from it, so every call starts from
    // unspoiled content. Missions and stages count from 1. The result can be null, which is why
    // the callers that use it assert it first.
    LevelOrganiser* shippedStage(int mission, int stage) {
        engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene);
        auto* missions = engine::findObjectOfType<MissionManager>();
        return missions ? missions->organiserFor(mission, stage) : nullptr;
    }
    // The index counts from 0 while the reports count from 1, so location(o, 1) is "location 2" in
    // an expected text.
    static SingleLocationWaveMeta& location(LevelOrganiser* o, int i = 0) {
        return o->locationWavesMeta.locationsMeta[size_t(i)];
    }
    // Gives a reference into the loaded scene, first location, first wave, first slot, so that a
    // change made through it is what the checker sees.
    static EnemyMeta& firstSoldierSlot(LevelOrganiser* o) {
        return *location(o).soldierEnemiesMeta.perWaveMeta[0].wavesMeta[0];
    }
    // The soldier's weapon selector on the loaded gameplay scene.
    static weaponselector* soldiersSelector() {
        // Looks for the body below "Players" rather than in the whole scene, and gives null when
        // the root or the body is absent.
        engine::GameObject* players = engine::GameObject::find("Players");
        engine::Transform* body =
            players ? players->transform()->find("playerController") : nullptr;
        return body ? body->gameObject()->getComponent<weaponselector>() : nullptr;
    }
    // No expected text: the report is clean; otherwise it names the fault.
    static void expectNamed(const ContentReport& report, const std::string& expected) {
        if (expected.empty()) {
            EXPECT_TRUE(report.ok()) << report.text();
        } else {
            // Only part of the report has to match, because one change may trip further checks;
            // the report is printed when the text is absent.
            EXPECT_NE(report.text().find(expected), std::string::npos) << report.text();
        }
    }
};

// The "none" case runs first and needs a clean report. It shows that the stage passes as shipped,
// so a fault named in a later case comes from its spoil.
TEST_F(ContentFaultTest, ShippedStageIsCleanAndEachFaultIsNamed) {
    struct Case {
        const char* fault;
        std::function<void(LevelOrganiser*)> spoil;
        const char* expected;
    };
    // Each spoil breaks one rule. Asking the second wave to wait for 99 kills, for example, sets a
    // count the enemies released before it cannot supply, while a first wave at 1 kill waits for
    // an enemy that has not come.
    const Case cases[] = {
        {"none", [](LevelOrganiser*) {}, ""},
        {"tank target", [](LevelOrganiser* o) { location(o).tankParams.enemiesCount = 1; },
         "a tank target can never be met"},
        {"total count", [](LevelOrganiser* o) { location(o).totalCount -= 1; },
         "totalCount must be"},
        {"stage total", [](LevelOrganiser* o) { o->locationWavesMeta.totalLevelEnemies = 0; },
         "totalLevelEnemies must be"},
        {"unreachable wave",
         [](LevelOrganiser* o) { location(o).soldierEnemiesMeta.waveGenerationAtCount[1] = 99; },
         "waits for more kills than enemies came before it"},
        {"first wave late",
         [](LevelOrganiser* o) { location(o).soldierEnemiesMeta.waveGenerationAtCount[0] = 1; },
         "the first wave must come at 0 kills"},
        {"short waves",
         [](LevelOrganiser* o) { location(o).soldierEnemiesMeta.enemiesCountInWave[1] -= 1; },
         "the waves release"},
        {"missing slots",
         [](LevelOrganiser* o) { location(o).soldierEnemiesMeta.perWaveMeta.pop_back(); },
         "no spawn slots"},
        {"path in model id", [](LevelOrganiser* o) { firstSoldierSlot(o).modelId = "../1_1"; },
         "is not digits_digits_digits"},
        {"missing template", [](LevelOrganiser* o) { firstSoldierSlot(o).modelId = "9_9_9"; },
         "no template EnemyModels/9/9_WexmoorEnemy"},
        {"no start", [](LevelOrganiser* o) { location(o).playerLevelMeta.startPositions.clear(); },
         "no player start position"},
        {"cut-scene without controller",
         [](LevelOrganiser* o) { location(o).locationClearedAction = 1; },
         "without LevelCameraAnimationController"},
        {"intro without scene", [](LevelOrganiser* o) { o->isIntroNeeded = true; },
         "an intro stage without IntroScene"},
        {"unknown gun",
         [](LevelOrganiser* o) {
             // The check is given the catalogue's size, so this case holds only while 99 stays
             // outside the catalogue.
             o->gun.gunItems.push_back({99, 10, 10});
         },
         "loadout gun 99 is not in the catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Drops the scene the previous case spoiled. Nothing is registered again here, so the load
        // that follows depends on the registrations from SetUp outliving the reset.
        engine::Engine::reset();
        LevelOrganiser* o = shippedStage(1, 3);
        ASSERT_TRUE(o);
        c.spoil(o);
        ContentReport report;
        // Runs straight on the loaded data with no frame in between, so the stage has not started
        // playing when it is judged.
        OrganiserCheck::check(*o, "stage", GameplayCheck::gunCatalogueSize(), report);
        expectNamed(report, c.expected);
    }
}

// The player fights each location from its start point: a wave placed out of his guns' reach,
// or a way on that ends elsewhere than the next start, would leave the stage unwinnable.
TEST_F(ContentFaultTest, EnemiesOutOfReachAndWaysOnThatMissTheNextStartAreNamed) {
    // The same table form as above, but the checker now also needs the reach of the player's guns,
    // and the faults lie in positions rather than in counts.
    struct Case {
        const char* fault;
        std::function<void(LevelOrganiser*)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"none", [](LevelOrganiser*) {}, ""},
        {"slot far off",
         [](LevelOrganiser* o) {
             // The shift is added to the slot's own position, so the case does not depend on where
             // the slot stands. 130 is well over the 90 that the test demands as the least reach.
             EnemyMeta& slot = *location(o, 1).soldierEnemiesMeta.perWaveMeta[0].wavesMeta[0];
             slot.transform()->setPosition(slot.transform()->position() + engine::Vec3(0, 0, 130));
         },
         "location 2 soldiers slot SoldierSlot01: stands "},
        {"vehicle route far off",
         [](LevelOrganiser* o) {
             // The slot stays where it is and only one point of its route is moved, so the check
             // has to follow the path and not just look at the slot. The vehicle slots are read
             // from HeliParams.
             EnemyMeta& slot = *location(o, 1).HeliParams.wavesMeta[0];
             slot.path->transform()->find("P3")->setPosition({150, 0, -20});
         },
         "location 2 vehicles slot VehicleSlot01: stands "},
        {"way on to nowhere",
         [](LevelOrganiser* o) {
             // The last child is the point where the way ends. Moving it by just 3 must be enough
             // to miss the next start, so the case fails if the check's tolerance grows to that
             // size.
             engine::GameObject* way = location(o, 0).playerLevelMeta.GetPathOnIndex(0);
             engine::Transform* last = way->transform()->child(way->transform()->childCount() - 1);
             last->setPosition(last->position() + engine::Vec3(3, 0, 0));
         },
         "location 1: its way on does not end at the next location's start point"},
        {"no way on", [](LevelOrganiser* o) { location(o, 0).playerLevelMeta.path.clear(); },
         "location 1: no way on to the next location"},
        {"emplacement dug in far off",
         [](LevelOrganiser* o) {
             auto guns =
                 o->gameObject()->getComponentsInChildren<VxFixedGunnerWeaponController>(true);
             // ASSERT_FALSE leaves only this lambda, not the test. With no emplacement the test is
             // marked as failed, but it still goes on to the check with an unspoiled stage.
             ASSERT_FALSE(guns.empty());
             engine::Transform* t = guns[0]->transform();
             t->setPosition(t->position() + engine::Vec3(0, 0, 130));
         },
         "location 1 emplacement Emplacement1: stands "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::Engine::reset();
        LevelOrganiser* o = shippedStage(1, 3);
        ASSERT_TRUE(o);
        // Measured before the spoil, with one value per controller; the stage's controllerId picks
        // the one that counts.
        const std::vector<float> reach = ReachCheck::controllerReach();
        // Guards the indexing below: an id of 0 needs at least one entry, an id of 2 at least
        // three.
        ASSERT_GT(reach.size(), size_t(o->controllerId));
        EXPECT_GE(reach[size_t(o->controllerId)], 90.f);  // the soldier's rays
        c.spoil(o);
        ContentReport report;
        ReachCheck::check(*o, reach[size_t(o->controllerId)], "stage", report);
        expectNamed(report, c.expected);
        // A clean report could also mean that nothing was looked at, so the control case must have
        // counted at least one enemy in reach. The std::string makes this a comparison of text,
        // not of pointers.
        if (std::string(c.expected).empty()) {
            EXPECT_GT(report.count("enemies in reach"), 0);
        }
    }
}

// A helicopter that hovers, or comes in, beyond his guns could never be shot down.
TEST_F(ContentFaultTest, AHelicopterBeyondReachIsNamed) {
    struct Case {
        const char* fault;
        const char* point;  // under the last location, moved 130 m out
        const char* expected;
    };
    // The two faulty cases expect the same text; what differs is the point moved. One lies on the
    // hover and one on the approach, so the check has to cover both.
    const Case cases[] = {
        {"none", nullptr, ""},
        {"hover point far off", "HeliHover/H2", "location 3 helicopter SceneHelicopter: flies "},
        {"approach from afar", "HeliApproach/P1", "location 3 helicopter SceneHelicopter: flies "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::Engine::reset();
        LevelOrganiser* o = shippedStage(2, 8);
        ASSERT_TRUE(o);
        const std::vector<float> reach = ReachCheck::controllerReach();
        ASSERT_GT(reach.size(), size_t(o->controllerId));
        // The control case has no point and leaves the helicopter's course as shipped.
        if (c.point) {
            // The point is looked up from the organiser down, as in "Location3/HeliHover/H2", so a
            // point of the same name in another stage is not touched.
            engine::Transform* t = o->transform()->find(std::string("Location3/") + c.point);
            ASSERT_NE(t, nullptr);
            t->setPosition(t->position() + engine::Vec3(0, 0, 130));
        }
        ContentReport report;
        ReachCheck::check(*o, reach[size_t(o->controllerId)], "stage", report);
        expectNamed(report, c.expected);
    }
}

// Puts two faults of different kinds into one report, so the check must go on after the first it
// finds.
TEST_F(ContentFaultTest, StageListMissingAStageIsNamed) {
    // Called only to load the scene; the organiser it returns is not needed.
    shippedStage(1, 1);
    auto* list = engine::findObjectOfType<VxGameDataLoaderInspector>();
    ASSERT_TRUE(list);
    // The vector counts from 0 and the report from 1, so mission[1] is "mission 2", which now
    // falls short of its 8 stages.
    list->mission[1].levels.pop_back();
    // Likewise mission[2].levels[0] is "mission 3 stage 1", left one reward short.
    list->mission[2].levels[0].bonusList.pop_back();
    ContentReport report;
    GameplayCheck::checkStageList(list, engine::findObjectOfType<MissionManager>(), report);
    EXPECT_NE(report.text().find("mission 2: needs 8 stages"), std::string::npos) << report.text();
    EXPECT_NE(report.text().find("mission 3 stage 1: the reward list needs"), std::string::npos);
}

// The menus show the stage list; the briefing on intro stages comes from the mission file.
TEST_F(ContentFaultTest, StageListAgreesWithTheMissionFile) {
    auto text = engine::Resources::loadText("MissionsMeta/Missions");
    ASSERT_TRUE(text);
    // Fills the reader before the loop asks it for stages; the text must have loaded, hence the
    // assert above.
    MissionReader::Instance()->ReadFromResources(*text);
    shippedStage(1, 1);
    auto* list = engine::findObjectOfType<VxGameDataLoaderInspector>();
    ASSERT_TRUE(list);
    // Goes through 5 missions of 8 stages, 40 in all, with ids from 1. The trace names the pair,
    // such as "2_7", when an expectation inside fails.
    for (int m = 1; m <= 5; ++m) {
        for (int s = 1; s <= 8; ++s) {
            SCOPED_TRACE(std::to_string(m) + "_" + std::to_string(s));
            auto stage = MissionReader::Instance()->getStageWithMissionandStageId(m, s);
            LevelFromInspector* level = list->GetMissionWithIndex(m)->GetLevelFromInspector(s);
            // Both entries must exist before the lines below read through them.
            ASSERT_TRUE(stage && level);
            EXPECT_EQ(level->lvlBriefings, stage->stageBriefings);
            EXPECT_FLOAT_EQ(level->lvlTime, stage->stageTime);
            // An assert rather than an expectation, because the loop indexes both lists by the
            // size of one and would run past the end of a shorter one.
            ASSERT_EQ(level->missionCompleteTasks.size(), stage->tasks.size());
            for (size_t t = 0; t < stage->tasks.size(); ++t) {
                EXPECT_EQ(level->missionCompleteTasks[t].taskId, stage->tasks[t].type);
                EXPECT_EQ(level->missionCompleteTasks[t].val, stage->tasks[t].count);
            }
            // The organiser holds the briefing, time and enemy total once more, so a change to a
            // stage has to be made in all three places to pass.
            LevelOrganiser* o = engine::findObjectOfType<MissionManager>()->organiserFor(m, s);
            EXPECT_EQ(o->levelDescription, stage->stageBriefings);
            EXPECT_FLOAT_EQ(o->levelTime, stage->stageTime);
            // The organiser's total also counts the prize animals a hunt asks for.
            int hunted = 0;
            for (const auto& loc : o->locationWavesMeta.locationsMeta)
                hunted += loc.animalTaskCount;
            // With 10 enemies in the mission file and two locations asking for 1 and 2 animals,
            // hunted is 3 and the organiser must total 13.
            EXPECT_EQ(o->locationWavesMeta.totalLevelEnemies, stage->totalEnemies + hunted);
        }
    }
}

// The parameter is the environment's scene name. SceneTest already derives from testing::Test, so
// only the parameter interface is added; TestWithParam would bring in a second Test base.
class EnvironmentTest : public SceneTest, public ::testing::WithParamInterface<const char*> {};

// Loaded on its own, as the stage loads it next to the gameplay scene: the mesh is there at
// once and joins the first zone to the last.
TEST_P(EnvironmentTest, LoadsAndBuildsANavigationMeshAcrossItsZones) {
    // Created before the load, so that errors logged while the scene loads are counted.
    Lines lines;
    engine::Scene* scene = engine::SceneManager::loadNow(GetParam());
    ASSERT_TRUE(scene);
    EXPECT_EQ(lines.errors(), 0);
    // No frame has run yet, so the mesh has to come from the load itself.
    ASSERT_TRUE(engine::NavMesh::active());
    ContentReport report;
    EnvironmentCheck::checkScene(scene, report);
    EXPECT_TRUE(report.ok()) << report.text();
    // Additive keeps the environment and its mesh in place while the gameplay scene brings in the
    // stage paths looked up below.
    engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene,
                                  engine::LoadSceneMode::Additive);
    // Gives names such as "StagePaths/industrial_fps/Zone1/PlayerStart", so the group under
    // StagePaths must be called exactly like the scene.
    const std::string zones = std::string("StagePaths/") + GetParam() + "/Zone";
    engine::GameObject* first = engine::GameObject::find(zones + "1/PlayerStart");
    engine::GameObject* last = engine::GameObject::find(zones + "3/Lane2/P1");
    ASSERT_TRUE(first && last);
    engine::NavPath path;
    ASSERT_TRUE(engine::NavMesh::calculatePath(first->transform()->position(),
                                               last->transform()->position(), path));
    // Getting a path back is not enough: it must also be complete, reaching the last zone instead
    // of ending on the way.
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
}

// A slot inside a hangar and a lane through it are both caught against the mesh (a building's
// inside is an island of the mesh: the way out runs into its walls).
TEST_F(ContentFaultTest, PlacesInsideBuildingsAreNamed) {
    LevelOrganiser* o = shippedStage(1, 1);
    ASSERT_TRUE(o);
    // Loaded additively, because a plain load would replace the gameplay scene that o belongs to.
    engine::SceneManager::loadNow("Simple_Airport_Customized", engine::LoadSceneMode::Additive);
    EnvironmentCheck::Seen seen;
    ContentReport clean;
    // The first pass must be clean with everything in its shipped place, so the faults found later
    // come from the two moves below.
    EnvironmentCheck::checkPlacement(*o, "stage", seen, clean);
    EXPECT_TRUE(clean.ok()) << clean.text();
    firstSoldierSlot(o).transform()->setPosition({-70, 0, 10});  // HangarA's middle
    // With this point beyond the hangar, the lane has to cross the building to get there, so the
    // fault lies in a leg and not in the point's own place.
    engine::GameObject::find("StagePaths/Simple_Airport_Customized/Zone1/Lane3/P3")
        ->transform()
        ->setPosition({-70, 0, 30});  // past the hangar's far side
    // The second pass starts afresh, with nothing carried over from the first.
    seen = {};
    ContentReport report;
    EnvironmentCheck::checkPlacement(*o, "stage", seen, report);
    EXPECT_NE(report.text().find("slot SoldierSlot01: leg 1 runs into a wall"), std::string::npos)
        << report.text();
    // The leg's number is left open, so the case does not depend on which stretch of the lane
    // meets the wall first.
    EXPECT_NE(report.text().find("path Lane3: leg "), std::string::npos) << report.text();
}

// A new environment added here also needs a group of its name under StagePaths, with
// Zone1/PlayerStart and Zone3/Lane2/P1 in it.
INSTANTIATE_TEST_SUITE_P(Shipped, EnvironmentTest,
                         ::testing::Values("Simple_Airport_Customized", "industrial_fps",
                                           "FPS_Mini_Environement_1"));

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

// The soldier's slots as shipped pass the weapon check; a clip that cuts the grenade off or holds
// a gun under its rate, and a round short of (or past) its gun's catalogue damage, are named.
TEST_F(ContentFaultTest, WeaponClipsThatCutAThrowOrSlowAGunAreNamed) {
    using Spoil = std::function<void(weaponselector&)>;
    // Searches below the weapon for the grenade thrower and takes the Animation on that same
    // object, since the throwing hand's clips are kept there and not on the weapon's root.
    auto throwHand = [](weaponselector& s, int gun) {
        return s.Weapons[size_t(gun)]
            ->getComponentInChildren<throwgrenade>(true)
            ->gameObject()
            ->getComponent<engine::Animation>();
    };
    // A round that hurts through `component` with `fields`.
    auto round = [](const char* component, engine::Json fields) {
        // Builds in memory what a template file would hold: one object named "Round" with a single
        // component. round("Damage", {{"Damage", 60}}) gives a Damage component whose Damage field
        // is 60.
        engine::Json json{
            {"name", "Round"},
            {"components",
             engine::Json::array({engine::Json{{"type", component}, {"fields", fields}}})}};
        return std::make_shared<const engine::Template>(engine::Template{
            "Weapons/TestRound", "Round", std::make_shared<const engine::Json>(json)});
    };
    struct Case {
        const char* fault;
        // Index into the selector's Weapons, or -1 to check every slot.
        int gun;
        Spoil spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"none", -1, [](weaponselector&) {}, ""},
        {"rifle fire clip of the old length", 1,
         [](weaponselector& s) {
             // At normal speed a clip of 0.55 s can end only about 1.8 times a second (1 / 0.55),
             // far below the 10 the report names.
             s.Weapons[1]->getComponent<genericShooter>()->fireAnim =
                 engine::AnimationClip::create("fire", 0.55f);
         },
         "slower than 10"},
        {"minigun fire slowed", 4,
         [](weaponselector& s) {
             // Halving the speed doubles the time the clip takes, though the clip itself is
             // unchanged; the check has to count both.
             s.Weapons[4]->getComponent<genericShooter>()->fireAnimSpeed = 0.5f;
         },
         "slower than 15"},
        {"pump clip too long", 2,
         [](weaponselector& s) {
             // A pump of 1 s alone allows at most one shot a second, under the 1.2 asked for.
             s.Weapons[2]->getComponent<shotgun>()->pumpAnim =
                 engine::AnimationClip::create("pump", 1);
         },
         "slower than 1.2"},
        {"hand's throw clip shorter than the release", 0,
         [&](weaponselector& s) { throwHand(s, 0)->addClip("throwAnim", 0.8f); },
         "\"throwAnim\" clip ends before the grenade leaves the hand"},
        {"saw waits less than the release", 16,
         [&](weaponselector& s) {
             // Adding the clip is not enough: setClip makes it the default one, whose length this
             // case is about.
             engine::Animation* a = throwHand(s, 16);
             a->addClip("short", 0.5f);
             a->setClip("short");
         },
         "default clip (the holding weapon's wait) ends before"},
        {"slug round of the shotgun's kind takes the shotgun's damage", 10,
         [&](weaponselector& s) {
             // The round carries the full 60, yet with this bulletType an enemy loses only 12. The
             // check therefore has to compare what the enemy loses, not the number written on the
             // round.
             s.Weapons[10]->getComponent<slugger>()->projectile =
                 round("Damage", {{"Damage", 60}, {"bulletType", 6}});
         },
         "its round takes 12 off an enemy, the catalogue sells it with 60"},
        {"pulse round short of its damage", 11,
         [&](weaponselector& s) {
             // Here the round's own number is the fault: 20 against the 35 of the catalogue.
             s.Weapons[11]->getComponent<pulser>()->projectile =
                 round("Damage_Tps", {{"Damage", 20}, {"bulletType", 1}, {"isPooling", false}});
         },
         "its round takes 20 off an enemy, the catalogue sells it with 35"},
        {"bow loosing the crossbow's bolt", 13,
         [](weaponselector& s) {
             // Too much damage is a fault as well: the bolt takes 90 where the bow is sold with
             // 60.
             s.Weapons[13]->getComponent<bow>()->projectile =
                 s.Weapons[14]->getComponent<crossbow>()->projectile;
         },
         "its round takes 90 off an enemy, the catalogue sells it with 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::Engine::reset();
        ASSERT_TRUE(engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene));
        weaponselector* selector = soldiersSelector();
        ASSERT_NE(selector, nullptr);
        c.spoil(*selector);
        ContentReport report;
        for (size_t i = 0; i < selector->Weapons.size(); ++i) {
            // A spoiled case looks at its own slot alone, so the expected words cannot come from
            // another weapon; the control case goes through all of them.
            if (c.gun >= 0 && int(i) != c.gun) continue;
            WeaponSlotCheck::check(selector->Weapons[i].get(), int(i), "soldier", report);
        }
        expectNamed(report, c.expected);
    }
}

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

// The shipped scene's most-heard clips pass the content check; a silent one, one still at the old
// 8-bit 11,025 Hz quality, two gun kinds sharing a shot and a language short of a line are each
// named.
TEST_F(ContentFaultTest, MostHeardClipsThatAreSilentOldOrSharedAreNamed) {
    // The samples sit at 0.2, not 0, so the clip has sound and its quality is the only thing left
    // to name. The last argument is the bit depth.
    const engine::AudioClipRef old =
        engine::AudioClip::fromSamples("OldShot", 1, 11025, std::vector<float>(2000, 0.2f), 8);
    // Differs from the clip above only in its 16 bits, which shows that the low rate is named even
    // when the depth is fine.
    const engine::AudioClipRef low =
        engine::AudioClip::fromSamples("LowShot", 1, 11025, std::vector<float>(2000, 0.2f), 16);
    // Looks the weapon up at each call instead of keeping a pointer, because every case resets the
    // engine and loads the scene again.
    auto gun = [](int id) {
        return soldiersSelector()->Weapons[size_t(id)]->getComponent<genericShooter>();
    };
    auto sounds = [] { return engine::findObjectOfType<SoundController>(); };
    struct Case {
        const char* fault;
        std::function<void()> spoil;
        const char* expected;
    };
    // The spoils run after each case's load, so the lambdas find the objects of the scene in use.
    // A clip from AudioClip::create has a length but no sound, and so serves as the silent one.
    const Case cases[] = {
        {"none", [] {}, ""},
        {"rifle shot still 8-bit", [&] { gun(1)->fireSound = old; },
         "OldShot is 8-bit at 11025 Hz"},
        {"reload at 11,025 Hz", [&] { gun(0)->reloadSound = low; },
         "the reload sound LowShot is 16-bit at 11025"},
        {"empty click silent",
         [&] { gun(3)->emptySound = engine::AudioClip::create("click", 0.1f); },
         "the empty click is missing or has no sound"},
        {"shotgun sounds the rifle's shot", [&] { gun(2)->fireSound = gun(1)->fireSound; },
         "fires the same sound"},
        {"music gone", [&] { sounds()->inGameBgMusic = nullptr; }, "the music is missing"},
        {"a French battle voice missing", [&] { sounds()->voicesByLanguage[0].voices.pop_back(); },
         "the French voices do not say every line the English ones do"},
        {"German game-over voice silent",
         [&] { sounds()->voicesByLanguage[1].gameOverVoice = engine::AudioClip::create("x", 1); },
         "a clip that is missing or has no sound: x"},
        {"blast still 8-bit", [&] { sounds()->blastClip = old; }, "the blast OldShot is 8-bit"},
        {"steps still 8-bit",
         [&] { soldiersSelector()->getComponent<playercontroller>()->walkloop = old; },
         "the walking steps OldShot is 8-bit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::Engine::reset();
        engine::Scene* scene = engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene);
        ASSERT_TRUE(scene);
        c.spoil();
        ContentReport report;
        // Both checks write into the same report, as the clips are spread over the scene's sound
        // controller and the player's weapons and body.
        GameplayCheck::checkScene(scene, report);
        GameplayCheck::checkPlayers(scene, GameplayCheck::gunCatalogueSize(), report);
        // Shows that the clips were really visited, so a clean report means something. It applies
        // to the spoiled cases too, so taking one clip away must still leave more than 60.
        EXPECT_GT(report.count("heard clips"), 60);
        expectNamed(report, c.expected);
    }
}

}  // namespace
}  // namespace scenetest
