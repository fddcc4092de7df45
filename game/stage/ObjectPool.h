#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

// Ready-made copies of the scene's short-lived objects (bullets, hit effects, decals,
// projectiles), asked for and given back by their template's name. An available copy is
// inactive, a child of the container object and carries exactly its template's name.
class ObjectPool : public engine::Behaviour {
public:
    struct ObjectPoolEntry {
        engine::TemplateRef Prefab;  // its name is the kind's name
        int Count = 0;               // copies made at the first frame

        static void fields(engine::RecordInfo<ObjectPoolEntry>& r) {
            r.field("Prefab", &ObjectPoolEntry::Prefab).field("Count", &ObjectPoolEntry::Count);
        }
    };

    std::vector<ObjectPoolEntry> Entries;
    // One list per entry: the copies available now.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> Pool;
    engine::Ref<engine::GameObject> ContainerObject;

    // The pool of the running scene, written by every pool when it is enabled; null once that
    // pool is gone.
    static ObjectPool* instance() { return instance_.get(); }

    static void bind(engine::ClassInfo<ObjectPool>& c);

    // An object of the kind, still inactive and at the top of the scene; the caller places and
    // shows it. An empty kind makes a new copy unless `onlyPooled`, in which case the next
    // entry of that name may serve. Null when nothing serves.
    engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled);
    // Gives `obj` back to the first entry of its name (the copies made at the first frame go
    // to their own entry's list); objects of no entry's name stay as they
    // are, and an object already in its list is not added twice.
    void PoolObject(engine::GameObject* obj);

    void init();

protected:
    void onEnable() override;
    void start() override;

private:
    void store(engine::GameObject* obj, std::vector<engine::Ref<engine::GameObject>>& list);
    engine::GameObject* takeFrom(std::vector<engine::Ref<engine::GameObject>>& list);
    static inline engine::Ref<ObjectPool> instance_;
};
