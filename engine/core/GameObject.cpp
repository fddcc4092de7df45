/*
 * Holds the parts of GameObject that need the engine: activation, component attachment, message
 * delivery, lookup and destruction requests. Activation runs from refreshActive into activate or
 * deactivate, which update the cached activeInHierarchy_ flag, call the component callbacks and
 * then go down to the children. addComponent uses the same wake step as activate, so a component
 * gets its callbacks alike whichever way it comes alive. The three message calls pick target
 * objects and leave the component calls to deliver. Callbacks may destroy or hide objects in the
 * middle of a pass, so the passes hold Refs and test them again after calling out.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NameCheck.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->class_ = &classDataOf<Transform>();
    // Marked as awakened already, so wake never calls awake on the transform.
    t->awakened_ = true;
    transform_ = t.get();
    // components_ owns the transform, as its first entry; transform_ is a plain pointer to the
    // same object.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) {
    Engine& e = Engine::get();
    GameObject* go = e.adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->scene_ = e.activeScene();
    go->scene_->roots_.push_back(go);
    // The scene and root entry are set first. This turns the object active while it holds only its
    // transform, so a component added afterwards wakes at once inside addComponent.
    go->refreshActive();
    return go;
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("GameObject :: setLayer : layer " + std::to_string(layer) + " is not 0-31");
        return;
    }
    layer_ = layer;
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Builds from the leaf up, putting each ancestor in front: "C", then "B/C", then "A/B/C".
    for (GameObject* g = parentObject(); g; g = g->parentObject()) p = g->name_ + "/" + p;
    return p;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The object's own wish is stored even when it cannot take effect yet: under an inactive
    // parent refreshActive changes nothing, and the flag counts once the parent turns active.
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    if (loading_ || destroying_) return;
    GameObject* parent = parentObject();
    // Reads the parent's cached flag rather than walking all ancestors, so a parent's flag must be
    // up to date before its children refresh. activate sets its own flag before visiting them.
    bool should = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (should && !activeInHierarchy_)
        activate();
    else if (!should && activeInHierarchy_)
        deactivate();
}

void GameObject::wake(Component* c) {
    Ref<Component> alive(c);  // awake or onEnable may destroy it (a duplicate singleton)
    if (!c->awakened_) {
        // Set before the call, so an awake that causes another wake of this component does not run
        // itself again.
        c->awakened_ = true;
        Engine::guarded("awake", c, [c] { c->awake(); });
        if (!alive) return;
    }
    // Tested after awake on purpose: awake may have hidden the object, and then onEnable waits for
    // the next activation.
    if (c->isBehaviour_ && activeInHierarchy_ && !c->destroying_) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->runFlags_.enabled) {
            Engine::guarded("onEnable", b, [b] { b->onEnable(); });
            // A behaviour that has already started is not queued again, so hiding and showing an
            // object repeats onEnable but not start.
            if (alive && !b->started_) Engine::get().queueStart(b);
        }
    }
}

// The components as they were when a pass began: callbacks may add or remove some, and an
// added one wakes inside addComponent, not a second time here.
static std::vector<Ref<Component>> snapshot(const std::vector<std::unique_ptr<Component>>& v) {
    std::vector<Ref<Component>> out;
    out.reserve(v.size());
    for (auto& c : v) out.emplace_back(c.get());
    return out;
}

void GameObject::activate() {
    Ref<GameObject> self(this);
    activeInHierarchy_ = true;
    // Every behaviour's flag is set before the first callback, so a callback that looks at a
    // sibling finds it already marked active.
    for (auto& c : components_) setObjectActive(c.get(), true);
    for (auto& ref : snapshot(components_)) {
        if (Component* c = ref.get()) wake(c);
        if (!self || !activeInHierarchy_) return;  // a callback hid or removed the object
    }
    // A copy, so children attached or detached by callbacks do not disturb the loop. The parent
    // test below skips a child that was moved elsewhere meanwhile.
    auto kids = transform_->children();
    for (Transform* t : kids) {
        Ref<GameObject> child(t->gameObject());
        if (child && child->transform_->parent() == transform_) child->refreshActive();
        if (!self || !activeInHierarchy_) return;
    }
}

void GameObject::deactivate() {
    Ref<GameObject> self(this);
    Engine& e = Engine::get();
    activeInHierarchy_ = false;
    for (auto& c : components_) setObjectActive(c.get(), false);
    for (auto& ref : snapshot(components_)) {
        Component* c = ref.get();
        if (!c || !c->isBehaviour_) continue;
        auto* b = static_cast<Behaviour*>(c);
        // Comes before the enabled test, so a disabled behaviour loses its routines too, though it
        // gets no onDisable.
        e.stopRoutines(b);
        if (b->awakened_ && b->runFlags_.enabled)
            Engine::guarded("onDisable", b, [b] { b->onDisable(); });
        if (!self) return;
    }
    auto kids = transform_->children();
    for (Transform* t : kids) {
        Ref<GameObject> child(t->gameObject());
        // Only the cached flag falls; the child's activeSelf_ stays, so children that were on come
        // back when this object is activated again.
        if (child && child->activeInHierarchy_) child->deactivate();
        if (!self) return;
    }
}

// Takes ownership and returns null in two cases: the object is being destroyed, or the component
// was destroyed during its own awake or onEnable. On an inactive object the component is only
// stored, and activate wakes it later.
Component* GameObject::addComponent(std::unique_ptr<Component> component, const ClassData& info) {
    if (destroying_) return nullptr;
    Component* c = component.get();
    // The links to object, transform and class must be in place before wake, as awake may already
    // use them.
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->class_ = &info;
    setObjectActive(c, activeInHierarchy_);
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        Ref<Component> keep(c);
        wake(c);
        if (!keep) return nullptr;
    }
    return c;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const ClassData* info = ClassRegistry::find(typeName);
    // A registered type without a create function is refused just like an unknown name.
    if (!info || !info->create) {
        Log::error("GameObject :: addComponent : unknown component type " + std::string(typeName));
        return nullptr;
    }
    return addComponent(info->create(), *info);
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_) {
        if (!c->destroying_ && c->class_->isA(typeName)) return c.get();
    }
    return nullptr;
}

bool GameObject::deliver(std::string_view method, const Value& arg) {
    if (!activeInHierarchy_) return false;
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.emplace_back(c.get());
    bool taken = false;
    const bool withArg = hasValue(arg);
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        const MethodSet* set = c->class_->findMethod(method);
        const MethodBinding* b = set ? set->pick(withArg) : nullptr;
        if (!b) continue;
        // Set before the call, so a handler that throws still counts as having taken the message.
        taken = true;
        Engine::guarded(std::string(method).c_str(), c, [&] { b->call(c, arg); });
    }
    return taken;
}

static void reportMissing(const GameObject* go, std::string_view method, SendMode mode,
                          bool taken) {
    if (!taken && mode == SendMode::RequireReceiver) {
        Log::warning("SendMessage " + std::string(method) + " has no receiver on " + go->name());
    }
}

// With the name check on: an error before delivery for a name no class binds (a receiver on
// the way is checked first, as it is the common case).
static void checkSent(const GameObject* go, std::string_view method, bool subtree) {
    if (!NameCheck::enabled() || NameCheck::boundOn(*go, method, subtree) ||
        NameCheck::known(method))
        return;
    Log::error("SendMessage " + std::string(method) + " to " + go->name() + ": no class binds it");
}

bool GameObject::sendMessage(std::string_view method, const Value& arg, SendMode mode) {
    checkSent(this, method, false);
    bool taken = deliver(method, arg);
    reportMissing(this, method, mode, taken);
    return taken;
}

bool GameObject::broadcastMessage(std::string_view method, const Value& arg, SendMode mode) {
    checkSent(this, method, true);
    std::vector<Ref<GameObject>> targets;
    // Targets are gathered before any delivery, so handlers that reshape the tree do not change
    // who is addressed. One that is hidden before its turn is turned away by deliver.
    visit(false, [&](const GameObject* g) {
        targets.emplace_back(const_cast<GameObject*>(g));
        return true;
    });
    bool taken = false;
    for (auto& t : targets) {
        if (t && t->deliver(method, arg)) taken = true;
    }
    reportMissing(this, method, mode, taken);
    return taken;
}

bool GameObject::sendMessageUpwards(std::string_view method, const Value& arg, SendMode mode) {
    std::vector<Ref<GameObject>> targets;
    for (GameObject* g = this; g; g = g->parentObject()) targets.emplace_back(g);
    // Checks the whole chain at once, since a receiver on any ancestor is enough. A miss is only
    // logged; delivery still goes ahead.
    if (NameCheck::enabled() &&
        std::none_of(
            targets.begin(), targets.end(),
            [&](const Ref<GameObject>& g) { return NameCheck::boundOn(*g, method, false); }) &&
        !NameCheck::known(method)) {
        Log::error("SendMessage " + std::string(method) + " upwards from " + name() +
                   ": no class binds it");
    }
    bool taken = false;
    for (auto& t : targets) {
        if (t && t->deliver(method, arg)) taken = true;
    }
    reportMissing(this, method, mode, taken);
    return taken;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/Level/Door/Handle" loses its leading slash, then splits into root name "Level" and
        // rest "Door/Handle", which is looked up below that root.
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = path.substr(slash + 1);
        for (Scene* s : Engine::get().allScenes()) {
            for (GameObject* r : s->rootObjects()) {
                if (r->name_ != rootName || !r->activeInHierarchy_) continue;
                Transform* t = r->transform_->find(rest);
                // A miss moves on to the next root, so several roots sharing a name are each
                // tried.
                if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
            }
        }
        return nullptr;
    }
    Engine::get().forEachActive([&](GameObject* g) {
        // A plain name gives the first match in scene order, each tree parent before child;
        // returning false ends the walk.
        if (g->name_ == nameOrPath) found = g;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::get().forEachActive([&](GameObject* g) {
        if (g->tag_ == tag) found = g;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::get().forEachActive([&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
        return true;
    });
    return out;
}

void destroy(GameObject* object, float delay) {
    Engine::get().queueDestroy(object, delay);
}
void destroy(Component* component, float delay) {
    Engine::get().queueDestroy(component, delay);
}
void destroyImmediate(GameObject* object) {
    Engine::get().destroyNow(object);
}
void destroyImmediate(Component* component) {
    Engine::get().destroyNow(component);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Any object of a tree may be passed: the whole tree moves, because scenes are changed by
    // root.
    GameObject* root = object->transform()->root()->gameObject();
    Scene* keep = Engine::get().keepScene();
    if (root->scene() == keep) return;
    Engine::get().moveToScene(root, keep);
}

}  // namespace engine
