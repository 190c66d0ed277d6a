/*
 * Finds which carried colliders are inside which triggers and reports how that differs from the
 * update before. Update() stretches each visitor's bounds back over its last travel and hands the
 * triggers met there to Examine(), which records stays and entries. Pairs that were inside and
 * were not recorded again become exits. A pair holds its lower id first, and both lists must be
 * sorted before they are searched.
 */
#include "engine/physics/simulation/trigger_watch.h"

#include "engine/physics/body.h"

namespace Quillo {
namespace {

/// When in the last step the thickest ball inside the visitor ran into the trigger.
std::optional<float> MomentOfEntry(const ColliderProxy& visitor, const ColliderProxy& trigger)
{
    const float travelled = Length(visitor.travel);
    if (travelled == 0)
        return std::nullopt;
    // The course starts where the visitor's centre was before the step. For a travel of 4 that
    // meets the inflated trigger at distance 1, the moment is 0.25.
    const Ray course{visitor.volume.center - visitor.travel, visitor.travel / travelled};
    const auto entry = trigger.volume.Inflated(visitor.volume.Thickness()).Intersect(course, travelled);
    return entry ? std::optional(entry->distance / travelled) : std::nullopt;
}

bool CanVisit(const ColliderProxy& visitor, const ColliderProxy& trigger)
{
    const bool isSameThing = &visitor.collider->GetObject() == &trigger.collider->GetObject() ||
                             (visitor.body && visitor.body.Get() == trigger.body.Get());
    // Two carried triggers each find the other.
    const bool isRepeat = visitor.isTrigger && trigger.isCarried && trigger.id < visitor.id;
    // Of two carried triggers with ids 3 and 8, only visitor 3 with trigger 8 passes.
    return !isSameThing && !isRepeat;
}

}  // namespace

void TriggerWatch::Update(const ColliderSet& colliders)
{
    std::swap(m_inside, m_wasInside);
    m_inside.clear();
    m_reports.clear();

    for (const ColliderProxy* visitor : colliders.Carried()) {
        Bounds swept = visitor->volume.GetBounds();
        swept.Grow(Bounds{swept.min - visitor->travel, swept.max - visitor->travel});
        const LayerMask layers = colliders.LayersMet(visitor->layer);
        colliders.ForEachTrigger(swept, [&](const ColliderProxy& trigger) {
            if (layers.Contains(trigger.layer) && CanVisit(*visitor, trigger))
                Examine(*visitor, trigger);
        });
    }

    std::ranges::sort(m_inside);
    for (const Pair& pair : m_wasInside) {
        if (!std::ranges::binary_search(m_inside, pair))
            m_reports.push_back({TriggerReport::Kind::Exit, 0, pair.first, pair.second});
    }
    // Compares kind first, then moment, then ids, so the order of the enumerators in Kind decides
    // the order of the reports.
    std::ranges::sort(m_reports);
}

void TriggerWatch::Examine(const ColliderProxy& visitor, const ColliderProxy& trigger)
{
    const Pair pair = std::minmax(visitor.id, trigger.id);
    const bool overlaps = visitor.volume.Overlaps(trigger.volume);
    if (std::ranges::binary_search(m_wasInside, pair)) {
        // Left out of m_inside, the pair is reported as an exit by Update().
        if (!overlaps)
            return;
        m_reports.push_back({TriggerReport::Kind::Stay, 0, pair.first, pair.second});
    } else {
        // What has flown right through counts as inside for this one step.
        const std::optional<float> moment = MomentOfEntry(visitor, trigger);
        if (!overlaps && !moment)
            return;
        // There is no moment when, for instance, the trigger came over a visitor at rest; the
        // entry then counts as made at the start of the step.
        m_reports.push_back({TriggerReport::Kind::Enter, moment.value_or(0), pair.first, pair.second});
    }
    m_inside.push_back(pair);
}

}  // namespace Quillo
