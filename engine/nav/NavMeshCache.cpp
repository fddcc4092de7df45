/*
 * Keeps built meshes in order of use: a hit in find moves to the back, so put drops the longest
 * unused from the front.
 */
#include "engine/nav/NavMeshCache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const NavMeshData> NavMeshCache::find(uint64_t key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [key](const auto& m) { return m->key() == key; });
    if (it == entries_.end()) return nullptr;
    auto mesh = *it;
    entries_.erase(it);
    entries_.push_back(mesh);
    return mesh;
}

void NavMeshCache::put(std::shared_ptr<const NavMeshData> mesh) {
    if (!mesh || capacity_ == 0) return;
    // Removing the same key first means replacing a mesh does not push out another.
    std::erase_if(entries_, [&](const auto& m) { return m->key() == mesh->key(); });
    if (entries_.size() >= capacity_) entries_.erase(entries_.begin());
    entries_.push_back(std::move(mesh));
}

}  // namespace engine
