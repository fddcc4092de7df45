#include "GameplayScene.h"

#include <stdexcept>

#include "StageObjects.h"
#include "ViewModels.h"

namespace gen {

namespace {

const Environment& environmentNamed(const std::vector<Environment>& envs, const std::string& name) {
    for (const Environment& e : envs) {
        if (e.sceneName == name) return e;
    }
    throw std::runtime_error("no environment " + name);
}

Object missionManager(const std::vector<Environment>& envs,
                      const std::vector<MissionRecord>& missions) {
    Obj manager("MissionManager");
    Object organisers = Object::array();
    for (const MissionRecord& m : missions) {
        const std::string mpath = "MissionManager/Mission" + std::to_string(m.number);
        Obj mission("Mission" + std::to_string(m.number));
        Object levels = Object::array();
        for (const StageRecord& s : m.stages) {
            StagePlan plan = planStage(s);
            const std::string spath = mpath + "/Stage" + std::to_string(s.stage);
            mission.child(stageOrganiser(plan, environmentNamed(envs, plan.environment), spath));
            levels.push_back(refTo(spath));
        }
        mission.comp("MissionOrganiser", Object{{"levelsArray", levels}});
        manager.child(mission);
        organisers.push_back(refTo(mpath));
    }
    manager.comp("MissionManager", Object{{"missionOrganisersArray", organisers}});
    return manager.json();
}

}  // namespace

Object gameplayScene(const std::vector<Environment>& environments,
                     const std::vector<MissionRecord>& missions,
                     const std::vector<CatalogueGun>& guns) {
    Object objects = Object::array();
    // First, so the stage finds its HUD when it wakes.
    objects.push_back(Object{{"template", "HUD/GameplayHUD"}, {"name", "GameplayHUD"}});
    objects.push_back(Object{{"template", "Managers/GameDataLoader"}});
    // The gun catalogue, for a stage played without the menu first (a copy from the menu stays
    // and this one removes itself).
    objects.push_back(Object{{"template", "Managers/WeaponManagerStore"}});
    objects.push_back(eventHubObject());
    objects.push_back(soundControllerObject());
    objects.push_back(objectPoolObject());
    objects.push_back(dummyManagerObject());
    objects.push_back(stagePaths(environments));
    objects.push_back(playersObject(guns));
    objects.push_back(airStrikeObject());
    objects.push_back(missionManager(environments, missions));
    // Last: its creation step looks for the mission manager and the managers above.
    objects.push_back(sceneControllerObject());
    return Object{{"objects", objects}};
}

}  // namespace gen
