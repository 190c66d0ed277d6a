#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The running quest step's card, under the objective cards: hidden until a quest starts.
void AddQuestCard(Object& container);

}  // namespace Quillo::Content
