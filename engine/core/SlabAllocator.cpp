/*
 * Serves small blocks from one free list per size class, cutting fresh ones from a 64 KB slab when
 * the list is empty. release() finds the class from the size it is given, so that size must round
 * up to the same class as the one passed to allocate(). Both apply the same test for going to the
 * global heap, so a block returns to where it came from.
 */
#include "engine/core/SlabAllocator.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/core/TransformSlabs.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// 1024 / 16 gives 64 classes; class i holds blocks of (i + 1) * 16 bytes.
constexpr std::size_t kClasses = SlabAllocator::kLargest / SlabAllocator::kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kLine = 64;

// The link is written into the freed block itself, so the list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
};

// Constant-initialised and trivially destroyed: objects freed during exit still find it.
SizeClass gClasses[kClasses];
std::size_t gLive = 0;

// Rounds up to whole granules: sizes 1 to 16 give class 0, 17 gives class 1. Size 0 would wrap
// around, so callers filter it out first.
std::size_t classOf(std::size_t size) {
    return (size + SlabAllocator::kGranule - 1) / SlabAllocator::kGranule - 1;
}

}  // namespace

void* SlabAllocator::allocate(std::size_t size) {
    ++gLive;
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = classOf(size);
    SizeClass& c = gClasses[index];
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    const std::size_t block = (index + 1) * kGranule;
    // A tail too short for one more block is left unused when the next slab starts.
    if (c.cursor == nullptr || c.cursor + block > c.end) {
        // Line-aligned, so a block's leading fields never straddle two cache lines.
        c.cursor = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kLine)));
        c.end = c.cursor + kSlabBytes;
    }
    void* p = c.cursor;
    c.cursor += block;
    return p;
}

void SlabAllocator::release(void* p, std::size_t size) {
    if (!p) return;
    --gLive;
    if (!kPooled || size == 0 || size > kLargest) return ::operator delete(p);
    SizeClass& c = gClasses[classOf(size)];
    c.free = ::new (p) FreeBlock{c.free};
}

void SlabAllocator::sortFree() {
    TransformSlabs::sortFree();
    if (!kPooled) return;
    std::vector<FreeBlock*> blocks;
    for (SizeClass& c : gClasses) {
        blocks.clear();
        for (FreeBlock* b = c.free; b; b = b->next) blocks.push_back(b);
        if (blocks.size() < 2) continue;
        // Descending, because pushing each block on the front reverses the order: 48, 32, 16
        // becomes the list 16, 32, 48.
        std::sort(blocks.begin(), blocks.end(), std::greater<>());
        FreeBlock* head = nullptr;
        for (FreeBlock* b : blocks) head = ::new (b) FreeBlock{head};  // lowest ends up first
        c.free = head;
    }
}

std::size_t SlabAllocator::live() {
    return gLive;
}

}  // namespace engine
