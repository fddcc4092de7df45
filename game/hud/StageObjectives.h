#pragma once
#include <string>
#include <vector>

class GameSceneController;
struct LevelCompleteTask;

// Rates a won stage against its objectives: one entry per objective, "type:1" when reached and
// "type:0" when not, in the order the designers listed them.
class StageObjectives {
public:
    // The selected stage's objectives; empty (with a log line) when the stage list or the
    // stage's record is missing.
    static const std::vector<LevelCompleteTask>* tasks();
    // The objective types a star is earned for (finish, health, head shots, time left); the
    // others get no entry.
    static bool rates(int taskId) { return taskId >= 0 && taskId <= 3; }
    static std::vector<std::string> rate(const std::vector<LevelCompleteTask>& tasks,
                                         const GameSceneController& stage);
    // The selected stage rated against the running stage; empty without either.
    static std::vector<std::string> rateSelected();
};
