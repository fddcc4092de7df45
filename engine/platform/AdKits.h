#pragma once
#include "engine/platform/AdKit.h"

namespace engine {

// The ad kits of the run, one per network id, made on first use. Engine::reset() drops them.
class AdKits {
public:
    static AdKit& network(int id);
    static bool exists(int id);
    // Every kit, in id order (the platform's hook delivers their due results).
    static void forEach(const std::function<void(AdKit&)>& fn);
    static void clear();
};

}  // namespace engine
