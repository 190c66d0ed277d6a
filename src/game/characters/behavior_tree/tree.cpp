/*
 * Builds the nodes once and evaluates the root on each update; until StartTree() has run, updates
 * do nothing and the getters give their defaults.
 */
#include "game/characters/behavior_tree/tree.h"

#include "engine/scene/time.h"

namespace Quillo::BehaviorTree {

void Tree::StartTree()
{
    if (!m_root)
        m_root = SetupTree();
}

int Tree::GetState() const
{
    const int* state = m_root ? m_root->GetData(kState) : nullptr;
    return state ? *state : 0;
}

double Tree::GetStateTimestamp() const
{
    const double* time = m_root ? m_root->GetData(kStateTimestamp) : nullptr;
    // An elapsed time worked out from this fallback comes to about 0.
    return time ? *time : Time::Now();
}

void Tree::OnUpdate()
{
    if (m_root)
        m_root->Evaluate();
}

}  // namespace Quillo::BehaviorTree
