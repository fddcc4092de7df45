/*
 * Manages the slot table behind Ref handles. acquire reuses the most recently freed slot or grows
 * the table; release empties the slot and changes its generation before offering it again, so
 * handles to the old object stop matching.
 */
#include "engine/core/Ref.h"

namespace engine {
namespace {
std::vector<uint32_t>& freeList() {
    static std::vector<uint32_t> f;
    return f;
}
size_t& live() {
    static size_t n = 0;
    return n;
}
}  // namespace

std::vector<ObjectSlots::Slot>& ObjectSlots::slots() {
    // Slot 0 stays empty so a zero handle is always null.
    static std::vector<Slot> s(1);
    return s;
}

uint32_t ObjectSlots::acquire(Object* object) {
    auto& s = slots();
    ++live();
    auto& f = freeList();
    if (!f.empty()) {
        uint32_t index = f.back();
        f.pop_back();
        // The generation stays as release left it; resetting it would let old handles match the
        // new object.
        s[index].object = object;
        return index;
    }
    s.push_back({object, 1});
    return uint32_t(s.size() - 1);
}

void ObjectSlots::release(uint32_t index) {
    auto& slot = slots()[index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 is the empty handle's generation
    --live();
    freeList().push_back(index);
}

size_t ObjectSlots::liveCount() {
    return live();
}

}  // namespace engine
