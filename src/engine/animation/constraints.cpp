/*
 * Moves objects after their sources once a frame. RunPhase() finds the source's animator, has it
 * pose its bones, and then leaves the copying to the Follow() of each type.
 */
#include "engine/animation/constraints.h"

#include "engine/animation/animator.h"
#include "engine/animation/phase_list.h"

namespace Quillo {

using Constraints = PhaseList<Constraint, Phase::Constraints>;

void Constraint::OnEnable() { GetSystem<Constraints>().Join(*this); }
void Constraint::OnDisable() { GetSystem<Constraints>().Leave(*this); }

void Constraint::RunPhase()
{
    if (!m_source)
        return;
    // The search up the parents is repeated only when the source changes. A figure's bone objects
    // may be out of date until PoseBones() asks.
    if (std::exchange(m_knownSource, m_source.GetLifetime()) != m_source.GetLifetime())
        m_sourceAnimator = m_source->GetObject().FindInParents<Animator>();
    if (m_sourceAnimator)
        m_sourceAnimator->PoseBones();
    Follow(*m_source);
}

void Constraint::Follow(const Transform& source)
{
    GetTransform().SetRotation(source.Rotation() * FromEuler(m_rotationOffset));
}

void ParentConstraint::Follow(const Transform& source)
{
    Constraint::Follow(source);
    GetTransform().SetPosition(source.PointToWorld(m_positionOffset));
}

void PositionConstraint::Follow(const Transform& source)
{
    GetTransform().SetPosition(source.Position() + m_positionOffset);
}

}  // namespace Quillo
