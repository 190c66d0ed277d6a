/*
 * Holds the throw behind Check(), whose message becomes the exception's text.
 */
#include "engine/base/check.h"

#include <string>

namespace Quillo {

void Fail(std::string_view message) { throw CheckFailure(std::string(message)); }

}  // namespace Quillo
