/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts off the scopes before it.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillo {

std::string TypeName(std::type_index type)
{
    // The demangler allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments: A::List<B::C>
    // becomes List<B::C>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Quillo
