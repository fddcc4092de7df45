#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/scene/SceneManager.h"

// The test level's loader: kept across loads, it loads "testlevel" in the background (Escape
// reloads it; Initialize() also places a player at a random spawn point).
class Initializer : public engine::Behaviour {
public:
    static inline bool isCreated = false;
    static constexpr const char* kTestLevel = "testlevel";
    static constexpr const char* kPlayerTemplate = "Prefabs/Players/Player_CT_Merrow";

    std::shared_ptr<engine::AsyncOperation> asyncOp;

    static void bind(engine::ClassInfo<Initializer>& c);

    void update() override;
    void Initialize();
    engine::Routine LoadLevel(int levelNo);
    // The running load's progress; 0 when none runs.
    float getProgress() const;

protected:
    void awake() override;

private:
    void createPlayer();
};
