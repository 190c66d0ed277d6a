#pragma once

#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/core/config/unlockable_content.h"

#include <array>

namespace Quillo {

class Image;
class ParticleEmitter;

namespace UI {
class PushButton;
}

/// One item of the store's grid: its picture on the back and stroke of its rarity, with its lock, its way of being
/// claimed and whether it is worn.
class SkinBtn final : public Component {
public:
    Handle<UI::PushButton> m_pushBtn;  ///< Carries the item's picture.
    Handle<Object> m_unlockedContainer;
    Handle<Object> m_lockedOverGO;
    Handle<Object> m_greyscaleLockContainer;
    Handle<Object> m_missionContainer;
    Handle<Object> m_rvCache;                     ///< Tells a locked item that videos unlock.
    Handle<Object> m_trophyCache;                 ///< Tells a locked item that missions unlock.
    std::array<Handle<Object>, 4> m_backArray;    ///< By Rarity.
    std::array<Handle<Object>, 4> m_strokeArray;  ///< By Rarity; the first is tinted, the last is the legendary's.
    std::vector<Handle<Image>> m_iconStrokeArray;
    Handle<Object> m_unlockFx;
    Handle<Object> m_legendaryFX;
    Handle<ParticleEmitter> m_unlockPS;
    Handle<Object> m_highlightStrokeGO;

    static inline StaticEvent<SkinBtn&> OnClickSkinBtn;
    /// Every button shows its state again.
    static inline StaticEvent<> UpdateAllBtnAction;
    static inline StaticEvent<bool> SetCanClickAction;

    /// `content` is the catalogue's own entry, which outlives the button.
    void SetButtonInfo(const UnlockableContent& content);
    void UpdateBtnStatus();
    bool IsUnlocked() const;
    bool IsEquiped() const;
    bool CompareItem(const UnlockableContent& content) const;
    /// Its position in the catalogue of its type; 0 when absent.
    int GetItemIndex() const;
    /// Wears it when `equip` is set, and has every button and the store show it.
    void EquipItem(bool equip);
    void SetHighlighted(bool highlighted);
    void OnClickBtn();
    /// The celebration of a new item, which the player then wears; clicks wait for its end.
    void UnlockFxAndEquipNewItem();

    int ItemIndex() const { return m_itemIndex; }
    const UnlockableContent* Content() const { return m_content; }

private:
    void OnCreate() override;
    void ShowRarity(Rarity rarity);
    Routine UnlockFxAndEquipNewItemCR();

    int m_itemIndex = 0;
    const UnlockableContent* m_content = nullptr;
    Tween m_punch;
};

}  // namespace Quillo
