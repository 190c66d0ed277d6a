/*
 * Paints the picture of a popup row: a background chosen by the row's index, and for named lines
 * an icon, its outline and a text. The derived displays look these up and hand them to Present.
 */
#include "game/world/upgrades/upgradable_display.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"

namespace Quillo {

void AUpgradableDisplay::PaintBackground(int index)
{
    // The remainder keeps the index within the three colours: row 3 gets colour 0 again.
    m_upgradeImageBackground->m_color = ColorArray[size_t(index) % ColorArray.size()];
}

void ANamedUpgradableDisplay::ShowUnlockCache(bool show)
{
    if (m_lockCover)
        m_lockCover->SetActive(show);
}

void ANamedUpgradableDisplay::Present(int index, std::string_view name, const Sprite& sprite,
                                      const Sprite& outlineSprite)
{
    PaintBackground(index);
    m_outlineIconImage->m_sprite = outlineSprite;
    m_iconImage->m_sprite = sprite;
    m_upgradedName->SetText(name);
}

}  // namespace Quillo
