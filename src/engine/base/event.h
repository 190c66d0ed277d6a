#pragma once

#include "engine/base/callback.h"
#include "engine/base/class_wide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

namespace Quillo {

/// Counts the listeners of all events, to show that nothing piles up.
class EventCensus {
public:
    /// Those whose owner is still alive.
    static size_t LiveListeners();

protected:
    EventCensus();
    ~EventCensus();

private:
    virtual size_t Count() const = 0;

    size_t m_index;
};

/// A list of listeners, called synchronously in the order in which they were added.
///
/// A raise works on a snapshot: what is added or removed during it counts from the next one, and a listener whose
/// owner has been destroyed is skipped. It may be re-entered, and survives the destruction of the event itself.
/// A subscription ends with its owner, so a destructor has nothing to remove.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `function` is a method of `owner` or a lambda, as for Callback. Added twice, it is called twice.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Append({{owner, function}, IdOf(function)});
    }

    void Add(Callback<Args...> callback) { Append({std::move(callback), {}}); }

    template <class Owner, class Method>
    void AddIfAbsent(Owner* owner, Method method)
    {
        if (!Contains(owner, method))
            Add(owner, method);
    }

    template <class Method>
    bool Contains(const Tracked* owner, Method method) const
    {
        return FindLast(owner, IdOf(method)) >= 0;
    }

    /// Removes the newest subscription of that method, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method)
    {
        if (const ptrdiff_t index = FindLast(owner, IdOf(method)); index >= 0) {
            std::vector<Listener>& listeners = Edit();
            listeners.erase(listeners.begin() + index);
        }
    }

    /// Removes every subscription of that owner, lambdas included.
    void RemoveAll(const Tracked* owner)
    {
        if (m_list)
            std::erase_if(Edit(), [owner](const Listener& each) { return each.callback.IsOwnedBy(owner); });
    }

    void Clear() { m_list.reset(); }

    void Raise(Args... args) const
    {
        if (const std::shared_ptr<const List> snapshot = m_list) {
            for (const Listener& each : snapshot->listeners)
                each.callback(args...);
        }
    }

    /// Empties the event and then calls those who were listening.
    void RaiseOnce(Args... args) { Event(std::move(*this)).Raise(args...); }

    size_t Count() const { return m_list ? m_list->Count() : 0; }

private:
    using MethodId = std::array<uintptr_t, 2>;

    struct Listener {
        Callback<Args...> callback;
        MethodId method;
    };

    struct List final : EventCensus {
        size_t Count() const override
        {
            return std::ranges::count_if(listeners, [](const Listener& each) { return bool(each.callback); });
        }

        std::vector<Listener> listeners;
    };

    template <class Function>
    static MethodId IdOf(const Function& function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return std::bit_cast<MethodId>(function);
        else
            return {};
    }

    ptrdiff_t FindLast(const Tracked* owner, MethodId method) const
    {
        ptrdiff_t index = m_list ? std::ssize(m_list->listeners) : 0;
        while (--index >= 0) {
            const Listener& each = m_list->listeners[index];
            if (each.method == method && each.callback.IsOwnedBy(owner))
                break;
        }
        return index;
    }

    /// The listeners, copied first if a raise is walking them.
    std::vector<Listener>& Edit()
    {
        if (m_list.use_count() != 1) {
            auto copy = std::make_shared<List>();
            if (m_list)
                copy->listeners = m_list->listeners;
            m_list = std::move(copy);
        }
        return m_list->listeners;
    }

    void Append(Listener listener)
    {
        std::vector<Listener>& listeners = Edit();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const Listener& each) { return !each.callback; });
        listeners.push_back(std::move(listener));
    }

    std::shared_ptr<List> m_list;
};

/// An event of a class: `static inline StaticEvent<Tile&> onTileAppeared;`.
template <class... Args>
class StaticEvent final : public Event<Args...>, Resettable {
    void Reset() override { this->Clear(); }
};

}  // namespace Quillo
