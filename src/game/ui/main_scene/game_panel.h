#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"
#include "game/activities/buffs/buff.h"
#include "game/core/config/unlockable_content.h"
#include "game/ui/ui_panel.h"
#include "game/world/currency/currency.h"
#include "game/world/tasks/tool_type.h"

#include <memory>
#include <span>
#include <string>

namespace Quillo {
class AMinigameBehaviour;
class CanvasGroup;
class IAdEvent;
class IInteractEvent;
struct HiddenCollectible;
class CityTransitionBanner;
class Image;
class MoveAndFadeRectTransform;
class ParticleEmitter;
class UpgradableElement;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

class BuffDisplay;
class ItemUnlockPopup;
class MainSceneUIManager;

/// The heads-up display, and the root of the main scene's panels. It turns what happens in the game into its
/// displays, panels and popups.
class GamePanel final : public Quillo::UI::AUIPanel {
public:
    Handle<CanvasGroup> m_gamePanelGroup;
    Handle<Quillo::UI::PushButton> m_mapBtn;  ///< Its badge tells that a tile can be paid.
    Handle<Quillo::UI::PushButton> m_settingsBtn;
    Handle<Quillo::UI::PushButton> m_achievementBtn;
    Handle<Quillo::UI::PushButton> m_homeBtn;
    Handle<BuffDisplay> m_speedBuffDisplay;
    Handle<BuffDisplay> m_moneyBuffDisplay;
    Handle<BuffDisplay> m_taskBuffDisplay;
    Handle<CityTransitionBanner> m_cityTransition;
    // The gauge that fills while the player punches a city's boss.
    Handle<Image> m_tapFillGauge;
    Handle<RectTransform> m_gaugeParent;  ///< Jolted at each hit.
    Handle<MoveAndFadeRectTransform> m_tapContainerMoveAndFade;
    Handle<MoveAndFadeRectTransform> m_tapTutoMoveAndFade;  ///< The hint over the gauge.
    Handle<ParticleEmitter> m_tapCompletePS;
    Handle<Image> m_tapCompleteStroke;

    MainSceneUIManager& UIManager() const;

    /// Null for a value that is no buff.
    Transform* GetBuffTransform(BuffType type) const;

    /// The back key never leaves the game.
    bool OnBackAction() override { return false; }

    void Init();
    /// Only cash counts, and the saved amount is read rather than the total passed.
    void UpdateMapBtnNotif(Currency::Type type, uint64_t total);
    void UpdateMapBtnNotif();
    void UpdateAchievementNotification();
    void UpdateAllNotification();
    void ShowAchievementNotificationThroughMap();

    /// Closes any other popup at once.
    void ShowAdPopup(std::shared_ptr<IAdEvent> offer);

    void ShowBossGauge();
    /// Full at `required` hits; then the gauge bursts and leaves, and the city is claimed.
    void UpdateBossGauge(int hits, int required);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Subscribe();
    void WireButtons();
    BuffDisplay* SlotOf(BuffType type) const;

    void OnShowBuff(BuffType type, bool autoUse);
    void OnHideBuff(BuffType type);
    void OnUpdateBuff(BuffType type, bool autoUse);
    void OnBuffTick(const Buff& buff);
    void OnBuffAvailabilityChange(BuffType type, bool available);
    void OnChangeCity(const std::string& city, int gang);
    void OpenUpgradePopup(UpgradableElement& element);
    void HideUpgradePopup();
    void OpenCollection(std::span<const UnlockableContentInfo> tables);
    void OnPlayerCaughtByCop();
    void OnPlayerDeath();
    /// A closable popup first hides as usual; anything else still open goes at once.
    void ShowCatchOffer(std::shared_ptr<IAdEvent> offer);
    bool ShowsAnOffer() const;
    /// Another zone's event takes the open popup's place without closing it.
    void ShowInteractPopup(const std::shared_ptr<IInteractEvent>& interactEvent);
    /// Whichever zone was left.
    void HideInteractPopup(const std::shared_ptr<IInteractEvent>& interactEvent);
    /// The reward cards close a popup that may be closed, and wait behind any other.
    ItemUnlockPopup& OpenRewardCard();
    void OpenToolPopup(ToolType tool);
    void OpenMoneyRewardPopup(uint64_t amount);
    void OnCollectibleInteract(const HiddenCollectible& collectible);
    void OpenMinigamePanel(AMinigameBehaviour& minigame);

    void OnClickMapBtn();
    void OnClickSettingsBtn();
    void OnClickAchievementBtn();
    void OnClickHomeBtn();
    void OnClickVehicleBtn();

    void HideBossGauge();
    void PunchGauge(float punch, float duration, int vibrato);
    Routine CompleteBossGaugeCR();

    Tween m_fillGaugeTween;
    Tween m_bounceOnFillTween;
    RoutineHandle m_gaugeCompletion;
    bool m_upgradePopupShowed = false;
};

}  // namespace Quillo::Scene::MainScene::UI
