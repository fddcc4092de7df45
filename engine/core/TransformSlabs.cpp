#include "engine/core/TransformSlabs.h"

#include <algorithm>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_ASAN 1
#endif
#endif

#ifdef GAME_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

namespace {

using S = TransformSlabs;

#ifdef GAME_ASAN
constexpr bool kChecked = true;
void poison(const void* p, std::size_t n) {
    ASAN_POISON_MEMORY_REGION(p, n);
}
void unpoison(const void* p, std::size_t n) {
    ASAN_UNPOISON_MEMORY_REGION(p, n);
}
// Slabs are kept for the process on purpose; only the current one is pointed at.
void keep(const void* p) {
    __lsan_ignore_object(p);
}
#else
constexpr bool kChecked = false;
void poison(const void*, std::size_t) {}
void unpoison(const void*, std::size_t) {}
void keep(const void*) {}
#endif

// Slabs are taken from the heap sixteen at a time, so consecutive slabs are neighbours too.
constexpr std::size_t kSlabsPerGroup = 16;
// Sanitizer builds hold this many freed blocks back before one is reused.
constexpr std::size_t kQuarantine = 4096;

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised and trivially destroyed: transforms freed during exit still find it.
struct Pool {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;   // next fresh block of the current slab
    char* slabEnd = nullptr;  // end of the current slab's blocks
    char* nextSlab = nullptr;
    char* groupEnd = nullptr;
    std::size_t live = 0;
    void* held[kQuarantine] = {};
    std::size_t heldNext = 0;
} gPool;

void poisonEntry(const void* block) {
    poison(block, S::kBlock);
    poison(S::entry(block, S::kPositions, S::kPosition), S::kPosition);
    poison(S::entry(block, S::kRotations, S::kRotation), S::kRotation);
    poison(S::entry(block, S::kScales, S::kScale), S::kScale);
}

void unpoisonEntry(const void* block) {
    unpoison(block, S::kBlock);
    unpoison(S::entry(block, S::kPositions, S::kPosition), S::kPosition);
    unpoison(S::entry(block, S::kRotations, S::kRotation), S::kRotation);
    unpoison(S::entry(block, S::kScales, S::kScale), S::kScale);
}

FreeBlock* nextOf(FreeBlock* b) {
    unpoison(b, sizeof(FreeBlock));
    FreeBlock* n = b->next;
    poison(b, sizeof(FreeBlock));
    return n;
}

void push(FreeBlock* b, FreeBlock* next) {
    unpoison(b, sizeof(FreeBlock));
    ::new (b) FreeBlock{next};
    poison(b, sizeof(FreeBlock));
}

void newSlab() {
    if (gPool.nextSlab == gPool.groupEnd) {
        const std::size_t bytes = S::kBytes * kSlabsPerGroup;
        gPool.nextSlab = static_cast<char*>(::operator new(bytes, std::align_val_t(S::kBytes)));
        gPool.groupEnd = gPool.nextSlab + bytes;
        keep(gPool.nextSlab);
        poison(gPool.nextSlab, bytes);
    }
    gPool.cursor = gPool.nextSlab;
    gPool.slabEnd = gPool.cursor + S::kCount * S::kBlock;
    gPool.nextSlab += S::kBytes;
}

}  // namespace

void* TransformSlabs::allocate() {
    ++gPool.live;
    void* p;
    if (FreeBlock* b = gPool.free) {
        gPool.free = nextOf(b);
        p = b;
    } else {
        if (gPool.cursor == gPool.slabEnd) newSlab();
        p = gPool.cursor;
        gPool.cursor += kBlock;
    }
    unpoisonEntry(p);
    return p;
}

void TransformSlabs::release(void* block) {
    if (!block) return;
    --gPool.live;
    poisonEntry(block);
    if (kChecked) {
        // Freed blocks wait in a ring; the oldest goes back to the free list.
        std::swap(block, gPool.held[gPool.heldNext]);
        gPool.heldNext = (gPool.heldNext + 1) % kQuarantine;
        if (!block) return;
    }
    push(static_cast<FreeBlock*>(block), gPool.free);
    gPool.free = static_cast<FreeBlock*>(block);
}

void TransformSlabs::sortFree() {
    std::vector<FreeBlock*> blocks;
    for (FreeBlock* b = gPool.free; b; b = nextOf(b)) blocks.push_back(b);
    if (blocks.size() < 2) return;
    std::sort(blocks.begin(), blocks.end(), std::greater<>());
    FreeBlock* head = nullptr;
    for (FreeBlock* b : blocks) {
        push(b, head);  // lowest ends up first
        head = b;
    }
    gPool.free = head;
}

std::size_t TransformSlabs::live() {
    return gPool.live;
}

}  // namespace engine
