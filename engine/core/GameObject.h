#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
template <class T>
const ClassData& classDataOf();

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public Object {
public:
    // A new, active, empty object at the root of the active scene.
    static GameObject* create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs awake / onEnable / onDisable of the whole subtree before it returns.
    void setActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parentObject() const;
    // Full "/"-separated path from the scene root, for logs and tools.
    std::string path() const;

    template <class T>
    T* addComponent() {
        return static_cast<T*>(addComponent(std::make_unique<T>(), classDataOf<T>()));
    }
    Component* addComponent(std::unique_ptr<Component> component, const ClassData& info);
    Component* addComponent(std::string_view typeName);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroying_) return p;
        }
        return nullptr;
    }
    template <class T>
    T* getOrAddComponent() {
        T* c = getComponent<T>();
        return c ? c : addComponent<T>();
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroying_) out.push_back(p);
        }
        return out;
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject* go) {
            found = go->getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject* go) {
            for (T* c : go->getComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parentObject()) {
            if (T* c = go->getComponent<T>()) return c;
        }
        return nullptr;
    }
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method bound under `method` on every component, in component order. Dropped on
    // an inactive object, and silently when nobody binds it unless a receiver is required, in
    // which case the miss is logged. Returns whether anyone took it.
    bool sendMessage(std::string_view method, const Value& arg = {},
                     SendMode mode = SendMode::DontRequireReceiver);
    bool broadcastMessage(std::string_view method, const Value& arg = {},
                          SendMode mode = SendMode::DontRequireReceiver);
    bool sendMessageUpwards(std::string_view method, const Value& arg = {},
                            SendMode mode = SendMode::DontRequireReceiver);

    // Finders over every loaded scene. By name or path, tag and type: active objects only.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    // Walks the subtree pre-order; fn returns false to stop.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(this)) return false;
        for (Transform* t : transform_->children()) {
            if (!t->gameObject()->visit(includeInactive, fn)) return false;
        }
        return true;
    }

    bool destroying() const { return destroying_; }

    static void* operator new(std::size_t size) { return SlabAllocator::allocate(size); }
    static void operator delete(void* p, std::size_t size) { SlabAllocator::release(p, size); }

    // The data this object was made from, when it came from a file (for copying it).
    const std::shared_ptr<const nlohmann::json>& source() const { return source_; }
    void setSource(std::shared_ptr<const nlohmann::json> s) { source_ = std::move(s); }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    bool deliver(std::string_view method, const Value& arg);
    void activate();    // subtree turned active in hierarchy
    void deactivate();  // subtree turned inactive in hierarchy
    void refreshActive();
    void wake(Component* c);
    // A behaviour keeps a copy of activeInHierarchy beside its enabled flag for the update loops.
    static void setObjectActive(Component* c, bool active) {
        if (c->isBehaviour()) static_cast<Behaviour*>(c)->runFlags_.objectActive = active;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool loading_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const nlohmann::json> source_;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}

// Destroys a game object (with its subtree) or one component at the end of the frame, after
// `delay` seconds of scaled time.
void destroy(GameObject* object, float delay = 0);
void destroy(Component* component, float delay = 0);
void destroyImmediate(GameObject* object);
void destroyImmediate(Component* component);
// Moves a root object into the scene that survives scene loads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace engine
