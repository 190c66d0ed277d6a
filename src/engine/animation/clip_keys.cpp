/*
 * Holds a clip as one curve of keys for each channel and bone, and bakes the curves into evenly
 * spaced frames. For each frame PoseAt() evaluates the curves and applies them to a copy of the
 * rest pose, then takes the rest positions away again. The map sorts by channel before bone, so
 * turns, moves and scales of the whole body are in place before a limb reaches.
 */
#include "engine/animation/clip_keys.h"

#include "engine/motion/ease.h"

namespace Quillo {

namespace {

constexpr float kFramesPerSecond = 60;

std::string TwinName(const std::string& name)
{
    // A name without a side comes back unchanged, which makes a bone of the middle its own twin.
    return name.starts_with("Left")    ? "Right" + name.substr(4)
           : name.starts_with("Right") ? "Left" + name.substr(5)
                                       : name;
}

/// The slope at a key between two stretches. It is level where the value turns back, so a curve never overshoots.
Vec3 SlopeBetween(Vec3 before, Vec3 after)
{
    // The harmonic mean leans to the gentler side: slopes 1 and 3 give 1.5. Slopes 2 and -1 leave
    // 0, and the test also keeps the division from meeting a sum of 0.
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis)
        if (before[axis] * after[axis] > 0)
            slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    return slope;
}

bool KeepsStill(const std::vector<BonePose>& track)
{
    return std::ranges::all_of(track, [&first = track.front()](const BonePose& frame) {
        return frame.position == first.position && frame.rotation == first.rotation && frame.scale == first.scale;
    });
}

}  // namespace

void ClipKeys::Set(int bone, Channel channel, float phase, Key key) { m_curves[{channel, bone}][phase] = key; }

void ClipKeys::SetMirrored(int bone, Channel channel, float phase, Key key)
{
    // The mirror plane is x = 0. A turn of (10, 20, 30) becomes (10, -20, -30), a move or point
    // (1, 2, 3) becomes (-1, 2, 3), and factors stay.
    key.value *= channel == Channel::Turn ? Vec3(1, -1, -1) : channel == Channel::Scale ? kOne : Vec3(-1, 1, 1);
    const int twin = m_skeleton->Find(TwinName(m_skeleton->bones[bone].name));
    Set(twin < 0 ? bone : twin, channel, phase, key);
}

void ClipKeys::SetPose(const ClipKeys& other, float phase, Arrival arrival)
{
    // Only the first key of each curve is taken, whatever its phase. Curves that `other` lacks
    // gain no key here.
    for (const auto& [target, curve] : other.m_curves)
        m_curves[target][phase] = {curve.begin()->second.value, arrival};
}

void ClipKeys::AddMirrored(ClipKeys other, float delay)
{
    // Without a delay the phase must not be wrapped, or a key at 1 would land on the one at 0.
    for (const auto& [target, curve] : other.m_curves)
        for (const auto& [phase, key] : curve)
            SetMirrored(target.second, target.first, delay > 0 ? Repeat(phase + delay, 1) : phase, key);
}

void ClipKeys::Bake(Clip& clip) const
{
    // Half a second gives 30 steps and 31 frames. At least one step keeps the division below from
    // dividing by 0.
    const int steps = std::max(int(clip.length * kFramesPerSecond), 1);
    clip.tracks.assign(m_skeleton->bones.size(), {});
    for (int frame = 0; frame <= steps; ++frame) {
        const std::vector<BonePose> pose = PoseAt(float(frame) / float(steps), clip.loops);
        for (size_t bone = 0; bone < pose.size(); ++bone)
            clip.tracks[bone].push_back(pose[bone]);
    }
    for (std::vector<BonePose>& track : clip.tracks)
        if (KeepsStill(track))
            track = {track.front()};
}

std::vector<BonePose> ClipKeys::PoseAt(float phase, bool loops) const
{
    const std::vector<BonePose> rest = m_skeleton->RestPose();
    std::vector<BonePose> pose = rest;
    for (const auto& [target, curve] : m_curves) {
        const int bone = target.second;
        const Vec3 value = Evaluate(curve, phase, loops);
        switch (target.first) {
        case Channel::Turn: pose[bone].rotation = FromEuler(value); break;
        case Channel::Move: pose[bone].position += value; break;
        case Channel::Scale: pose[bone].scale = value; break;
        case Channel::Reach: m_skeleton->Reach(pose, bone, value); break;
        case Channel::Plant:
            // The limb bends first; then the bone's own turn is applied as one in the model's
            // space.
            m_skeleton->Reach(pose, bone, value);
            m_skeleton->Orient(pose, bone, pose[bone].rotation);
            break;
        }
    }
    // Tracks hold positions as offsets: a rest at height 1 moved to 1.2 is stored as 0.2.
    for (size_t bone = 0; bone < pose.size(); ++bone)
        pose[bone].position -= rest[bone].position;
    return pose;
}

Vec3 ClipKeys::Evaluate(const Curve& curve, float phase, bool loops)
{
    // Copies of the keys before and after stand for the neighbouring laps; a clip that plays once holds its ends. A
    // loop that is keyed at both ends, such as a full turn, needs no help to come round.
    std::vector<std::pair<float, Key>> keys;
    // Keys at 0.2 and 0.7 span 0.5, so copies at -0.3 and 1.2 carry the curve across the seam.
    // Keys at 0 and 1 take the other branch.
    if (loops && curve.rbegin()->first - curve.begin()->first < 1) {
        for (const float lap : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f})
            for (const auto& [at, key] : curve)
                keys.emplace_back(at + lap, key);
    } else {
        // Two held keys on each side, because the slopes below look one key beyond the pair around
        // the phase.
        keys = {{-2, curve.begin()->second}, {-1, curve.begin()->second}};
        keys.insert(keys.end(), curve.begin(), curve.end());
        keys.insert(keys.end(), {{2, curve.rbegin()->second}, {3, curve.rbegin()->second}});
    }

    // The first key strictly later than the phase, so a key exactly at the phase becomes `from`
    // and the span is above 0.
    const auto to = std::ranges::upper_bound(keys, phase, {}, &std::pair<float, Key>::first);
    const auto from = to - 1;
    const Vec3 start = from->second.value;
    const Vec3 change = to->second.value - start;
    const float span = to->first - from->first;
    const float t = (phase - from->first) / span;
    // The key ahead decides how the whole stretch towards it runs.
    switch (to->second.arrival) {
    case Arrival::Linear: return start + change * t;
    case Arrival::In: return start + change * Eased(Ease::InQuad, t);
    case Arrival::Out: return start + change * Eased(Ease::OutCubic, t);
    case Arrival::Back: return start + change * Eased(Ease::OutBack, t);
    case Arrival::Step: return start;
    case Arrival::Smooth: break;
    }
    const auto slopeAfter = [](auto key) {
        return (key[1].second.value - key->second.value) / (key[1].first - key->first);
    };
    // Slopes are per unit of phase; times the span they fit t, which runs from 0 to 1.
    const Vec3 leaving = SlopeBetween(slopeAfter(from - 1), slopeAfter(from)) * span;
    const Vec3 arriving = SlopeBetween(slopeAfter(from), slopeAfter(to)) * span;
    // A cubic through both keys: the last product is 0 at t = 0 and t = 1, so the slopes bend only
    // what lies between.
    return start + change * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace Quillo
