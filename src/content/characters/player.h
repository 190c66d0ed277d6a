#pragma once

namespace Quillo {
class Object;
class PlayerCharacter;
}  // namespace Quillo

namespace Quillo::Content {

/// The player, and beside him the point that the cameras follow, with the listener on it.
PlayerCharacter& AddPlayer(Object& parent);

}  // namespace Quillo::Content
