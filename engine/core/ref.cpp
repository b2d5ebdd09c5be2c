/*
 * Keeps the generation counters that tell a Ref its object is gone. An Object borrows a slot for
 * its lifetime, and its destructor raises the counter before handing the slot back, so old Life
 * values fail to match even after reuse.
 */
#include "engine/core/ref.hpp"

#include <deque>

#include "engine/content/types.hpp"
#include "engine/core/actions.hpp"
#include "engine/core/list.hpp"

namespace engine {
namespace {

struct Slots {
    // A deque, since growing at the end leaves the addresses held by objects valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> free;
};

// Never freed: static references are tested until the very end.
Slots& AllSlots() {
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    auto& [generations, free] = AllSlots();
    if (free.empty()) free.push_back(&generations.emplace_back());
    slot_ = free.back();
    free.pop_back();
}

Object::~Object() {
    ++*slot_;
    AllSlots().free.push_back(slot_);
}

std::string Object::Describe() const { return content::TypeName(typeid(*this)); }

void detail::FailReference(const std::type_info& type, bool wasSet) {
    throw Fault(fmt::format("used {} {}", wasSet ? "a destroyed" : "an empty", content::TypeName(type)));
}

void detail::FailIndex(int index, int count) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, count));
}

void detail::CallWires(std::vector<Wire> wires, const void* value) {
    // Tested per wire, since an earlier call may destroy a later target.
    for (const Wire& wire : wires)
        if (wire.target) Guard(wire.target.Pointer(), [&] { wire.call(*wire.target, value); });
}

}  // namespace engine
