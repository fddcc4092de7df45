#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

namespace detail {
constexpr std::size_t lineUp(std::size_t n) {
    return (n + 63) / 64 * 64;
}
}  // namespace detail

// Memory of transforms. A slab is 64 KB, aligned to its size; it holds kCount transform blocks
// and, after them, their positions (each with its change stamp), rotations and scales, each an
// array in block order. So a transform finds its pose from its own address without reading its
// block, and a loop moving objects made one after another writes one dense run of positions. Freed
// blocks are reused last-freed-first (sortFree() puts them back in address order); slabs are kept
// for the process. Sanitizer builds keep the slabs but poison freed blocks and their poses and hold
// them back a while before reuse, so a use after free is still caught. Main thread only.
struct TransformSlabs {
    static constexpr std::size_t kBytes = std::size_t(64) * 1024;
    // A power of two, so the block's index is a shift of its address (a transform is 72 bytes).
    static constexpr std::size_t kBlock = 128;
    // A position entry is the position and the change stamp: a move writes one line.
    static constexpr std::size_t kPosition = 16, kRotation = 16, kScale = 12;
    static constexpr std::size_t kCount =
        (kBytes - 3 * 64) / (kBlock + kPosition + kRotation + kScale);
    static constexpr std::size_t kPositions = detail::lineUp(kCount * kBlock);
    static constexpr std::size_t kRotations = detail::lineUp(kPositions + kCount * kPosition);
    static constexpr std::size_t kScales = detail::lineUp(kRotations + kCount * kRotation);
    static_assert(kScales + kCount * kScale <= kBytes);

    static void* allocate();
    static void release(void* block);
    static void sortFree();
    // Blocks handed out and not yet released, for tests and leak checks.
    static std::size_t live();

    // The pose arrays' entry of the block at `block`.
    static char* entry(const void* block, std::size_t array, std::size_t size) {
        const auto a = reinterpret_cast<std::uintptr_t>(block);
        return reinterpret_cast<char*>((a & ~(kBytes - 1)) + array +
                                       (a & (kBytes - 1)) / kBlock * size);
    }
};

}  // namespace engine
