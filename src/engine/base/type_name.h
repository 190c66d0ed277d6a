#pragma once

#include <string>
#include <typeinfo>

namespace Quillo {

/// A class's name without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Quillo
