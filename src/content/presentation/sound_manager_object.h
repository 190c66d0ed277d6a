#pragma once

namespace Quillo {

class Object;
class SoundManager;

namespace Content {

/// The sound manager with the game's library, for the first scene. It moves to a root of its own and stays.
SoundManager& AddSoundManager(Object& scene);

}  // namespace Content
}  // namespace Quillo
