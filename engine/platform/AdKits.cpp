/*
 * Owns the kits in one static map, so a reference from network() stays valid while other ids are
 * added and ends with clear().
 */
#include "engine/platform/AdKits.h"

#include <map>
#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

namespace {

std::map<int, std::unique_ptr<AdKit>>& kits() {
    static std::map<int, std::unique_ptr<AdKit>> k;
    return k;
}

}  // namespace

AdKit& AdKits::network(int id) {
    Platform::install();
    auto& slot = kits()[id];
    if (!slot) slot = std::make_unique<AdKit>(id);
    return *slot;
}

bool AdKits::exists(int id) {
    // Counts instead of indexing, which would insert a null entry.
    return kits().count(id) != 0;
}

void AdKits::forEach(const std::function<void(AdKit&)>& fn) {
    for (auto& [id, kit] : kits()) fn(*kit);
}

void AdKits::clear() {
    kits().clear();
}

}  // namespace engine
