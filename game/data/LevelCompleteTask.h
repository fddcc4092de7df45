#pragma once
#include <string>

#include "engine/core/FieldIO.h"

// One objective of a stage, one star. Types: 0 finish the stage, 1 end with health at least
// `val`, 2 at least `val` head shots, 3 at least `val` seconds left on the clock.
struct LevelCompleteTask {
    int taskId = 0;
    std::string taskDescription;
    int val = 0;

    static void fields(engine::RecordInfo<LevelCompleteTask>& r) {
        r.field("taskId", &LevelCompleteTask::taskId)
            .field("taskDescription", &LevelCompleteTask::taskDescription)
            .field("val", &LevelCompleteTask::val);
    }
};
