#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "game/services/TaskModel.h"
#include "game/services/TaskModelUI.h"

// The daily task tab of screen 10: one row per task of the current day.
class DailyTaskUIController : public engine::Behaviour {
public:
    std::vector<TaskModel*> taskModels;  // in the task manager's list
    std::vector<engine::Ref<TaskModelUI>> taskModelsUIList;
    engine::Ref<engine::Text> dayCount;
    bool isInitialised = false;
    engine::TemplateRef rowTemplate;           // one row, carrying TaskModelUI
    engine::Ref<engine::GameObject> scroller;  // the rows' container
    float rowGap = 10;

    static void bind(engine::ClassInfo<DailyTaskUIController>& c);

    void refreshAll();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void takeCurrentDay();
    void buildRows();
};
