#include "engine/core/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A slot counts the lives that have ended in it. Slots are reused but never freed, so a handle can
// always read its own.
struct Slots {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> vacant;
};

Slots& TheSlots() {
    static Slots* const slots = new Slots;  // outlives the static objects that hold handles
    return *slots;
}

uint32_t* TakeSlot() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) return &slots.all.emplace_back();
    uint32_t* slot = slots.vacant.back();
    slots.vacant.pop_back();
    return slot;
}

}  // namespace

Tracked::Tracked() : slot(TakeSlot()), life(slot) {}

Tracked::~Tracked() {
    EndLife();
    TheSlots().vacant.push_back(slot);
}

void ThrowEmptyHandle() { throw std::logic_error("use of a missing or destroyed object"); }

}  // namespace engine
