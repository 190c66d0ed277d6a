#include "game/ui/main_scene/item_unlock_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {

void ItemUnlockPopup::Init(ToolType tool)
{
    const GameAssets::ToolAsset* asset = ApplicationManager::Assets().toolAssetDictionary.Find(tool);
    m_toolIcon->m_sprite = asset ? asset->sprite : Sprite();
    m_toolOutlineIcon->m_sprite = asset ? asset->outlineSprite : Sprite();
    m_descriptionText->SetText(asset ? asset->toolUseDescription : "");
    if (m_closeButton)
        m_closeButton->SetText("GOT IT!");
    ObservedList<ToolType>& obtained = ApplicationManager::Datas().toolsObtained;
    if (!obtained.Contains(tool))
        obtained.Add(tool);
}

void ItemUnlockPopup::OnEnable()
{
    AFadingPopup::OnEnable();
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
    co_await FadeCR(true, instant);
    OnShowFinished();
}

Routine ItemUnlockPopup::HidePopupCR(float delay, bool instant)
{
    co_await BeginCR(false, delay);
    m_canvasGroup->m_isInteractable = false;
    co_await FadeCR(false, instant);
    OnHideFinished();
}

}  // namespace Quillo::Scene::MainScene::UI
