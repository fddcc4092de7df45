#pragma once
#include "engine/core/Engine.h"

// Finders for the stage's collaborators, which it knows by interface or by slot only.
class StageFind {
public:
    StageFind() = delete;

    // The first component that is a T on an object that is active, or will be once its scene
    // has woken (a scene wakes root by root, so a finder in a creation step would miss the
    // roots after its own). Every loaded scene, the keep-across-loads one last.
    template <class T>
    static T* inScenes() {
        for (engine::Scene* scene : engine::Engine::get().allScenes()) {
            for (engine::GameObject* root : scene->rootObjects()) {
                if (T* found = inTree<T>(root)) return found;
            }
        }
        return nullptr;
    }

    // The first component of `go` (not its children) that is a T; null for a null object.
    template <class T>
    static T* on(const engine::GameObject* go) {
        return go ? go->getComponent<T>() : nullptr;
    }

    // The component behind an interface pointer.
    template <class T>
    static engine::Component* component(T* p) {
        return dynamic_cast<engine::Component*>(p);
    }

    // The live component a registry slot holds, without the slot type's header.
    template <class T>
    static engine::Component* slot(const engine::Ref<T>& ref) {
        if (ref.index() == 0) return nullptr;
        return dynamic_cast<engine::Component*>(
            engine::ObjectSlots::lookup(ref.index(), ref.generation()));
    }

private:
    template <class T>
    static T* inTree(engine::GameObject* go) {
        if (!go->activeSelf() || go->destroying()) return nullptr;
        if (T* found = go->getComponent<T>()) return found;
        for (engine::Transform* child : go->transform()->children()) {
            if (T* found = inTree<T>(child->gameObject())) return found;
        }
        return nullptr;
    }
};
