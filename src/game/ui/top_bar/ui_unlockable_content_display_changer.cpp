/*
 * Copies the picture, outline and name of the equipped item of one type into its images and
 * labels. It reads the equipped item whenever it is enabled, and follows changes in between
 * through the equip event. Both ways end in Refresh(), which draws from m_content.
 */
#include "game/ui/top_bar/ui_unlockable_content_display_changer.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo {

void UIUnlockableContentDisplayChanger::OnCreate()
{
    GameDatas::onEquipUnlockableContent.Add(this, &UIUnlockableContentDisplayChanger::OnEquip);
}

void UIUnlockableContentDisplayChanger::OnEnable()
{
    TakeEquipped();
    Refresh();
}

void UIUnlockableContentDisplayChanger::OnEquip(const UnlockableContent& content)
{
    if (content.unlockableContentType == m_contentType)
        m_content = &content;
    Refresh();
}

void UIUnlockableContentDisplayChanger::TakeEquipped()
{
    const GameDatas& datas = ApplicationManager::Datas();
    // The current item is asked for just when the type has items; otherwise m_content stays as it
    // was.
    if (!datas.GetUnlockableContentArray(m_contentType).empty())
        m_content = &datas.GetCurrentUnlockableContent(m_contentType);
}

void UIUnlockableContentDisplayChanger::Refresh()
{
    // With no item known, images and labels keep their authored content.
    if (!m_content)
        return;
    for (Image* icon : m_iconArray)
        icon->m_sprite = m_content->icon;
    const bool hasOutline = bool(m_content->iconOutline);
    for (Image* outline : m_iconOutlineArray) {
        outline->m_sprite = m_content->iconOutline;
        outline->GetObject().SetActive(hasOutline);
    }
    for (Label* name : m_nameArray)
        name->SetText(m_content->displayName);
}

}  // namespace Quillo
