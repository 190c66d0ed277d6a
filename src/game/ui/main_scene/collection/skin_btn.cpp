/*
 * Draws one item of the grid from a catalogue entry and reports clicks on it. A button keeps the
 * entry and its index but no locked or worn flag: UpdateBtnStatus reads those from the saved data
 * each time UpdateAllBtnAction is raised. Equipping saves the choice first and raises that event
 * afterwards, so the item worn before loses its selection in the same pass.
 */
#include "game/ui/main_scene/collection/skin_btn.h"

#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/collection/collection_content.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {
namespace {

constexpr float kFxLead = 0.2f;  ///< Seconds between the flash and the item's arrival.
// Seconds from the item's arrival to the end of the flash; longer than the punch, so the scale has
// settled before clicks return.
constexpr float kFxHold = 0.8f;
constexpr Vec3 kUnlockPunch{0.2f};
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibrato = 3;
constexpr float kPunchElasticity = 0.3f;
constexpr size_t kLegendaryStroke = 3;

// An empty handle is skipped, so a button may go without any of these decorations.
void Show(const Handle<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

}  // namespace

void SkinBtn::OnCreate()
{
    UpdateAllBtnAction.Add(this, &SkinBtn::UpdateBtnStatus);
    m_pushBtn->onClick.Add(this, &SkinBtn::OnClickBtn);
}

void SkinBtn::SetButtonInfo(const UnlockableContent& content)
{
    m_content = &content;
    m_pushBtn->SetIcon(content.icon);
    // Needs m_content, set above, and must come before UpdateBtnStatus, because IsEquiped compares
    // the saved index with this one.
    m_itemIndex = GetItemIndex();
    ShowRarity(content.rarity);
    UpdateBtnStatus();
}

void SkinBtn::ShowRarity(Rarity rarity)
{
    const GameAssets& assets = ApplicationManager::Assets();
    const size_t shade = size_t(rarity);
    for (const Handle<Image>& image : m_iconStrokeArray)
        image->m_color = At(assets.raritySecondaryColorArray, shade);
    // One back at most stays on: a rarity of value 2 shows m_backArray[2] and hides the other
    // three.
    for (size_t i = 0; i < m_backArray.size(); ++i)
        Show(m_backArray[i], i == shade);
    if (m_strokeArray[0])
        m_strokeArray[0]->Get<Image>().m_color = At(assets.rarityLightColorArray, shade);
    const bool legendary = rarity == Rarity::Legendary;
    Show(m_strokeArray[kLegendaryStroke], legendary);
    Show(m_legendaryFX, legendary);
    Show(m_strokeArray[0], !legendary);
}

void SkinBtn::UpdateBtnStatus()
{
    // The refresh event is subscribed in OnCreate, so it can arrive before SetButtonInfo has given
    // an entry.
    if (!m_content)
        return;
    const bool unlocked = IsUnlocked();
    Show(m_unlockedContainer, unlocked);
    Show(m_lockedOverGO, !unlocked);
    Show(m_greyscaleLockContainer, !unlocked);
    Show(m_missionContainer, !unlocked && m_content->claimType == ClaimType::Mission);
    Show(m_rvCache, !unlocked && m_content->claimType == ClaimType::RV);
    Show(m_trophyCache, !unlocked && m_content->claimType == ClaimType::Mission);

    // An owned item needs no video: it stays pressable offline, to be worn.
    m_pushBtn->SetAdButton(!unlocked && m_content->claimType == ClaimType::RV);
    m_pushBtn->UpdateIsAdAvailable();
    m_pushBtn->UpdateInteractableState();
    m_pushBtn->SetSelected(IsEquiped());
}

bool SkinBtn::IsUnlocked() const { return m_content && ApplicationManager::Datas().IsContentUnlocked(*m_content); }

bool SkinBtn::IsEquiped() const
{
    // The worn index is looked up per type, since items of different types can have the same
    // index.
    return m_content &&
           ApplicationManager::Datas().GetCurrentUnlockableContentID(m_content->unlockableContentType) == m_itemIndex;
}

bool SkinBtn::CompareItem(const UnlockableContent& content) const
{
    return m_content && Scene::MainScene::UI::IsSameItem(*m_content, content);
}

int SkinBtn::GetItemIndex() const
{
    if (!m_content)
        return 0;
    return std::max(ApplicationManager::Datas().GetContentIndex(*m_content), 0);
}

// Without equip nothing is saved, but the buttons are still refreshed.
void SkinBtn::EquipItem(bool equip)
{
    if (equip && m_content)
        ApplicationManager::Datas().SetCurrentUnlockableContent(m_content->unlockableContentType, m_itemIndex);
    UpdateAllBtnAction.Raise();
}

void SkinBtn::SetHighlighted(bool highlighted) { Show(m_highlightStrokeGO, highlighted); }

void SkinBtn::OnClickBtn() { OnClickSkinBtn.Raise(*this); }

void SkinBtn::UnlockFxAndEquipNewItem() { StartRoutine(UnlockFxAndEquipNewItemCR()); }

Routine SkinBtn::UnlockFxAndEquipNewItemCR()
{
    // Clicks come back only at the last line, about 1 second later (0.2 of lead and 0.8 of hold)
    // plus one frame.
    SetCanClickAction.Raise(false);
    Show(m_unlockFx, true);
    co_await Seconds(kFxLead);

    if (m_unlockPS)
        m_unlockPS->Play();
    EquipItem(true);
    // Ends an earlier punch first, so that two tweens never drive the same scale.
    m_punch.Kill();
    m_punch = Tweens::PunchScale(&m_pushBtn->GetTransform(), kUnlockPunch, kPunchTime, kPunchVibrato, kPunchElasticity);
    co_await Seconds(kFxHold);

    Show(m_unlockFx, false);
    co_await NextFrame();
    SetCanClickAction.Raise(true);
}

}  // namespace Quillo
