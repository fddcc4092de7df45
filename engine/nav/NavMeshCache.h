#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

// The last few meshes built, by the hash of what they were built from: reloading an
// environment reuses its mesh instead of building it again.
class NavMeshCache {
public:
    explicit NavMeshCache(size_t capacity = 4) : capacity_(capacity) {}
    std::shared_ptr<const NavMeshData> find(uint64_t key);
    void put(std::shared_ptr<const NavMeshData> mesh);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    size_t capacity_;
    std::vector<std::shared_ptr<const NavMeshData>> entries_;  // most recent last
};

}  // namespace engine
