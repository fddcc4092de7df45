#pragma once
#include <memory>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/scene/SceneManager.h"

// Loads the scene "GamePlay" next to its own in the background and, once it has arrived,
// removes the placeholders that stood in for it.
class SceneLoader : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "GamePlay";

    std::shared_ptr<engine::AsyncOperation> async;  // the running load
    std::vector<engine::Ref<engine::GameObject>> objsToDelete;

    static void bind(engine::ClassInfo<SceneLoader>& c);

    void start() override;

private:
    engine::Routine loadInBackground();
};
