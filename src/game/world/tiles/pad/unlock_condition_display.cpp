/*
 * Fills one of the sign's two texts and blanks the other, so changing between icon and plain
 * message leaves no old text behind.
 */
#include "game/world/tiles/pad/unlock_condition_display.h"

#include "engine/canvas/world_text.h"
#include "engine/render/sprite_renderer.h"

namespace Quillo {

void UnlockConditionDisplay::SetDisplay(const Sprite* icon, std::string_view text) const
{
    m_unlockConditionText->SetText(icon ? text : "");
    m_unlockConditionTextFull->SetText(icon ? "" : text);
    m_unlockConditionIcon->SetEnabled(icon);
    if (icon)
        m_unlockConditionIcon->m_sprite = *icon;
}

}  // namespace Quillo
