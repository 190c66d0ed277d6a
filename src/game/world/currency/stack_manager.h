#pragma once

#include "engine/base/containers.h"
#include "game/characters/character_behaviour.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/following_utility.h"

namespace Quillo {

/// Shows on a character's back what he carries: a column for each currency, in rows of three, in the order in which
/// he came by them. Only the currencies of the present world are shown.
class StackManager : public CharacterBehaviour {
public:
    int m_maxStackSize = 20;  ///< Most items shown of one currency.
    float m_yOffset = 0.3f;   ///< Units between two items.
    float m_xOffset = 0.3f;   ///< Units between two columns.
    float m_untidiness = 0;   ///< Most degrees that an item is turned out of line.

    bool characterIsPlayer = false;  ///< Known after the set-up.

    /// Where that currency leaves and lands: the foot of its column, or the character when he shows no stacks.
    FollowingUtility GetFollowingUtility(Currency::Type currency) const;

    /// Shrinks all the stacks away, and grows them back.
    void Hide();
    void Show();

    /// Counts everything again.
    void ResetStacks();
    void OnCurrencyChanged(Currency::Type type, uint64_t newValue);
    void OnStackingVisibilityOptionChanged();
    void OnPlayerRideVehicle(bool /*ride*/) { OnStackingVisibilityOptionChanged(); }

private:
    struct Stack {
        Handle<Object> holder;
        std::vector<Handle<Object>> items;  ///< From the bottom.
        Vec3 itemScale = kOne;
        int size = 0;  ///< The items that show.
    };

    void OnCreate() override;
    void OnStart() override;

    Routine SetUpCR();
    bool UsesStacking() const;
    void CreateStacks();
    void PrepareStack(Currency::Type type);
    void Resize(Currency::Type type, uint64_t amount);
    void OrganizeStacks();

    Dictionary<Currency::Type, Stack> m_stacks;
    std::vector<Currency::Type> m_stackOrder;
    float m_originalScale = 1;
};

}  // namespace Quillo
