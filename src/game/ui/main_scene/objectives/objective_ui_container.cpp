/*
 * Shows the objective chain as one of two cards, or none, in answer to static events. The
 * container switches both cards off before it turns one on, then hands that card its data. The
 * objective card keeps a pointer and reads target and progress again on every refresh, while the
 * reward card takes a copy. Claiming only raises an event; the card itself changes when the
 * container is next told what to show.
 */
#include "game/ui/main_scene/objectives/objective_ui_container.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/save/game_datas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using Helpers::MathHelper::ConvertToEngineeringNotation;

constexpr float kGaugeFillTime = 0.3f;  ///< Seconds.

std::string Amount(uint64_t value) { return ConvertToEngineeringNotation(value, 3, 2); }

void SetAll(const std::vector<Handle<Label>>& labels, std::string_view text)
{
    for (const Handle<Label>& label : labels)
        label->SetText(text);
}

}  // namespace

void ObjectiveInfoUI::Init(const ObjectiveInfo& objective)
{
    // Only the address is kept, so the objective has to stay alive for as long as this card can be
    // refreshed.
    m_objectiveInfo = &objective;
    UpdateDisplay();
}

void ObjectiveInfoUI::UpdateDisplay()
{
    if (!m_objectiveInfo)
        return;
    m_iconOutline->m_sprite = m_objectiveInfo->GetOutlineSprite();
    m_icon->m_sprite = m_objectiveInfo->GetSprite();
    // An image without a sprite is switched off, and comes back when a later objective supplies
    // one.
    m_iconOutline->SetEnabled(bool(m_iconOutline->m_sprite));
    m_icon->SetEnabled(bool(m_icon->m_sprite));
    SetDescText(m_objectiveInfo->GetDesc());
    // Must be set before SetGaugeAmount, which divides by it and prints it.
    m_gaugeMaxAmount = m_objectiveInfo->GetMaxProgress();
    SetGaugeAmount(ApplicationManager::Datas().objectiveProgress());
}

void ObjectiveInfoUI::SetGaugeAmount(uint64_t value)
{
    m_gaugeAmount = value;
    // A tween still running would keep writing its old target over the new fill. The next one
    // starts from wherever the gauge stopped.
    m_gaugeTween.Kill();
    // A target of nothing is reached at once.
    const float end = m_gaugeMaxAmount == 0 ? 1 : Clamp01(float(value) / float(m_gaugeMaxAmount));
    // With 30 of 120 the end is 0.25: a gauge at 0.1 climbs there in 0.3 seconds, one at 0.6 drops
    // at once. Progress of 150 fills it to 1, though the text still gives the full amount.
    if (m_gaugeFill->m_fill < end)
        m_gaugeTween = Tweens::Property(
            m_gaugeFill.Get(), [this] { return m_gaugeFill->m_fill; },
            [this](float fill) { m_gaugeFill->m_fill = fill; }, end, kGaugeFillTime);
    else
        m_gaugeFill->m_fill = end;
    SetGaugeText(Amount(value) + "/" + Amount(m_gaugeMaxAmount));
}

void ObjectiveInfoUI::SetDescText(std::string_view text) { SetAll(m_descTexts, text); }
void ObjectiveInfoUI::SetGaugeText(std::string_view text) { SetAll(m_gaugeTexts, text); }

void ObjectiveRewardUI::OnCreate() { m_claimRewardBtn->onClick.Add(this, &ObjectiveRewardUI::ClaimReward); }

void ObjectiveRewardUI::Init(const ObjectiveReward& reward)
{
    m_objectiveReward = reward;
    const GameAssets& assets = ApplicationManager::Assets();
    switch (reward.rewardType) {
    case ObjectiveReward::Type::Tool: {
        const GameAssets::ToolAsset* tool = assets.toolAssetDictionary.Find(reward.toolTypeRewarded);
        m_icon->m_sprite = tool ? tool->sprite : Sprite();
        m_iconOutline->m_sprite = tool ? tool->outlineSprite : Sprite();
        // A tool has no amount, and the text of an earlier currency reward would otherwise stay. A
        // reward missing from the dictionaries gets empty sprites.
        SetRewardText("");
        break;
    }
    case ObjectiveReward::Type::Currency: {
        const GameAssets::CurrencyAsset* currency = assets.currencyAssetDictionary.Find(reward.currencyTypeRewarded);
        m_icon->m_sprite = currency ? currency->sprite : Sprite();
        m_iconOutline->m_sprite = currency ? currency->outlineSprite : Sprite();
        SetRewardText(Amount(reward.currencyAmountRewarded));
        break;
    }
    }
    m_iconOutline->SetEnabled(bool(m_iconOutline->m_sprite));
}

void ObjectiveRewardUI::SetRewardText(std::string_view text) { SetAll(m_rewardTextList, text); }

void ObjectiveRewardUI::ClaimReward() { ObjectiveManager::onClaimObjectiveReward.Raise(); }

void ObjectiveUIContainer::OnCreate()
{
    onShowObjective.Add(this, &ObjectiveUIContainer::ShowObjectiveUI);
    onShowReward.Add(this, &ObjectiveUIContainer::ShowRewardUI);
    onNoObjective.Add(this, &ObjectiveUIContainer::HideAllUI);
    GameDatas::onObjectiveProgressUpdated.Add(this, &ObjectiveUIContainer::UpdateObjectiveUI);
}

void ObjectiveUIContainer::ShowObjectiveUI(const ObjectiveInfo& objective)
{
    // Clearing both first means that the order of the events does not matter: a reward still on
    // show gives way to the next objective.
    HideAllUI();
    m_questUI->GetObject().SetActive(true);
    m_questUI->Init(objective);
}

void ObjectiveUIContainer::ShowRewardUI(const ObjectiveReward& reward)
{
    HideAllUI();
    m_rewardUI->GetObject().SetActive(true);
    m_rewardUI->Init(reward);
}

void ObjectiveUIContainer::HideAllUI()
{
    m_questUI->GetObject().SetActive(false);
    m_rewardUI->GetObject().SetActive(false);
}

void ObjectiveUIContainer::UpdateObjectiveUI()
{
    // Progress that arrives while the reward or nothing is shown can be ignored, since Init reads
    // the saved progress when the card returns.
    if (m_questUI->GetObject().IsActiveSelf())
        m_questUI->UpdateDisplay();
}

}  // namespace Quillo::Scene::MainScene::UI
