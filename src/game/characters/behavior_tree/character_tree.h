#pragma once

#include "engine/scene/object.h"
#include "game/characters/behavior_tree/tree.h"

namespace Quillo::BehaviorTree {

/// The mind of a character of type C on the same object. It sits idle until Ready() first holds, and evaluates from
/// the frame after.
template <class C>
class CharacterTree : public Tree {
public:
    Handle<C> m_character;  ///< Found on the object when none is set.

protected:
    void OnCreate() override { m_character = GetObject().template Find<C>(); }
    void OnEnable() override { FindCharacter(); }

    void OnUpdate() override
    {
        if (!m_ready) {
            m_ready = Ready();
            return;
        }
        Evaluate();
    }

    /// Whether the tree may start evaluating; by default once it has its character.
    virtual bool Ready() const { return m_character != nullptr; }
    /// One frame of the tree, once ready.
    virtual void Evaluate() { Tree::OnUpdate(); }

    /// Looks for the character when it has none yet, and initialises one found so late.
    void FindCharacter()
    {
        if (m_character)
            return;
        m_character = GetObject().template Find<C>();
        if (m_character)
            m_character->InitCharacter();
    }

private:
    bool m_ready = false;
};

}  // namespace Quillo::BehaviorTree
