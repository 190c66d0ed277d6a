#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The canvas of the widgets that hang over the city, with a pool of each kind.
void AddWorldDisplays(Object& parent);

}  // namespace Quillo::Content
