#pragma once

#include <string>
#include <typeindex>

namespace Quillo {

/// A class's name without its namespaces, for messages.
std::string TypeName(std::type_index type);

}  // namespace Quillo
