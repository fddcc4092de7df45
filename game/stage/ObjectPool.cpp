/*
 * Keeps spare copies of templates in lists, where Pool[i] belongs to Entries[i]. start() fills the
 * lists, GetObjectForType() takes a copy from the front and PoolObject() puts one back at the end.
 * The object's name is the only link to its entry, so a borrowed object that is renamed no longer
 * finds its way back.
 */
#include "game/stage/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"

namespace {

bool isKind(const ObjectPool::ObjectPoolEntry& entry, std::string_view name) {
    return entry.Prefab && entry.Prefab->name == name;
}

engine::GameObject* makeCopy(const ObjectPool::ObjectPoolEntry& entry) {
    engine::GameObject* copy = engine::instantiate(entry.Prefab);
    // PoolObject() compares names exactly, so the copy must carry the template's own name.
    if (copy) copy->setName(entry.Prefab->name);
    return copy;
}

}  // namespace

void ObjectPool::bind(engine::ClassInfo<ObjectPool>& c) {
    c.field("Entries", &ObjectPool::Entries).method("init", &ObjectPool::init);
}

void ObjectPool::onEnable() {
    instance_ = this;
}

void ObjectPool::start() {
    ContainerObject = engine::GameObject::create("ObjectPool");
    // Sized for every entry before the loop, so that an entry skipped for lack of a template still
    // has its list and the indexes stay aligned.
    Pool.assign(Entries.size(), {});
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (!Entries[i].Prefab) {
            engine::Log::warning("ObjectPool :: start : entry " + std::to_string(i) +
                                 " has no template");
            continue;
        }
        for (int n = 0; n < Entries[i].Count; ++n) store(makeCopy(Entries[i]), Pool[i]);
    }
    invoke("init", 2);
}

void ObjectPool::init() {
    (void)GetObjectForType("Camera", true);
}

engine::GameObject* ObjectPool::takeFrom(std::vector<engine::Ref<engine::GameObject>>& list) {
    // Copies destroyed by someone else are dropped on the way.
    while (!list.empty()) {
        engine::GameObject* go = list.front().get();
        list.erase(list.begin());
        if (!go || go->destroying()) continue;
        go->transform()->setParent(nullptr, true);
        return go;
    }
    return nullptr;
}

engine::GameObject* ObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (!isKind(Entries[i], objectType)) continue;
        // Before start() has sized Pool there may be no list yet; a new copy can still be made.
        if (i < Pool.size()) {
            if (engine::GameObject* go = takeFrom(Pool[i])) return go;
        }
        // Without `onlyPooled` the first matching entry settles the request, even if a later entry
        // of the same name has copies left.
        if (!onlyPooled) return makeCopy(Entries[i]);
    }
    return nullptr;
}

void ObjectPool::store(engine::GameObject* obj,
                       std::vector<engine::Ref<engine::GameObject>>& list) {
    if (!obj) return;
    obj->setActive(false);
    if (ContainerObject) obj->transform()->setParent(ContainerObject->transform(), true);
    // Listed twice, one object could be handed to two callers at once.
    const bool listed =
        std::any_of(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
    if (!listed) list.emplace_back(obj);
}

void ObjectPool::PoolObject(engine::GameObject* obj) {
    if (!obj) return;
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (!isKind(Entries[i], obj->name())) continue;
        if (Pool.size() < Entries.size()) Pool.resize(Entries.size());
        store(obj, Pool[i]);
        return;
    }
}
