#pragma once

#include "engine/animation/skeleton.h"

namespace Quillo {

/// Something that happens at a moment of a clip: a foot lands, a blow connects.
struct ClipEvent {
    float phase = 0;  ///< 0..1 through the clip.
    std::string name;
    std::string argument;
};

/// A movement, sampled into evenly spaced frames. docs/animation.md describes the files that clips are written in.
struct Clip {
    /// Reads every clip of a file. A bone that the skeleton lacks is an error.
    static std::vector<Clip> Parse(AnimationScript script, const Skeleton& skeleton);

    /// How far a bone is from its rest at `phase`, in 0..1.
    BonePose Sample(int bone, float phase) const;

    std::string name;
    float length = 1;  ///< Seconds.
    bool loops = false;
    std::vector<ClipEvent> events;  ///< In order of time.
    /// For each bone its frames, the first at phase 0 and the last at 1; only one if it keeps still.
    std::vector<std::vector<BonePose>> tracks;
};

}  // namespace Quillo
