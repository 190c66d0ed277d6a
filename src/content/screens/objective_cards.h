#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The objective chain's two cards, under the top bar: the active objective with its gauge, and a reached one's
/// reward with its claim button. Both hidden until the chain shows one.
void AddObjectiveCards(Object& container);

}  // namespace Quillo::Content
