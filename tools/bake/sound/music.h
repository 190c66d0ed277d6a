#pragma once

#include "score.h"
#include "wave.h"

namespace Quillo::Bake {

/// Stereo, and as loud as every other piece. `scratch` is the stem of the names of temporary files.
Wave Perform(const Score& score, const std::filesystem::path& soundFont, const std::filesystem::path& scratch);

/// JSON: `beatDuration`, `length` and `notes`, each with its `timing` and the members of its cue.
void WriteChart(const Score& score, const std::filesystem::path& file);

}  // namespace Quillo::Bake
