#pragma once

#include "engine/scene/component.h"
#include "game/core/config/unlockable_content.h"

#include <vector>

namespace Quillo {

class Image;
class Label;

/// Shows the cosmetic item of one type that the player has on: its picture and its name.
class UIUnlockableContentDisplayChanger final : public Component {
public:
    UnlockableContentType m_contentType = UnlockableContentType::CHARACTER_SKIN;
    std::vector<Handle<Image>> m_iconArray;
    std::vector<Handle<Image>> m_iconOutlineArray;  ///< Hidden for an item without an outline.
    std::vector<Handle<Label>> m_nameArray;

    /// Null while the catalogue has no item of that type.
    const UnlockableContent* Content() const { return m_content; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnEquip(const UnlockableContent& content);
    void TakeEquipped();
    void Refresh();

    const UnlockableContent* m_content = nullptr;
};

}  // namespace Quillo
