#pragma once

#include <stdexcept>
#include <string_view>

namespace Quillo {

/// A broken contract: an empty handle followed, an index out of range. The frame loop logs it, abandons the one
/// callback that threw it and carries on.
class CheckFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Something the program cannot run without: an asset, a graphics context. It ends the program with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view message);

inline void Check(bool condition, std::string_view message)
{
    if (!condition) [[unlikely]]
        Fail(message);
}

}  // namespace Quillo
