// The stage list of the selection screens and the stage's briefing, rewards and objectives:
// the template "Managers/GameDataLoader".
#include "StageList.h"

#include "StagePlan.h"

namespace gen {

namespace {

// Only the title comes from the plan; the other values are copied from the record as they stand.
// Stage 3 gives "Stage 3 - Floor by Floor".
Object level(const StageRecord& s) {
    // The plan keeps a pointer to `s`, so it must not outlive the record; here it ends with the
    // call.
    StagePlan plan = planStage(s);
    // Starting from an explicit array keeps a stage without objectives as an empty list instead of
    // null.
    Object tasks = Object::array();
    for (const Objective& o : s.objectives) {
        tasks.push_back(Object{{"taskId", o.type}, {"taskDescription", o.text}, {"val", o.count}});
    }
    Object failed = Object::array();
    for (const auto& f : s.failedTexts) failed.push_back(f);
    return Object{{"lvlNumber", plan.title},
                  {"lvlBriefings", s.briefing},
                  {"bonusList", Object::array({s.cash, s.gold, s.xp})},
                  {"lvlMode", s.mode},
                  {"lvlTime", s.time},
                  {"saveMeTime", s.saveMeTime},
                  {"saveMeCost", s.saveMeCost},
                  {"lvlFailedStrings", failed},
                  {"missionCompleteTasks", tasks}};
}

}  // namespace

// Missions and their stages keep the order of the input, and a mission without stages still gets
// an entry with empty `levels`.
Object stageListTemplate(const std::vector<MissionRecord>& missions) {
    Object list = Object::array();
    for (const MissionRecord& m : missions) {
        Object levels = Object::array();
        for (const StageRecord& s : m.stages) levels.push_back(level(s));
        list.push_back(Object{{"missionNumber", "Mission " + std::to_string(m.number)},
                              {"missionBriefings", m.briefing},
                              {"missionBonusPoints", m.bonusPoints},
                              {"levels", levels}});
    }
    return Obj("GameDataLoader")
        .comp("VxGameDataLoaderInspector", Object{{"mission", list}})
        .json();
}

}  // namespace gen
