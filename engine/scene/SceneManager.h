#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A load in progress. progress rises over a few frames and is exactly 1 when done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 0;
};

// Scenes by name from assets/scenes/<name>.json. A single load replaces every loaded scene at the
// end of the frame (objects kept across loads survive); an additive one adds a scene. Asking for
// a scene that does not exist logs and does nothing; two single loads in one frame run once,
// the last asked for.
class SceneManager {
public:
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view name);
    // Loads at once (start-up, tools, tests): no waiting for the end of the frame.
    static Scene* loadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* getActiveScene();
    static bool setActiveScene(Scene* scene);
    static Scene* getSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* getSceneAt(int index);
    static bool exists(std::string_view name);

    // Raised after a scene's objects are awake (navigation, lighting and the like listen).
    static Event<Scene*>& sceneLoaded();
    static Event<Scene*>& sceneUnloading();
    static void install();

private:
    static void processQueue();
};

}  // namespace engine
