#pragma once
// Reading references to objects and components from data files: {"ref": "Root/Child/Name"},
// resolved once every object of the file exists. null leaves the reference empty.
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
struct FieldIO<Ref<T>> {
    static void read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) return out.reset();
        auto it = j.is_object() ? j.find("ref") : j.end();
        if (it == j.end() || !it->is_string()) {
            return ctx.error("a reference is {\"ref\": \"path\"}: " + j.dump());
        }
        std::string path = it->get<std::string>();
        ctx.defer([&out, path, &ctx] {
            GameObject* go = ctx.resolvePath(path);
            if (!go) return ctx.error("no object at " + path);
            if constexpr (std::is_same_v<T, GameObject>) {
                out = Ref<GameObject>(go);
            } else {
                T* c = go->getComponent<T>();
                if (!c) return ctx.error("no " + std::string(typeid(T).name()) + " on " + path);
                out = Ref<T>(c);
            }
        });
    }
};

}  // namespace engine
