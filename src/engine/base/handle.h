#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Quillo {

/// Tells whether one particular Tracked still exists. Slots are reused, generations are not.
class Lifetime {
public:
    /// A lifetime that is already over.
    constexpr Lifetime() = default;
    /// A lifetime that never ends.
    static constexpr Lifetime Forever() { return {0, kFirstGeneration}; }

    bool IsAlive() const { return s_generations[m_slot] == m_generation; }
    constexpr bool operator==(const Lifetime&) const = default;
    /// The same for no two objects, living or dead: a key for maps.
    constexpr uint64_t Key() const { return uint64_t(m_slot) << 32 | m_generation; }

private:
    friend class Tracked;
    static constexpr uint32_t kFirstGeneration = 1;

    constexpr Lifetime(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}

    static const uint32_t* s_generations;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

/// The base of whatever a Handle can point at and whatever can own a subscription, a callback or a tween.
class Tracked {
public:
    Lifetime GetLifetime() const { return m_lifetime; }

protected:
    Tracked();
    /// A copy is another object, with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// Empties every handle to this object ahead of its destructor.
    void Expire();

private:
    Lifetime m_lifetime;
};

[[noreturn]] void FailOnEmptyHandle(const char* where);

/// A pointer that reads as null once its target is destroyed. Following an empty one is a checked failure.
/// T may be incomplete where the handle is only declared, and may be an interface of a Tracked class.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : m_target(target), m_lifetime(target ? target->GetLifetime() : Lifetime())
    {
    }

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target)
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : m_target(other.Get()), m_lifetime(other.GetLifetime())
    {
    }

    /// Points at something that lives exactly as long as `owner`.
    Handle(T* part, const Tracked& owner) : m_target(part), m_lifetime(part ? owner.GetLifetime() : Lifetime()) {}

    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!m_lifetime.IsAlive()) [[unlikely]]
            FailOnEmptyHandle(__PRETTY_FUNCTION__);
        return m_target;
    }

    Lifetime GetLifetime() const { return m_lifetime; }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

/// Drops the empty handles of a list.
template <class List>
void EraseDead(List& handles)
{
    erase_if(handles, [](const auto& handle) { return !handle; });
}

}  // namespace Quillo
