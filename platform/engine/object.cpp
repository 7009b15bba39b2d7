/*
 * Backs weak references with a process-wide table. Each object holds one slot for its lifetime,
 * and its handle pairs the slot's index with the slot's generation.
 */
#include "platform/engine/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default handle is null.
std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
}

std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

}  // namespace

Object::Object() {
    auto& table = slots();
    uint32_t index;
    // Reusing freed slots keeps the table no larger than the peak number of live objects needs.
    if (!freeSlots().empty()) {
        index = freeSlots().back();
        freeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(table.size());
        table.emplace_back();
    }
    table[index].object = this;
    id_ = {index, table[index].generation};
}

Object::~Object() {
    Slot& slot = slots()[id_.index];
    slot.object = nullptr;
    // Makes old handles stale: after {5, 1} dies, the slot's next object gets {5, 2} and looking
    // up {5, 1} gives null.
    ++slot.generation;
    freeSlots().push_back(id_.index);
}

Object* Object::lookup(ObjectId id) {
    if (id.index == 0) return nullptr;
    const auto& table = slots();
    if (id.index >= table.size()) return nullptr;
    const Slot& slot = table[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
