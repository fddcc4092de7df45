#pragma once
#include <memory>
#include <string>

class VxMap;

// One objective of a stage as the mission file words it.
class Task {
public:
    std::string objectives;
    std::string name;
    int type = 0;
    int count = 0;
    int currentCount = 0;
    bool isCompleted = false;

    Task() = default;
    explicit Task(const std::shared_ptr<VxMap>& tasks);
};
