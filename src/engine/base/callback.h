#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <utility>

namespace Quillo {

/// A function that is only called while its owner lives. Calling an empty or orphaned one does nothing.
/// The function may be a method of the owner or a lambda, and may take all the arguments or none.
///
///     Callback<Currency> landed{this, &Trader::OnLanded};
///     fade.Cover({this, [this] { Teleport(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Function>
    Callback(Owner* owner, Function function) : m_lifetime(owner->GetLifetime())
    {
        if constexpr (!std::is_member_function_pointer_v<Function>)
            Store(std::move(function));
        else if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
            m_function = [owner, function](Args... args) { (owner->*function)(args...); };
        else
            m_function = [owner, function](Args...) { (owner->*function)(); };
    }

    /// For a function that captures only values and handles, and so cannot dangle.
    template <class Function>
    static Callback Unowned(Function function)
    {
        Callback callback;
        callback.m_lifetime = Lifetime::Forever();
        callback.Store(std::move(function));
        return callback;
    }

    explicit operator bool() const { return m_lifetime.IsAlive() && m_function; }
    bool IsOwnedBy(const Tracked* owner) const { return m_lifetime == owner->GetLifetime(); }

    void operator()(Args... args) const
    {
        if (*this)
            m_function(args...);
    }

    /// Empties this callback and then calls it, so that the call may install the next one.
    void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

private:
    template <class Function>
    void Store(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, Args&...>)
            m_function = std::move(function);
        else
            m_function = [function = std::move(function)](Args...) mutable { function(); };
    }

    Lifetime m_lifetime;
    std::function<void(Args...)> m_function;
};

}  // namespace Quillo
