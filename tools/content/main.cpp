// contentgen ROOT: writes the stage content under ROOT/assets from ROOT's mission file and the
// tables of this tool. Refuses (exit 1, nothing written) when a path or place of an
// environment runs into its buildings.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "Animals.h"
#include "Environment.h"
#include "GameplayScene.h"
#include "MissionData.h"
#include "Models.h"
#include "Player.h"
#include "Props.h"
#include "Showcase.h"
#include "Sounds.h"
#include "StageList.h"
#include "Templates.h"
#include "ViewModels.h"

namespace fs = std::filesystem;

namespace {

// Takes its own copy, so tidying the numbers leaves the caller's object as it was; run goes on
// using scenes and templates after writing them.
void write(const fs::path& file, gen::Object json) {
    gen::tidyNumbers(json);
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    out << json.dump(1) << "\n";
    // A failed open also leaves the stream in a failed state, so this test covers it along with
    // failed writes.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    std::printf("wrote %s\n", file.string().c_str());
}

// The first object of that name anywhere in a scene's tree.
const gen::Object* findIn(const gen::Object& o, const std::string& name) {
    // Depth first, the node before its descendants, and "objects" before "children". The pointer
    // leads into the tree passed in, so it holds only while that tree lives unchanged.
    if (o.is_object() && o.value("name", "") == name) return &o;
    for (const char* key : {"objects", "children"}) {
        if (!o.is_object() || !o.contains(key)) continue;
        for (const auto& c : o[key]) {
            if (const gen::Object* f = findIn(c, name)) return f;
        }
    }
    return nullptr;
}
// Returns a copy, so a caller may alter it without touching the scene. A missing name throws,
// which ends the run, rather than leaving a gap in the list being built.
gen::Object findNamed(const gen::Object& scene, const std::string& name) {
    const gen::Object* f = findIn(scene, name);
    if (!f) throw std::runtime_error("no " + name + " in a scene");
    return *f;
}

std::vector<gen::Environment> environments() {
    std::vector<gen::Environment> envs{gen::airport(), gen::industrial(), gen::mini(),
                                       gen::arena("GamePlay", 40, 0.05f),
                                       gen::arena("DrovaneGamePlay", 50, -0.05f)};
    // Routes come last because they depend on the finished pieces and extras; without them
    // checkClearance would report every zone that has a successor.
    for (auto& env : envs) gen::addMoveOnRoutes(env);
    return envs;
}

// Reads the missions, checks the environments, then writes. Later steps feed on earlier results:
// the dressed scenes supply props, the catalogue's guns supply templates and view models, and the
// showcase scenes draw on all three.
int run(const fs::path& root) {
    const fs::path assets = root / "assets";
    auto missions = gen::readMissions(assets / "resources/MissionsMeta/Missions.json");
    auto envs = environments();
    int problems = 0;
    for (const auto& env : envs) {
        for (const auto& p : gen::checkClearance(env)) {
            std::fprintf(stderr, "%s\n", p.c_str());
            ++problems;
        }
    }
    // Tested only after all environments have been checked, so one run lists every problem, and
    // ahead of the first write, so the old assets stay untouched.
    if (problems) return 1;
    // The airfield's ground is its apron, the village's grass, the rest bare ground.
    const std::map<std::string, std::string> grounds = {
        {"Simple_Airport_Customized", "Textures/Asphalt"},
        {"industrial_fps", "Textures/Concrete"},
        {"FPS_Mini_Environement_1", "Textures/Grass"}};
    std::map<std::string, gen::Object> envScenes;
    for (const auto& env : envs) {
        gen::Object scene = gen::environmentScene(env);
        // An environment with no entry in the table falls back to Textures/Ground, so a new one
        // needs a line there only if its surface differs.
        auto g = grounds.find(env.sceneName);
        gen::models::dressSurfaces(scene, g != grounds.end() ? g->second : "Textures/Ground");
        write(assets / "scenes" / (env.sceneName + ".json"), scene);
        // Kept after dressing, because the props for the showcase are looked up in these scenes by
        // name further down.
        envScenes[env.sceneName] = scene;
    }
    auto guns = gen::readCatalogue(assets / "resources/Managers/WeaponManagerStore.json");
    gen::Object gameplay = gen::gameplayScene(envs, missions, guns);
    write(assets / "scenes/GamePlayNewFPS.json", gameplay);
    write(assets / "resources/Managers/GameDataLoader.json", gen::stageListTemplate(missions));
    // Every template, its effect's looks laid over it; the showcase scenes copy some.
    auto templates = gen::enemyTemplates(missions);
    for (auto& t : gen::poolTemplates()) templates.push_back(t);
    for (auto& t : gen::projectileTemplates()) templates.push_back(t);
    for (auto& t : gen::propTemplates()) templates.push_back(t);
    for (auto& t : gen::weaponTemplates(guns)) templates.push_back(t);
    templates.push_back({"Weapons/AirStrikeBlast", gen::models::airStrikeBlast()});
    templates.push_back({"Characters/CutSceneWalker", gen::cutSceneWalker()});
    // Taken by reference so that the dressing stays in the list: showcaseScenes below receives the
    // same looks that go to disk. Templates appended after this loop would be neither dressed nor
    // written.
    for (auto& [path, t] : templates) {
        gen::models::dressEffect(path, t);
        write(assets / "resources" / (path + ".json"), t);
    }
    std::vector<gen::Object> viewModels;
    for (const auto& g : guns) viewModels.push_back(gen::viewModel(g));
    // The props, as the refinery and the airfield hold them, and a stage's fuel tank.
    std::vector<gen::Object> props;
    // The order matters: the door is turned below by its index. A renamed or removed object makes
    // findNamed throw, by which time the scenes and templates have been written.
    for (const char* name : {"ExplosiveBarrel1", "Crate1", "BreakableLamp1", "SupplyShed_Door",
                             "FirePit", "YardLamp1"})
        props.push_back(findNamed(envScenes.at("industrial_fps"), name));
    props.push_back(findNamed(envScenes.at("Simple_Airport_Customized"), "WatchTower_Ladder"));
    props.push_back(findNamed(gameplay, "SpecialTarget1"));
    // Index 3 is SupplyShed_Door, counting from ExplosiveBarrel1 at 0. A name inserted ahead of it
    // would shift the turn onto another prop. Only the copy turns; the industrial scene keeps its
    // own rotation.
    props[3]["rotation"] = gen::vec({0, 90, 0});  // the door's face toward the camera
    for (const auto& [name, scene] : gen::showcaseScenes(templates, viewModels, props))
        write(assets / "scenes" / (name + ".json"), scene);
    // The flag picks the variant: false gives the plain soldier's animator, true the grenadier's.
    write(assets / "resources/Animators/EnemySoldier.json", gen::soldierAnimator(false));
    for (const auto& [path, clip] : gen::soldierClips())
        write(assets / "resources" / (path + ".json"), clip);
    write(assets / "resources/Animators/EnemyGrenadier.json", gen::soldierAnimator(true));
    write(assets / "resources/Animators/PlayerBody.json", gen::playerBodyAnimator());
    write(assets / "resources/Animators/CutSceneWalker.json", gen::cutSceneWalkerAnimator());
    // Animator, rig and file name all come from the same kind, so a further animal needs only its
    // entry in this list, provided those three functions know it.
    for (auto kind : {gen::AnimalKind::Stag, gen::AnimalKind::Boar, gen::AnimalKind::Sheep,
                      gen::AnimalKind::Wolf}) {
        gen::Object animal = gen::animalAnimator(kind);
        gen::models::dressAnimalAnimator(animal, gen::animalRig(kind));
        write(assets / "resources/Animators" / (std::string(gen::animalName(kind)) + ".json"),
              animal);
    }
    write(assets / "resources/Effects/CoinsEffect.json", gen::coinsEffect());
    gen::writeSounds(assets / "resources");
    return 0;
}

}  // namespace

// Exit codes: 0 when everything was written, 1 when a clearance check or any step failed, 2 when
// the argument count is wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen REPOSITORY_ROOT\n");
        return 2;
    }
    // Failures thrown while reading, building or writing end here as one line on stderr. Files
    // written before the throw remain.
    try {
        return run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
}
