/*
 * Reads a script of clips into sampled tracks, and samples those tracks at any phase. The reader
 * keeps a current clip, moment and arrival, which the instructions that follow apply to. Each
 * heading adds a clip and its keys at the same index of two lists. Baking waits until all lines
 * are read, because mirroring, copying a pose and alternating work on keys, not on frames.
 */
#include "engine/animation/clip.h"

#include "engine/animation/clip_keys.h"
#include "engine/animation/script.h"

#include <fmt/format.h>

namespace Quillo {

namespace {

using Arrival = ClipKeys::Arrival;
using Channel = ClipKeys::Channel;

// The index of a name is cast to Arrival, so the order must match that enum.
constexpr std::string_view kArrivalNames[] = {"smooth", "linear", "in", "out", "back", "step"};
// In the order of Channel, by the same cast. The empty suffix is a plain turn.
constexpr std::string_view kChannelSuffixes[] = {"", ".move", ".scale", ".reach", ".plant"};

class ClipReader {
public:
    ClipReader(AnimationScript script, const Skeleton& skeleton) : m_script(std::move(script)), m_skeleton(skeleton) {}

    std::vector<Clip> ReadAll()
    {
        ReadLines();
        for (size_t i = 0; i < m_clips.size(); ++i) {
            m_keys[i].Bake(m_clips[i]);
            // Events may be written in any order, and Alternate() appends some that wrap round to
            // an earlier phase.
            std::ranges::sort(m_clips[i].events, {}, &ClipEvent::phase);
        }
        return std::move(m_clips);
    }

private:
    void ReadLines()
    {
        while (m_script.NextLine()) {
            if (m_script.Accept("include"))
                Include(AnimationScript::Load(m_script.Word("a file"), "clips"));
            else if (m_script.Accept("clip"))
                ReadHeading();
            while (m_script.HasWord())
                ReadInstruction();
        }
    }

    void Include(AnimationScript other)
    {
        // The outer script waits in the local variable while the included one is read, so includes
        // can nest. Their clips join the same lists, and later lines can name them.
        std::swap(m_script, other);
        ReadLines();
        std::swap(m_script, other);
    }

    void ReadHeading()
    {
        Clip clip{.name = m_script.Word("the clip's name")};
        ClipKeys keys(m_skeleton);
        if (m_script.Accept("mirrors")) {
            const int original = ReadEarlierClip();
            // Length, looping and events are copied as they are; only the keys are mirrored.
            clip = {clip.name, m_clips[original].length, m_clips[original].loops, m_clips[original].events};
            keys.AddMirrored(m_keys[original], 0);
        } else {
            clip.length = m_script.Number("its length in seconds");
            if (clip.length <= 0)
                m_script.Reject("a length above 0");
            clip.loops = m_script.Accept("loop");
        }
        m_clips.push_back(clip);
        m_keys.push_back(keys);
        // Keys written before the first "at" stand at the clip's start.
        m_phase = 0;
        m_arrival = Arrival::Smooth;
    }

    void ReadInstruction()
    {
        if (m_clips.empty())
            m_script.Reject("\"clip\"");
        if (m_script.Accept("at"))
            ReadMoment();
        else if (m_script.Accept("like"))
            m_keys.back().SetPose(m_keys[ReadEarlierClip()], m_phase, m_arrival);
        else if (m_script.Accept("event"))
            m_clips.back().events.push_back(
                {m_phase, m_script.Word("the event's name"), m_script.HasWord() ? m_script.Word("an argument") : ""});
        else if (m_script.Accept("alternate"))
            Alternate();
        else
            ReadKey();
    }

    void ReadMoment()
    {
        m_phase = m_script.Number("a moment from 0 to 1");
        if (m_phase < 0 || m_phase > 1)
            m_script.Reject("a moment from 0 to 1");
        // An arrival holds for one moment only: the next "at" without a name is smooth again.
        m_arrival = Arrival::Smooth;
        for (size_t i = 0; i < std::size(kArrivalNames); ++i)
            if (m_script.Accept(kArrivalNames[i]))
                m_arrival = Arrival(i);
    }

    void ReadKey()
    {
        const std::string word = m_script.Word("a bone");
        // With "*Hand.reach" the name is "*Hand", the bone looked up is "RightHand", and the
        // suffix ".reach" has index 3, which is Channel::Reach. The star also keys the left twin,
        // with the mirrored value.
        const std::string name = word.substr(0, word.find('.'));
        const bool bothSides = name.starts_with('*');
        const int bone = m_skeleton.Find(bothSides ? "Right" + name.substr(1) : name);
        const auto suffix = std::ranges::find(kChannelSuffixes, word.substr(name.size()));
        if (bone < 0 || suffix == std::end(kChannelSuffixes))
            m_script.Reject(fmt::format("a bone and what it does, not \"{}\"", word));

        const auto channel = Channel(suffix - kChannelSuffixes);
        if ((channel == Channel::Reach || channel == Channel::Plant) && !m_skeleton.EndsLimb(bone))
            m_script.Reject(fmt::format("the end of a limb, not \"{}\"", name));
        const ClipKeys::Key key{m_script.Vector(), m_arrival};
        m_keys.back().Set(bone, channel, m_phase, key);
        if (bothSides)
            m_keys.back().SetMirrored(bone, channel, m_phase, key);
    }

    void Alternate()
    {
        // Only what is written so far is repeated on the other side, half a clip later: a key at
        // 0.7 comes back at 0.2.
        m_keys.back().AddMirrored(m_keys.back(), 0.5f);
        std::vector<ClipEvent>& events = m_clips.back().events;
        // Loops over a copy, since push_back() may move the events it would be walking through.
        for (ClipEvent event : std::vector(events)) {
            event.phase = Repeat(event.phase + 0.5f, 1);
            events.push_back(event);
        }
    }

    int ReadEarlierClip()
    {
        // The clip being written is already in the list for "like", so it can return to its own
        // opening pose; for "mirrors" it is not added yet.
        const int clip = IndexOfName(m_clips, m_script.Word("a clip"));
        if (clip < 0)
            m_script.Reject("an earlier clip");
        return clip;
    }

    AnimationScript m_script;
    const Skeleton& m_skeleton;
    std::vector<Clip> m_clips;
    std::vector<ClipKeys> m_keys;  ///< One for each clip.
    float m_phase = 0;
    Arrival m_arrival = Arrival::Smooth;
};

}  // namespace

std::vector<Clip> Clip::Parse(AnimationScript script, const Skeleton& skeleton)
{
    return ClipReader(std::move(script), skeleton).ReadAll();
}

BonePose Clip::Sample(int bone, float phase) const
{
    const std::vector<BonePose>& track = tracks[bone];
    // A bone that keeps still has one frame, and the subtraction of 2 below would wrap round.
    if (track.size() == 1)
        return track[0];
    const float at = Clamp01(phase) * float(track.size() - 1);
    // Phase 1 has no frame after it. With 61 frames it gives at = 60, and the minimum picks frame
    // 59 with a mix of 1, which is the last frame.
    const size_t frame = std::min(size_t(at), track.size() - 2);
    return Mix(track[frame], track[frame + 1], at - float(frame));
}

}  // namespace Quillo
