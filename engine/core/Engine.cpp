/*
 * Runs the frame loop and owns the scenes, game objects, timers and routines it works on. A
 * behaviour passes from queueStart through runStarts into the update lists that dispatch walks;
 * unlist blanks its entries, and compactLists closes the gaps at the end of the frame. Destruction
 * requests wait in a queue until after the render hooks. Stopped routines are likewise just
 * marked, and erased when no step is running. Standard exceptions from hooks, updates and guarded
 * callbacks are logged, and the loop goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 100;
}

Engine::Engine() {
    UpdateList::cleared();  // made first, so it holds its handle slot before any object
}

Engine& Engine::get() {
    static Engine* engine = new Engine();  // never torn down: objects may outlive main's locals
    return *engine;
}

// Hooks survive a reset. The Reset hooks run when the objects are gone but before Time is
// replaced, so they still read the old clock.
void Engine::reset() {
    Engine& e = get();
    e.clearAll();
    e.runHooks(Phase::Reset);
    Time::s() = Time::State{};
}

void Engine::clearAll() {
    for (auto& s : scenes_) {
        // The loop walks a copy, so roots_ may change while its objects are destroyed.
        auto roots = s->roots_;
        for (GameObject* go : roots) destroyNow(go);
    }
    if (keep_) {
        auto roots = keep_->roots_;
        for (GameObject* go : roots) destroyNow(go);
    }
    scenes_.clear();
    keep_.reset();
    active_ = nullptr;
    scheduler_.clear();
    cleanRoutines();
    routines_.clear();
    destroys_.clear();
    pendingStarts_.clear();
    compactLists();
    SlabAllocator::sortFree();
}

int Engine::addHook(Phase phase, std::function<void()> fn, int order) {
    // Each function is held by shared pointer, so the per-phase lists share it instead of copying
    // the callable.
    hooks_.push_back(
        {nextHook_, phase, order, std::make_shared<const std::function<void()>>(std::move(fn))});
    // The sort is stable: hooks of equal order run in the order they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(),
                     [](const Hook& a, const Hook& b) { return a.order < b.order; });
    rebuildHookLists();
    return nextHook_++;
}

void Engine::removeHook(int id) {
    if (std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; }) > 0) rebuildHookLists();
}

// Builds new lists instead of editing the old ones. A hook may thus add or remove hooks while its
// phase runs: that pass finishes on the old list, and the change shows the next time the phase
// runs.
void Engine::rebuildHookLists() {
    for (int p = 0; p <= int(Phase::Reset); ++p) {
        auto list = std::make_shared<HookList>();
        for (const Hook& h : hooks_) {
            if (int(h.phase) == p) list->push_back(h.fn);
        }
        phaseHooks_[p] = list->empty() ? nullptr : std::move(list);
    }
}

void Engine::runHooks(Phase phase) {
    // This copy of the pointer keeps the list alive if a hook causes a rebuild.
    const std::shared_ptr<const HookList> list = phaseHooks_[int(phase)];
    if (!list) return;
    for (const auto& fn : *list) {
        try {
            (*fn)();
        } catch (const std::exception& ex) {
            Log::write(LogType::Exception, std::string("Engine :: hook : ") + ex.what());
        }
    }
}

// The component's names are read after fn has thrown, so c must still exist then. A null c is
// logged as "engine".
void Engine::guarded(const char* what, const Component* c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        std::string where = c ? c->typeName() + " on " + c->name() : std::string("engine");
        Log::write(LogType::Exception, where + " :: " + what + " : " + ex.what());
    }
}

void Engine::run(float seconds, float dt) {
    // Half a step of tolerance rounds to the nearest number of frames and absorbs float drift: 1
    // second at 0.25 gives 4 frames, at 0.3 gives 3, since 0.9 + 0.15 is past the target. dt must
    // be positive for the clock to reach the target.
    double target = Time::s().unscaledTime + seconds;
    while (Time::s().unscaledTime + dt * 0.5 < target) frame(dt);
}

void Engine::frame(float unscaledDelta) {
    auto& t = Time::s();
    // A NaN, infinite or negative delta would spoil the accumulated clocks for good, so it counts
    // as a frame of no length.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    ++t.frame;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    t.deltaTime = unscaledDelta * t.timeScale;
    t.time += t.deltaTime;

    runHooks(Phase::FrameStart);
    runStarts();

    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // The remainder carries over: with a fixed step of 0.02, a delta of 0.05 runs two steps and
    // leaves 0.01. The 1e-7 keeps rounding from delaying a step that is due. timeScale is read
    // again each time round, so a step that pauses the game stops the ones behind it.
    while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && t.timeScale > 0) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            t.fixedAccumulator = 0;  // a huge frame: drop the backlog rather than spiral
            break;
        }
        t.inFixed = true;
        t.fixedTime += t.fixedDeltaTime;
        dispatch(fixedUpdates_, "fixedUpdate");
        runHooks(Phase::FixedStep);
        resumeRoutines(Wait::Kind::FixedStep);
        t.inFixed = false;
        // Behaviours queued during this step are started before the next step or the update that
        // follows.
        runStarts();
    }
    if (t.timeScale <= 0) t.fixedAccumulator = 0;

    dispatch(updates_, "update");
    runHooks(Phase::AfterUpdate);
    scheduler_.runDue(t.time);
    // Kind::None stands for the ordinary pass, in which waitOver checks frame, time and predicate
    // waits.
    resumeRoutines(Wait::Kind::None);
    dispatch(lateUpdates_, "lateUpdate");
    runHooks(Phase::AfterLateUpdate);
    runHooks(Phase::Render);
    resumeRoutines(Wait::Kind::EndOfFrame);
    runDestroys();
    runHooks(Phase::EndOfFrame);
    // Compaction moves entries to new indexes, so it comes last, when this frame's dispatches are
    // over.
    compactLists();
}

void Engine::dispatch(UpdateList& list, const char* what) {
    // Entries only grow at the end (after this returns); entries of destroyed behaviours are
    // replaced in place by cleared(), so an index walk is safe.
    size_t i = 0, r = 0;
    // The size is fixed here, and the run call below is capped to it.
    const size_t n = list.entries.size();
    // The try block encloses a whole stretch of runs, so entries that don't throw pay nothing for
    // it. After a throw, i is on the failing entry; the handler steps past it and this loop enters
    // the try again.
    while (i < n) {
        try {
            while (i < n) {
                while (list.runs[r].end <= i) ++r;
                list.runs[r].fn(list.entries, i, std::min(list.runs[r].end, n));
            }
        } catch (const std::exception& ex) {
            // The behaviour may have been unlisted before it threw. Its entry is then the cleared
            // one, which has no object to name.
            Behaviour* b = list.entries[i];
            std::string where =
                b != UpdateList::cleared() ? b->typeName() + " on " + b->name() : std::string("?");
            Log::write(LogType::Exception, where + " :: " + what + " : " + ex.what());
            ++i;
        }
    }
}

namespace {
// The fallback for behaviours without a usable direct entry point. It keeps runDirect's contract:
// on a throw, i must name the failing entry, or dispatch would log and skip the wrong one.
template <void (Behaviour::*Fn)()>
void runVirtual(const std::vector<Behaviour*>& list, size_t& i, size_t end) {
    size_t k = i;  // in a register, as in runDirect
    try {
        for (; k < end; ++k) {
            Behaviour* b = list[k];
            if (b->runsFrame()) (b->*Fn)();
        }
    } catch (...) {
        i = k;
        throw;
    }
    i = k;
}
}  // namespace

// A run is a stretch of neighbours sharing one function, stored by its exclusive end. Adding A, A,
// B gives ends 2 and 3. The start numbers must arrive in ascending order, because remove searches
// them by bisection.
void Engine::UpdateList::add(Behaviour* b, FrameRun fn, uint64_t start) {
    entries.push_back(b);
    starts.push_back(start);
    if (!runs.empty() && runs.back().fn == fn)
        runs.back().end = entries.size();
    else
        runs.push_back({entries.size(), fn});
}

// A behaviour that isn't in this list has no matching start number and is ignored. The entry is
// overwritten, not erased, so a dispatch in progress keeps its indexes.
void Engine::UpdateList::remove(Behaviour* b, uint64_t start) {
    auto it = std::lower_bound(starts.begin(), starts.end(), start);
    if (it == starts.end() || *it != start) return;
    Behaviour*& entry = entries[size_t(it - starts.begin())];
    if (entry == b) entry = cleared();
}

namespace {
// A real object in place of a null pointer: the run loops can ask any entry runsFrame() without a
// null test first.
struct ClearedEntry final : Behaviour {};
}  // namespace

Behaviour* Engine::UpdateList::cleared() {
    // Never destroyed (it holds a handle slot for the process), and its object never active.
    alignas(ClearedEntry) static unsigned char storage[sizeof(ClearedEntry)];
    static Behaviour* const entry = ::new (storage) ClearedEntry();
    return entry;
}

// Closes gaps in place and keeps the order; out never passes k, so nothing unread is overwritten.
// Runs left empty vanish and equal neighbours merge: with ends 2 (f), 3 (g), 5 (f) and the g entry
// cleared, one f run ending at 4 remains.
void Engine::UpdateList::compact() {
    size_t out = 0, begin = 0, kept = 0;
    for (const Run& run : runs) {
        const size_t start = out;
        for (size_t k = begin; k < run.end; ++k) {
            if (entries[k] == cleared()) continue;
            starts[out] = starts[k];
            entries[out++] = entries[k];
        }
        begin = run.end;
        if (out == start) continue;
        if (kept > 0 && runs[kept - 1].fn == run.fn)
            runs[kept - 1].end = out;
        else
            runs[kept++] = {out, run.fn};
    }
    entries.resize(out);
    starts.resize(out);
    runs.resize(kept);
}

void Engine::queueStart(Behaviour* b) {
    // The two flags keep a behaviour from being queued twice or started again.
    if (b->started_ || b->pendingStart_) return;
    b->pendingStart_ = true;
    pendingStarts_.push_back(b);
}

void Engine::runStarts() {
    // A start() can queue further behaviours; they land in the emptied member vector and are
    // handled by another turn of this loop.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Behaviour* b : batch) {
            if (!b) continue;
            b->pendingStart_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;  // queued again on enable
            // Set before start() runs, so a start() that throws is not tried again.
            b->started_ = true;
            const ClassData& cd = b->classData();
            // A class's direct entry points serve only behaviours of exactly that class.
            const bool exact = cd.type && typeid(*b) == *cd.type;
            // A direct entry point names its class's method outright, so on a derived object it
            // would miss the override; such objects get the virtual run.
            auto pick = [exact](FrameRun direct, FrameRun virtualRun) {
                return exact && direct ? direct : virtualRun;
            };
            // One rising number serves all three lists, which keeps each list's starts sorted.
            const uint64_t start = nextStart_++;
            if (cd.hasUpdate) {
                updates_.add(b, pick(cd.runUpdate, &runVirtual<&Behaviour::update>), start);
            }
            if (cd.hasLateUpdate) {
                lateUpdates_.add(b, pick(cd.runLateUpdate, &runVirtual<&Behaviour::lateUpdate>),
                                 start);
            }
            if (cd.hasFixedUpdate) {
                fixedUpdates_.add(b, pick(cd.runFixedUpdate, &runVirtual<&Behaviour::fixedUpdate>),
                                  start);
            }
            b->listedUpdate_ = cd.hasUpdate || cd.hasLateUpdate || cd.hasFixedUpdate;
            if (b->listedUpdate_) {
                // Indexed by handle slot, so unlist can find the start number without a field in
                // the behaviour.
                if (b->slotIndex() >= startBySlot_.size()) startBySlot_.resize(b->slotIndex() + 1);
                startBySlot_[b->slotIndex()] = start;
            }
            // Listing comes first, so if start() leads to unlist, the entries are already there to
            // be cleared.
            guarded("start", b, [b] { b->start(); });
        }
    }
}

void Engine::unlist(Behaviour* b) {
    if (b->pendingStart_) {
        // Nulled, not erased: runStarts skips nulls, and the other entries keep their places.
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), b,
                     static_cast<Behaviour*>(nullptr));
        b->pendingStart_ = false;
    }
    if (!b->listedUpdate_) return;
    const uint64_t start = startBySlot_[b->slotIndex()];
    for (auto* list : {&updates_, &lateUpdates_, &fixedUpdates_}) list->remove(b, start);
    b->listedUpdate_ = false;
    listsDirty_ = true;
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    for (auto* list : {&updates_, &lateUpdates_, &fixedUpdates_}) list->compact();
    listsDirty_ = false;
}

// ---- objects and scenes -------------------------------------------------------------------

GameObject* Engine::adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    // From here owned_ holds the object; scenes and transforms refer to it by raw pointer.
    // deleteTree frees it by erasing this slot.
    owned_[raw->slotIndex()] = std::move(go);
    return raw;
}

Scene* Engine::createScene(std::string name) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->handle_ = nextSceneHandle_++;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    if (!active_) active_ = raw;
    return raw;
}

void Engine::unloadScene(Scene* scene) {
    if (!scene || scene == keep_.get()) return;
    auto roots = scene->roots_;
    for (GameObject* go : roots) destroyNow(go);
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    scenes_.erase(it);
    // The scene is already deleted here, so its pointer is compared but not followed. With no
    // scene left, active_ becomes null and activeScene() makes a new one on demand.
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene* Engine::activeScene() {
    if (!active_) createScene("Untitled");
    return active_;
}

void Engine::setActiveScene(Scene* scene) {
    if (scene && scene != keep_.get() && scene->loaded_) active_ = scene;
}

// Made on first use and held outside scenes_, so findScene, scenes() and unloadScene pass it by;
// allScenes() adds it at the end.
Scene* Engine::keepScene() {
    if (!keep_) {
        keep_ = std::make_unique<Scene>();
        keep_->name_ = "DontDestroyOnLoad";
        keep_->handle_ = -1;
        keep_->keep_ = true;
    }
    return keep_.get();
}

Scene* Engine::findScene(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<Scene*> Engine::allScenes() const {
    auto out = scenes();
    if (keep_) out.push_back(keep_.get());
    return out;
}

// When fn returns false, the walk ends for all scenes. The root lists are walked directly, so fn
// must not add, remove or move root objects.
void Engine::forEachActive(const std::function<bool(GameObject*)>& fn) const {
    for (Scene* s : allScenes()) {
        for (GameObject* root : s->roots_) {
            if (!root->visit(
                    false, [&](const GameObject* go) { return fn(const_cast<GameObject*>(go)); })) {
                return;
            }
        }
    }
}

void Engine::broadcastToAll(std::string_view method, const Value& arg) {
    // The roots are gathered as Refs first because a receiver may create, move or destroy objects.
    // Destroyed roots are skipped, and roots made meanwhile don't get the message.
    std::vector<Ref<GameObject>> roots;
    for (Scene* s : allScenes()) {
        for (GameObject* go : s->roots_) roots.emplace_back(go);
    }
    for (auto& r : roots) {
        if (r) r->broadcastMessage(method, arg);
    }
}

GameObject* Engine::createForLoad(std::string name, Scene* scene) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // Stays set until finishLoad clears it for the whole tree and refreshes its active state.
    go->loading_ = true;
    go->scene_ = scene ? scene : activeScene();
    go->scene_->roots_.push_back(go.get());
    return adopt(std::move(go));
}

void Engine::moveToScene(GameObject* root, Scene* scene) {
    // Only a root can move; a child would otherwise end up in a different scene from its parent.
    if (!root || !scene || root->transform_->parent()) return;
    if (root->scene_) std::erase(root->scene_->roots_, root);
    scene->roots_.push_back(root);
    root->visit(true, [scene](const GameObject* g) {
        const_cast<GameObject*>(g)->scene_ = scene;
        return true;
    });
}

// Works in two passes: loading_ is cleared on every tree before any is activated, so callbacks of
// the first root don't meet a half-loaded second one. The Refs cover a root destroyed by an
// earlier one's activation.
void Engine::finishLoad(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> refs;
    for (GameObject* go : roots) {
        go->visit(true, [](const GameObject* g) {
            const_cast<GameObject*>(g)->loading_ = false;
            return true;
        });
        refs.emplace_back(go);
    }
    for (auto& r : refs) {
        if (r) r->refreshActive();
    }
}

// ---- destruction --------------------------------------------------------------------------

void Engine::queueDestroy(Object* target, float delay) {
    if (!target) return;
    // Stored as an absolute time: a delay of 2 asked for at 5 is due at 7, and a negative delay
    // counts as 0.
    destroys_.push_back({Ref<Object>(target), Time::timeAsDouble() + std::max(0.f, delay)});
}

void Engine::runDestroys() {
    double now = Time::timeAsDouble();
    // Due targets leave the queue before any is destroyed, because onDestroy may queue more; those
    // wait for the next call. A target that died with an earlier one shows up as an empty Ref.
    std::vector<Ref<Object>> due;
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
        if (!d.target) return true;
        if (d.due > now + Time::kSlack) return false;
        due.push_back(d.target);
        return true;
    });
    for (auto& r : due) {
        Object* o = r.get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            destroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroyNow(c);
    }
}

void Engine::destroyNow(GameObject* go) {
    if (!go || go->destroying_) return;
    Ref<GameObject> self(go);
    if (go->activeInHierarchy_) go->deactivate();
    // The whole tree is marked before any onDestroy runs, so a callback that destroys an object
    // within it returns at the check above.
    go->visit(true, [](const GameObject* g) {
        const_cast<GameObject*>(g)->destroying_ = true;
        return true;
    });
    // onDestroy for every woken component, children first.
    std::function<void(GameObject*)> notify = [&](GameObject* g) {
        auto kids = g->transform_->children_;
        for (Transform* t : kids) notify(t->gameObject_);
        // Walked by index, since onDestroy may add components and move the vector's storage.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awakened_ && !c->destroying_) {
                c->destroying_ = true;
                guarded("onDestroy", c, [c] { c->onDestroy(); });
            }
            // Components that never woke get no callback but are marked too, so destroyNow leaves
            // them alone.
            c->destroying_ = true;
        }
    };
    notify(go);
    if (!self) return;
    go->transform_->detachFromParentForDestroy();
    deleteTree(go);
}

void Engine::deleteTree(GameObject* go) {
    auto kids = go->transform_->children_;
    for (Transform* t : kids) deleteTree(t->gameObject_);
    // The lists, scheduler and routines refer to behaviours by raw pointer, so these ties are cut
    // before the erase below frees the object.
    for (auto& c : go->components_) {
        if (c->isBehaviour_) {
            auto* b = static_cast<Behaviour*>(c.get());
            unlist(b);
            scheduler_.cancelAll(b);
            stopRoutines(b);
        }
    }
    owned_.erase(go->slotIndex());
}

void Engine::destroyNow(Component* c) {
    if (!c || c->destroying_) return;
    GameObject* go = c->gameObject_;
    if (c == go->transform_) {
        Log::error("Engine :: destroy : a transform goes only with its object; destroy " +
                   go->name() + " instead");
        return;
    }
    // Marked before the callbacks, so destroying the component again from onDisable or onDestroy
    // does nothing.
    c->destroying_ = true;
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->awakened_ && b->runFlags_.enabled && go->activeInHierarchy_) {
            guarded("onDisable", b, [b] { b->onDisable(); });
        }
        // Stopping routines this early is enough: startRoutine refuses an owner that is being
        // destroyed. Timers are cancelled after onDestroy, which also catches those it adds.
        stopRoutines(b);
    }
    if (c->awakened_) guarded("onDestroy", c, [c] { c->onDestroy(); });
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        unlist(b);
        scheduler_.cancelAll(b);
    }
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

// ---- routines -----------------------------------------------------------------------------

RoutineId Engine::startRoutine(Behaviour* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner->gameObject_->activeInHierarchy_ || owner->destroying_) {
        Log::warning("Routine :: start : " + (name.empty() ? std::string("routine") : name) +
                     " refused, because " + owner->name() + " is inactive");
        return {};
    }
    auto r = std::make_unique<RoutineRunner>();
    r->id = nextRoutine_++;
    r->name = std::move(name);
    r->owner = owner;
    r->top = std::move(routine);
    Routine::Handle h = r->top.release();
    r->top = Routine(h);
    // The promise must know its runner before the first resume, which already runs the routine's
    // own code.
    h.promise().runner = r.get();
    r->current = h;
    RoutineRunner* raw = r.get();
    routines_.push_back(std::move(r));
    // While the depth is above zero, cleanRoutines erases nothing, so the runner outlives its own
    // step even if that step finishes it.
    ++resumeDepth_;
    raw->current.resume();  // the first step runs at once
    --resumeDepth_;
    return RoutineId{raw->id};
}

// Only marks, because the caller may be a routine stopping itself. The owner is cleared as well,
// since it may be freed before the runner is erased.
void Engine::stopRoutines(Behaviour* owner) {
    for (auto& r : routines_) {
        if (r->owner == owner) {
            r->finished = true;
            r->owner = nullptr;
        }
    }
}

void Engine::stopRoutine(Behaviour* owner, RoutineId id) {
    for (auto& r : routines_) {
        if (r->owner == owner && r->id == id.value) r->finished = true;
    }
}

void Engine::stopRoutine(Behaviour* owner, std::string_view name) {
    for (auto& r : routines_) {
        if (r->owner == owner && r->name == name) r->finished = true;
    }
}

// A finished routine gives false whether or not it has been erased yet.
bool Engine::routineRunning(RoutineId id) const {
    for (auto& r : routines_) {
        if (r->id == id.value) return !r->finished;
    }
    return false;
}

size_t Engine::routineCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(),
                                [](const auto& r) { return !r->finished; }));
}

// End-of-frame and fixed-step waits end only in their own pass; in the ordinary pass they reach
// the default and stay.
bool Engine::waitOver(const RoutineRunner& r, Wait::Kind phaseKind) const {
    const Wait& w = r.wait;
    if (phaseKind == Wait::Kind::EndOfFrame) return w.kind == Wait::Kind::EndOfFrame;
    if (phaseKind == Wait::Kind::FixedStep) return w.kind == Wait::Kind::FixedStep;
    // A wait begun in frame 10 can end in frame 11 at the earliest, even for zero seconds.
    if (Time::frameCount() <= w.afterFrame) return false;  // never in the frame it waited
    switch (w.kind) {
        case Wait::Kind::None:
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return Time::timeAsDouble() + Time::kSlack >= w.until;
        case Wait::Kind::RealSeconds:
            return Time::s().unscaledTime + Time::kSlack >= w.until;
        case Wait::Kind::Until:
            return !w.predicate || w.predicate();
        default:
            return false;
    }
}

void Engine::resumeRoutines(Wait::Kind phaseKind) {
    // Routines started during this pass sit beyond n and have already run their first step.
    // Runners are held by pointer, so r stays valid when the vector grows.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRunner* r = routines_[i].get();
        if (r->finished || !r->owner) continue;
        // guarded swallows the exception, so threw starts as true and is cleared only if the check
        // completes.
        bool over = false, threw = true;
        guarded("routine wait", r->owner, [&] {
            over = waitOver(*r, phaseKind);
            threw = false;
        });
        if (threw) r->finished = true;  // a failing wait ends the routine, like a failing step
        if (!over) continue;
        // Reset before the resume, not after, or it would wipe out the wait the step sets.
        r->wait = Wait{};
        r->wait.kind = Wait::Kind::NextFrame;  // a step that returns without waiting ends it
        r->wait.afterFrame = Time::frameCount();
        ++resumeDepth_;
        r->current.resume();
        --resumeDepth_;
    }
    cleanRoutines();
}

void Engine::cleanRoutines() {
    // A nested call leaves the erasing to a later one, made when no step is running.
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](const auto& r) { return r->finished; });
}

}  // namespace engine
