/*
 * Fills the reward card for cash, a tool or a collectible and animates it in and out. Each Init
 * goes through ShowForm, which picks the title and icon group by type, and then sets what is
 * particular to its reward. The joystick is stopped when the card is enabled and given back when
 * HidePopupCR starts, not in OnDisable. Showing and hiding share m_tweenSequence, which each kills
 * before it animates.
 */
#include "game/ui/main_scene/item_unlock_popup.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/characters/input/input_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/save/game_datas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using InputControllers::InputManager;

constexpr float kFadeInTime = 0.2f;
constexpr float kTitleHeadStart = 0.1f;  ///< Seconds by which the title is done before the icons.
constexpr float kCloseButtonTime = 0.3f;

// A null sprite blanks the image, so the picture of an earlier card does not stay on it.
void ShowPicture(const Handle<Image>& image, const Sprite* sprite)
{
    if (image)
        image->m_sprite = sprite ? *sprite : Sprite();
}

}  // namespace

// The type's value is the index into both lists: TOOL is 2, so entry 2 is switched on and entries
// 0, 1 and 3 are switched off. The loop runs over the titles; the icon list may be shorter, and
// unset entries in either are skipped.
void ItemUnlockPopup::ShowForm(UnlockedItemType type, std::string description, std::string_view closeText)
{
    m_unlockedItemType = type;
    const size_t shown = size_t(type);
    for (size_t index = 0; index < m_titleGOArray.size(); ++index) {
        if (m_titleGOArray[index])
            m_titleGOArray[index]->SetActive(index == shown);
        if (index < m_iconContainerGOArray.size() && m_iconContainerGOArray[index])
            m_iconContainerGOArray[index]->SetActive(index == shown);
    }
    m_descriptionTextString = std::move(description);
    m_descriptionText->SetText(m_descriptionTextString);
    if (m_closeButton)
        m_closeButton->SetText(closeText);
}

void ItemUnlockPopup::Init(uint64_t softAmount)
{
    ShowForm(UnlockedItemType::SOFT, "The beginning of great wealth!", "CLAIM");
    m_moneyText->SetText("+" + Helpers::MathHelper::ConvertToEngineeringNotation(softAmount, 3, 3));
}

void ItemUnlockPopup::Init(ToolType tool)
{
    // A tool without an entry still counts as obtained: the card then shows a blank.
    const GameAssets::ToolAsset* asset = ApplicationManager::Assets().toolAssetDictionary.Find(tool);
    if (!asset)
        Log::Error("The tool {} has no entry to show on its card", NameOf(tool));
    ShowForm(UnlockedItemType::TOOL, asset ? asset->toolUseDescription : "", "GOT IT!");
    ShowPicture(m_toolIcon, asset ? &asset->sprite : nullptr);
    ShowPicture(m_toolOutlineIcon, asset ? &asset->outlineSprite : nullptr);
    ObservedList<ToolType>& obtained = ApplicationManager::Datas().toolsObtained;
    // Showing the card again for a tool already obtained adds no second record.
    if (!obtained.Contains(tool))
        obtained.Add(tool);
}

// Records nothing, unlike the tool's Init. A collectible without an entry gives a card with no
// description and blank pictures.
void ItemUnlockPopup::Init(CollectibleType collectible)
{
    const GameAssets::CollectibleAchievementAsset* asset =
        ApplicationManager::Assets().collectibleAchievementAssetDictionary.Find(collectible);
    if (!asset)
        Log::Error("The collectible {} has no entry to show on its card", NameOf(collectible));
    ShowForm(UnlockedItemType::ACHIEVEMENT_COLLECTIBLE, asset ? asset->description : "", "COLLECT");
    ShowPicture(m_collectibleIcon, asset ? &asset->icon.sprite : nullptr);
    ShowPicture(m_collectibleOutlineIcon, asset ? &asset->icon.outline : nullptr);
}

void ItemUnlockPopup::OnEnable()
{
    AFadingPopup::OnEnable();
    InputManager::StopJoystickInput();
    onItemUnlockPopupOpened.Raise();
}

void ItemUnlockPopup::OnDisable()
{
    AFadingPopup::OnDisable();
    onItemUnlockPopupClosed.Raise();
}

Routine ItemUnlockPopup::ShowPopupCR(float delay, bool instant)
{
    co_await BeginCR(true, delay);
    m_canvasGroup->m_isInteractable = true;
    m_canvasGroup->m_alpha = 0;
    Transform& icons = m_toolRectTransform->GetTransform();
    Transform& title = m_titleRectTransform->GetTransform();
    Transform& close = m_closeBtnRectTransform->GetTransform();
    // Everything starts from nothing before the sequence is built, so a card shown a second time
    // grows in again instead of standing at full size.
    for (Transform* grown : {&icons, &title, &close})
        grown->SetLocalScale(0);

    // With an m_showDuration of 0.5, the fade ends at 0.2 seconds, the title at 0.4 and the icons
    // at 0.5; the close button then grows until 0.8. The wait below covers only m_showDuration, so
    // OnShowFinished comes while that button is still growing. The max keeps the title's time from
    // going negative when m_showDuration is under 0.1.
    m_tweenSequence.Kill();
    m_tweenSequence = Tweens::Sequence(this)
                          .Append(Tweens::Fade(m_canvasGroup, 1, kFadeInTime).SetEase(Ease::OutQuart))
                          .Join(Tweens::Scale(&icons, 1, m_showDuration).SetEase(Ease::OutBack))
                          .Join(Tweens::Scale(&title, 1, std::max(m_showDuration - kTitleHeadStart, 0.0f)))
                          .Append(Tweens::Scale(&close, 1, kCloseButtonTime).SetEase(Ease::OutBack));
    if (!instant)
        co_await Seconds(m_showDuration);
    OnShowFinished();
}

Routine ItemUnlockPopup::HidePopupCR(float delay, bool instant)
{
    // The player may walk again as soon as the card begins to go.
    InputManager::RestartJoystickInput();
    co_await BeginCR(false, delay);
    m_canvasGroup->m_isInteractable = false;
    // The card may be closed while it is still growing in; a running sequence would pull the alpha
    // up against the fade out.
    m_tweenSequence.Kill();
    co_await FadeCR(false, instant);
    OnHideFinished();
}

}  // namespace Quillo::Scene::MainScene::UI
