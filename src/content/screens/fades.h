#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The launch cover, and the iris in the shape of a hat.
void AddFades(Object& parent);

}  // namespace Quillo::Content
