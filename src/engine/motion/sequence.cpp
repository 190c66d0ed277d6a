/*
 * Plays tweens and callbacks on one timeline that is itself a tween state. Adding a tween takes it
 * out of the tween system, and from then on the sequence drives it by calling Seek with the
 * tween's own time. Entries run in order of start when time goes forward and in reverse when it
 * goes back.
 */
#include "engine/base/math.h"
#include "engine/motion/tween_state.h"
#include "engine/motion/tweens.h"
#include "engine/scene/time.h"

#include <ranges>

namespace Quillo {
namespace {

class SequenceState final : public TweenState {
public:
    void Add(float at, std::unique_ptr<TweenState> tween)
    {
        if (!tween)
            return;
        // Reaching its end doesn't mark a nested tween as ended, so it can be sought again when
        // the sequence loops or runs back.
        tween->isNested = true;
        // An endless child would make the sequence infinitely long; kForever is -1, so it becomes
        // one pass.
        tween->passes = std::max(tween->passes, 1);
        // Seek knows nothing of the delay, so it moves the start: at 2, with a delay of 0.5 and
        // two passes of 1 second, the entry spans 2.5 to 4.5.
        const float start = at + tween->delay;
        const float end = start + float(tween->Length());
        Place({start, end, std::move(tween)});
    }

    void Add(float at, Callback<> callback) { Place({at, at, nullptr, std::move(callback)}); }

    float lastAppendAt = 0;

private:
    static constexpr double kNotReached = -1;

    struct Entry {
        float start;
        float end;
        std::unique_ptr<TweenState> tween;
        Callback<> callback;
        double shown = kNotReached;  ///< The entry's own time that was applied last.
    };

    void Place(Entry entry)
    {
        duration = std::max(duration, entry.end);
        // An entry goes behind those with the same start, so they run in the order they were
        // added.
        m_entries.insert(std::ranges::upper_bound(m_entries, entry.start, {}, &Entry::start), std::move(entry));
    }

    float Begin() override { return duration; }

    void Apply(float progress) override
    {
        const float time = Clamp01(progress) * duration;
        if (time < std::exchange(m_time, time)) {
            for (Entry& entry : m_entries | std::views::reverse)
                Retreat(entry, time);
            return;
        }
        // IsActive is asked before each entry, so a callback that kills the sequence stops the
        // rest.
        for (size_t i = 0; i < m_entries.size() && m_entries[i].start <= time + Time::kTolerance && IsActive(); ++i)
            Advance(m_entries[i], time);
    }

    void Rewind() override
    {
        m_time = 0;
        for (Entry& entry : m_entries | std::views::reverse)
            Retreat(entry, -1);
    }

    // A callback fires once on the way forward; it can fire again only after Retreat has gone back
    // past its start.
    static void Advance(Entry& entry, float time)
    {
        if (entry.tween)
            ShowTween(entry, time);
        else if (std::exchange(entry.shown, 0) == kNotReached)
            entry.callback();
    }

    static void Retreat(Entry& entry, float time)
    {
        if (entry.tween && entry.shown != kNotReached)
            ShowTween(entry, time);
        if (time < entry.start)
            entry.shown = kNotReached;
    }

    static void ShowTween(Entry& entry, float time)
    {
        // A time beyond the end becomes the full length, so a long frame can't skip the final
        // value. An entry from 1 to 3 is sought at 0.5 for time 1.5 and at 2 for time 5.
        const bool isPast = time + Time::kTolerance >= entry.end;
        const double own = isPast ? entry.tween->Length() : std::max(time - entry.start, 0.0f);
        if (std::exchange(entry.shown, own) != own && entry.tween->IsActive())
            entry.tween->Seek(own);
    }

    std::vector<Entry> m_entries;  ///< By start.
    float m_time = 0;
};

SequenceState* SequenceOf(const Handle<TweenState>& state) { return static_cast<SequenceState*>(state.Get()); }

}  // namespace

TweenSequence TweenSequence::Append(Tween tween) const
{
    if (SequenceState* sequence = SequenceOf(m_state))
        sequence->lastAppendAt = sequence->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const
{
    return m_state ? Insert(SequenceOf(m_state)->lastAppendAt, tween) : *this;
}

TweenSequence TweenSequence::Insert(float seconds, Tween tween) const
{
    // Without a sequence to join, the tween is ended instead of running on its own.
    if (!m_state)
        tween.Kill();
    else if (tween.m_state)
        SequenceOf(m_state)->Add(seconds, GetSystem<TweenSystem>().Release(tween.m_state));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const
{
    if (SequenceState* sequence = SequenceOf(m_state)) {
        // The interval counts as the last append, so a Join after it starts where the interval
        // starts.
        sequence->lastAppendAt = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const
{
    if (SequenceState* sequence = SequenceOf(m_state))
        sequence->Add(sequence->duration, std::move(callback));
    return *this;
}

TweenSequence Tweens::Sequence(const Tracked* target)
{
    const TweenSequence sequence(TweenSystem::Start(target, 0, std::make_unique<SequenceState>()));
    sequence.SetEase(Ease::Linear);
    return sequence;
}

}  // namespace Quillo
