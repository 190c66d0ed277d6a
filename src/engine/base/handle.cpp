#include "engine/base/handle.h"

#include "engine/base/check.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace Quillo {
namespace {

/// Slot 0 belongs to nobody and never changes: it serves both the empty lifetime and the endless one.
constexpr uint32_t kSlotZero = 1;

struct Slots {
    std::vector<uint32_t> generations{kSlotZero};
    std::vector<uint32_t> free;
};

Slots& GetSlots()
{
    // Never destroyed, because objects with static storage look at it on their way out.
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

constinit const uint32_t* Lifetime::s_generations = &kSlotZero;

Tracked::Tracked()
{
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        slots.free.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(Lifetime::kFirstGeneration);
        Lifetime::s_generations = slots.generations.data();
    }
    const uint32_t slot = slots.free.back();
    slots.free.pop_back();
    m_lifetime = {slot, slots.generations[slot]};
}

void Tracked::Expire()
{
    if (!m_lifetime.IsAlive())
        return;
    Slots& slots = GetSlots();
    ++slots.generations[m_lifetime.m_slot];
    slots.free.push_back(m_lifetime.m_slot);
}

void FailOnEmptyHandle(const char* where)
{
    const std::string_view signature = where;
    const size_t type = signature.find("T = ");
    const std::string_view name = type == std::string_view::npos ? signature : signature.substr(type + 4);
    Fail(fmt::format("followed an empty handle to {}", name.substr(0, name.rfind(']'))));
}

}  // namespace Quillo
