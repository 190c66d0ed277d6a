#pragma once

namespace Quillo {

/// Chooses the mixer group that a sound plays through, and the volume setting that governs it.
enum class SoundManagerTracks : int { Sfx, Master, Music, UI };

}  // namespace Quillo
