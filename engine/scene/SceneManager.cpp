/*
 * Queues scene loads and unloads and carries them out at the end of a frame, so the objects asking
 * for a change are not removed in the middle of their own work. Requests collect in one shared
 * queue, which processQueue() sorts into those that wait and those that run. The actual loading
 * happens in build(), which loadNow() also calls directly, past the queue. The loading and
 * unloading calls install the frame hook first, so no separate setup is needed.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SlabAllocator.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a plain load
    // When set, mode is not consulted and name is the scene to remove.
    bool unload = false;
};

struct State {
    std::vector<Request> queue;
    bool installed = false;
};

State& state() {
    static State s;
    return s;
}

std::filesystem::path sceneFile(std::string_view name) {
    return Resources::scenesRoot() / (std::string(name) + ".json");
}

bool validName(std::string_view name) {
    return Resources::isSafePath(name);
}

void unloadAllButKept() {
    Engine& e = Engine::get();
    for (Scene* s : e.scenes()) {
        // Raised before the unload, while handlers can still look at the scene's objects.
        SceneManager::sceneUnloading().raise(s);
        e.unloadScene(s);
    }
}

// The file is parsed before anything is unloaded, so one that is not valid leaves the current
// scenes in place. Passing an object or nesting bound is noticed later, when a single load has
// already removed them.
Scene* build(std::string_view name, LoadSceneMode mode) {
    std::ifstream in(sceneFile(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = std::make_shared<Json>(Resources::parseData(ss.str()));
    if (!doc->is_object()) {
        Log::error("SceneManager :: load : " + std::string(name) +
                   " is not a valid scene file (not a JSON object, or nested deeper than " +
                   std::to_string(Resources::kMaxDataDepth) + ")");
        return nullptr;
    }
    Engine& e = Engine::get();
    if (mode == LoadSceneMode::Single) {
        unloadAllButKept();
        SlabAllocator::sortFree();
    }
    Scene* scene = e.createScene(std::string(name));
    if (auto it = doc->find("settings"); it != doc->end()) scene->setSettings(*it);
    if (mode == LoadSceneMode::Single) {
        // The active scene and load time are set before finishLoad(), so code that runs when the
        // objects wake sees the new values.
        e.setActiveScene(scene);
        Time::s().levelLoadTime = Time::s().time;
    }
    // Each object's source shares this pointer, which keeps the document alive after this function
    // returns.
    std::shared_ptr<const Json> cdoc = doc;
    ObjectBuilder b(std::string(name), scene);
    if (auto it = cdoc->find("objects"); it != cdoc->end() && it->is_array()) {
        for (const Json& node : *it) {
            if (b.failed()) break;
            b.build(cdoc, node, nullptr);
        }
    }
    if (b.failed()) {
        // Half a scene is worse than none: what was built goes, nothing wakes.
        e.unloadScene(scene);
        Log::error("SceneManager :: load : " + std::string(name) + " refused");
        return nullptr;
    }
    // References are resolved while the objects are asleep, finishLoad() follows, and sceneLoaded
    // is raised last, on a finished scene.
    b.resolve();
    e.finishLoad(b.roots());
#ifdef __GLIBC__
    // The old scene's memory goes back to the system instead of staying with the allocator, so
    // hours of stage after stage hold the footprint of one.
    if (mode == LoadSceneMode::Single) malloc_trim(0);
#endif
    SceneManager::sceneLoaded().raise(scene);
    return scene;
}

}  // namespace

// A plain load runs on the first pass. An async load starts with framesLeft_ at 3: three passes
// bring its progress to about 0.3, 0.6 and 0.9, and the fourth runs it, or holds it at 0.9 while
// allowSceneActivation is off.
void SceneManager::processQueue() {
    auto& q = state().queue;
    if (q.empty()) return;
    std::vector<Request> keep, run;
    for (auto& r : q) {
        if (r.op && r.op->framesLeft_ > 0) {
            --r.op->framesLeft_;
            r.op->progress_ = std::min(0.9f, r.op->progress_ + 0.3f);
            keep.push_back(r);
        } else if (r.op && !r.op->allowSceneActivation) {
            r.op->progress_ = 0.9f;
            keep.push_back(r);
        } else {
            run.push_back(r);
        }
    }
    // The queue is replaced before anything runs, so a load requested by a handler or a waking
    // object joins it and waits for the next pass.
    q = std::move(keep);
    // Of several single loads due now, only the last runs.
    int lastSingle = -1;
    for (int i = 0; i < int(run.size()); ++i) {
        if (!run[size_t(i)].unload && run[size_t(i)].mode == LoadSceneMode::Single) lastSingle = i;
    }
    // Requests run in the order they were made. With single A, additive B, single C, A is skipped,
    // B is built, and C then unloads it.
    for (int i = 0; i < int(run.size()); ++i) {
        Request& r = run[size_t(i)];
        bool skipped = !r.unload && r.mode == LoadSceneMode::Single && i != lastSingle;
        if (r.unload) {
            if (Scene* s = Engine::get().findScene(r.name)) {
                SceneManager::sceneUnloading().raise(s);
                Engine::get().unloadScene(s);
            }
        } else if (!skipped) {
            build(r.name, r.mode);
        }
        // Skipped and failed requests are marked done as well, so done means dealt with and does
        // not prove that the scene is there.
        if (r.op) {
            r.op->progress_ = 1.f;
            r.op->done_ = true;
        }
    }
}

void SceneManager::install() {
    // Every entry point calls this, and the flag keeps the hooks from being added twice.
    if (state().installed) return;
    state().installed = true;
    Engine::get().addHook(Phase::EndOfFrame, processQueue, 100);
    Engine::get().addHook(Phase::Reset, [] { state().queue.clear(); });
}

bool SceneManager::exists(std::string_view name) {
    std::error_code ec;
    // The name is checked first, so an unsafe one never reaches the file system.
    return validName(name) && std::filesystem::is_regular_file(sceneFile(name), ec);
}

static bool checkExists(std::string_view name) {
    if (SceneManager::exists(name)) return true;
    Log::error("SceneManager :: load : there is no scene named \"" + std::string(name) + "\"");
    return false;
}

// The name is checked at once, but the load waits for the end of the frame.
void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    install();
    if (!checkExists(name)) return;
    auto& q = state().queue;
    // Asked again before it ran: once is enough.
    for (auto& r : q) {
        if (!r.op && !r.unload && r.name == name && r.mode == mode) return;
    }
    q.push_back({std::string(name), mode, nullptr});
}

// Unlike plain loads, async ones are not merged: each caller gets an operation of its own to
// follow.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    install();
    auto op = std::make_shared<AsyncOperation>();
    if (!checkExists(name)) {
        op->done_ = true;  // nothing to wait for; progress stays 0
        return op;
    }
    op->framesLeft_ = 3;
    state().queue.push_back({std::string(name), mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    install();
    auto op = std::make_shared<AsyncOperation>();
    // Additive is only a filler here. The name is not checked: if no such scene is found, the
    // operation simply completes.
    state().queue.push_back({std::string(name), LoadSceneMode::Additive, op, true});
    return op;
}

// Loads on the spot. With Single the old scenes are gone on return, so the caller must not go on
// using their objects.
Scene* SceneManager::loadNow(std::string_view name, LoadSceneMode mode) {
    install();
    if (!checkExists(name)) return nullptr;
    return build(name, mode);
}

Scene* SceneManager::getActiveScene() {
    return Engine::get().activeScene();
}
bool SceneManager::setActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    Engine::get().setActiveScene(scene);
    // Reads the active scene back, so true means the engine really switched.
    return Engine::get().activeScene() == scene;
}
Scene* SceneManager::getSceneByName(std::string_view name) {
    return Engine::get().findScene(name);
}
int SceneManager::sceneCount() {
    return int(Engine::get().scenes().size());
}
Scene* SceneManager::getSceneAt(int index) {
    auto s = Engine::get().scenes();
    return index >= 0 && index < int(s.size()) ? s[size_t(index)] : nullptr;
}

// Created on first use, so handlers can be added before any scene is loaded.
Event<Scene*>& SceneManager::sceneLoaded() {
    static Event<Scene*> e;
    return e;
}
Event<Scene*>& SceneManager::sceneUnloading() {
    static Event<Scene*> e;
    return e;
}

}  // namespace engine
