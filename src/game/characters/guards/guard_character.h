#pragma once

#include "game/characters/cops/cop_character.h"

namespace Quillo {

class GuardTree;

/// A cop who keeps his post. His head and his cone follow his tree's look point.
class GuardCharacter final : public CopCharacter {
public:
    /// Null when his tree is of another kind.
    GuardTree* guardTree() const;

    /// Turns his head towards the look point, when he has a guard's tree.
    void LoadSkin(const Template<CharacterSkin>& skin) override;

protected:
    Routine SetupTreeCR() override;

private:
    void OnLateUpdate() override;
};

}  // namespace Quillo
