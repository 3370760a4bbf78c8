#include "platform/handle.h"

#include <vector>

namespace lanternfall {
namespace {

struct Slots {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> Free;
};

/// Never destroyed: handles in other statics may be read while the program ends.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(0);
        generations_ = slots.Generations.data();
    }
    slot_ = slots.Free.back();
    slots.Free.pop_back();
}

Tracked::~Tracked() {
    ++generations_[slot_];
    AllSlots().Free.push_back(slot_);
}

}  // namespace lanternfall
