#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The signs over the stations, in a canvas behind the interface.
void AddTaskDisplays(Object& parent);

/// The effects that a finished robbery plays, by name.
void AddTaskEffects(Object& root);

}  // namespace Quillo::Content
