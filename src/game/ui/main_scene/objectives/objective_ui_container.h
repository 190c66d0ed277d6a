#pragma once

#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/activities/objectives/objective_info.h"

#include <string_view>
#include <vector>

namespace Quillo {
class Image;
class Label;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

/// The active objective's card: its icon, what to do, and a gauge of how far the player has got.
class ObjectiveInfoUI final : public Component {
public:
    Handle<Image> m_gaugeFill;
    Handle<Image> m_icon;
    Handle<Image> m_iconOutline;
    std::vector<Handle<Label>> m_gaugeTexts;
    std::vector<Handle<Label>> m_descTexts;

    void Init(const ObjectiveInfo& objective);
    /// Reads the objective's target and the saved progress again.
    void UpdateDisplay();

    /// The gauge fills up over a moment, and empties at once.
    void SetGaugeAmount(uint64_t value);
    uint64_t GaugeAmount() const { return m_gaugeAmount; }

    void SetDescText(std::string_view text);
    void SetGaugeText(std::string_view text);

private:
    void OnDestroy() override { m_gaugeTween.Kill(); }

    // Amounts as the objective holds them: a gauge of cash shows every digit of it.
    uint64_t m_gaugeAmount = 0;
    uint64_t m_gaugeMaxAmount = 1;
    const ObjectiveInfo* m_objectiveInfo = nullptr;
    Tween m_gaugeTween;
};

/// A reached objective's reward, and the button that claims it.
class ObjectiveRewardUI final : public Component {
public:
    Handle<Quillo::UI::PushButton> m_claimRewardBtn;
    std::vector<Handle<Label>> m_rewardTextList;
    Handle<Image> m_icon;
    Handle<Image> m_iconOutline;

    void Init(const ObjectiveReward& reward);
    void SetRewardText(std::string_view text);
    void ClaimReward();

private:
    void OnCreate() override;

    ObjectiveReward m_objectiveReward;
};

/// Holds the two cards of the objective chain on the game panel, and shows one of them at a time, or neither once the
/// chain is over. Only the objective manager's events drive it.
class ObjectiveUIContainer final : public Component {
public:
    Handle<ObjectiveInfoUI> m_questUI;
    Handle<ObjectiveRewardUI> m_rewardUI;

    static inline StaticEvent<const ObjectiveReward&> onShowReward;
    static inline StaticEvent<const ObjectiveInfo&> onShowObjective;
    static inline StaticEvent<> onNoObjective;

    void ShowObjectiveUI(const ObjectiveInfo& objective);
    void ShowRewardUI(const ObjectiveReward& reward);
    void HideAllUI();
    void UpdateObjectiveUI();

private:
    void OnCreate() override;
};

}  // namespace Quillo::Scene::MainScene::UI
