#pragma once
#include <cstddef>

namespace engine {

// Fixed-size blocks for game objects and components, carved from large slabs in the order they
// are asked for, so objects made one after another lie one after another in memory and the
// frame's walk over them runs forward. Freed blocks of a size are reused last-freed-first; slabs
// are never given back; sortFree() re-orders the freed blocks by address. Main thread only, as
// object creation is. Sizes past kLargest, and every block in sanitizer builds (so a use after free
// stays visible there), use the global heap.
class SlabAllocator {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 1024;

    static void* allocate(std::size_t size);
    static void release(void* p, std::size_t size);
    // Puts each size's freed blocks (and the transforms' too) back in address order, so the
    // objects made next (a scene loaded after the last one went) lie in the order they are made,
    // as on fresh slabs.
    static void sortFree();
    // Blocks handed out and not yet released, for tests and leak checks.
    static std::size_t live();
};

}  // namespace engine
