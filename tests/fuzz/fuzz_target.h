#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

/// What every fuzz target shares: its entry point, and a broken promise that the fuzzer counts as a crash.
namespace Quillo::Fuzz {

inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

/// Each target defines this: one input, read as the game would read it.
void Read(std::string_view bytes);

}  // namespace Quillo::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Quillo::Fuzz::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
