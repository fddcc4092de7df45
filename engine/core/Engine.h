#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

// Where modules hook into the frame. A frame runs:
//   FrameStart (input) -> fixed steps [fixedUpdate, FixedStep hooks (physics), fixed-step waits]
//   -> update -> AfterUpdate hooks -> due scheduled calls -> resumed routines -> lateUpdate
//   -> AfterLateUpdate hooks -> Render hooks -> end-of-frame waits -> pending destroys
//   -> EndOfFrame hooks (scene loads).
enum class Phase { FrameStart, FixedStep, AfterUpdate, AfterLateUpdate, Render, EndOfFrame, Reset };

// The world: every scene and object, the frame loop, the scheduler and the routines.
class Engine {
public:
    static Engine& get();
    // Destroys every object and scene and sets the clock back to zero (tests, app restart).
    static void reset();

    // One frame that advanced the real clock by `unscaledDelta` seconds.
    void frame(float unscaledDelta);
    // Frames of `dt` until `seconds` have passed on the real clock.
    void run(float seconds, float dt = 1.f / 60.f);

    int addHook(Phase phase, std::function<void()> fn, int order = 0);
    void removeHook(int id);

    // Scenes.
    Scene* createScene(std::string name);
    void unloadScene(Scene* scene);
    Scene* activeScene();
    void setActiveScene(Scene* scene);
    Scene* keepScene();
    Scene* findScene(std::string_view name) const;
    std::vector<Scene*> scenes() const;     // loaded scenes, without the keep-across-loads one
    std::vector<Scene*> allScenes() const;  // with it, last

    // Objects made by loaders: they stay asleep until finishLoad wakes the roots.
    GameObject* createForLoad(std::string name, Scene* scene);
    // Moves a root object (with its subtree) to another scene.
    void moveToScene(GameObject* root, Scene* scene);
    void finishLoad(const std::vector<GameObject*>& roots);

    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        forEachActive([&](GameObject* go) {
            found = go->getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        forEachActive([&](GameObject* go) {
            for (T* c : go->getComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    // Active objects of every loaded scene, scene by scene, each tree pre-order.
    void forEachActive(const std::function<bool(GameObject*)>& fn) const;
    // Sends to every active root and its descendants ("OnConsoleStart").
    void broadcastToAll(std::string_view method, const Value& arg = {});

    Scheduler& scheduler() { return scheduler_; }
    size_t objectCount() const { return owned_.size(); }
    size_t routineCount() const;

    // Engine internals used by GameObject and Behaviour.
    GameObject* adopt(std::unique_ptr<GameObject> go);
    void queueStart(Behaviour* b);
    void unlist(Behaviour* b);
    void queueDestroy(Object* target, float delay);
    void destroyNow(GameObject* go);
    void destroyNow(Component* c);
    RoutineId startRoutine(Behaviour* owner, Routine routine, std::string name);
    void stopRoutines(Behaviour* owner);
    void stopRoutine(Behaviour* owner, RoutineId id);
    void stopRoutine(Behaviour* owner, std::string_view name);
    bool routineRunning(RoutineId id) const;
    // Runs fn, logging an exception that escapes it instead of ending the frame.
    static void guarded(const char* what, const Component* c, const std::function<void()>& fn);

private:
    Engine();
    struct Hook {
        int id;
        Phase phase;
        int order;
        std::shared_ptr<const std::function<void()>> fn;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    // Behaviours in start order, cut into runs of one class, each run called by its class's
    // direct entry point (or the virtual one).
    struct UpdateList {
        struct Run {
            size_t end;
            FrameRun fn;
        };
        std::vector<Behaviour*> entries;
        std::vector<uint64_t> starts;  // each entry's start number, rising: finds one to remove
        std::vector<Run> runs;
        void add(Behaviour* b, FrameRun fn, uint64_t start);
        void remove(Behaviour* b, uint64_t start);
        void compact();  // drops cleared entries
        // What a destroyed behaviour's entry points at until the list is compacted: a
        // behaviour that never runs, so the loops skip it with the test they make anyway.
        static Behaviour* cleared();
    };
    void runHooks(Phase phase);
    void runStarts();
    void dispatch(UpdateList& list, const char* what);
    void resumeRoutines(Wait::Kind phaseKind);
    bool waitOver(const RoutineRunner& r, Wait::Kind phaseKind) const;
    void cleanRoutines();
    void runDestroys();
    void compactLists();
    void clearAll();
    void deleteTree(GameObject* go);

    std::unordered_map<uint32_t, std::unique_ptr<GameObject>> owned_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keep_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    UpdateList updates_, lateUpdates_, fixedUpdates_;
    std::vector<Behaviour*> pendingStarts_;
    // Start numbers of listed behaviours, by object slot, so a destroy finds its list entries
    // without a walk over the lists.
    std::vector<uint64_t> startBySlot_;
    uint64_t nextStart_ = 0;
    bool listsDirty_ = false;
    std::vector<PendingDestroy> destroys_;
    std::vector<Hook> hooks_;  // by order
    // Each phase's hooks as a list that is replaced, never changed, when hooks are added or
    // removed: a pass holds its list, so hooks changed from inside a hook apply from the next
    // pass, and a frame copies no hook.
    using HookList = std::vector<std::shared_ptr<const std::function<void()>>>;
    std::shared_ptr<const HookList> phaseHooks_[int(Phase::Reset) + 1];
    void rebuildHookLists();
    int nextHook_ = 1;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<RoutineRunner>> routines_;
    uint64_t nextRoutine_ = 1;
    int resumeDepth_ = 0;
};

template <class T>
T* findObjectOfType() {
    return Engine::get().findObjectOfType<T>();
}
template <class T>
std::vector<T*> findObjectsOfType() {
    return Engine::get().findObjectsOfType<T>();
}

}  // namespace engine
