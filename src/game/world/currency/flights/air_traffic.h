#pragma once

#include "engine/base/event.h"

namespace Quillo {

/// Brings down everything that carries currency, in whichever pool it is.
class AirTraffic {
public:
    /// Each listener lands all that it has under way.
    static inline StaticEvent<> onSettle;

    /// While this holds, whatever is sent lands at once, so one round leaves nothing in the air.
    static bool IsSettling() { return s_isSettling; }

    static void Settle()
    {
        struct Settling {
            bool before = std::exchange(s_isSettling, true);
            ~Settling() { s_isSettling = before; }
        } settling;
        onSettle.Raise();
    }

private:
    static inline bool s_isSettling = false;
};

}  // namespace Quillo
