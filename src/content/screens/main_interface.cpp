/*
 * Assembles the main scene's interface on a single canvas. Each layer is created first and then
 * filled by the functions that build the separate screens, and the manager receives a handle to
 * every screen in its list of panels, top canvases or popups. It also keeps the canvas groups of
 * three layers, so that each can be faded as a whole.
 */
#include "content/screens/main_interface.h"

#include "content/kit/ui.h"
#include "content/screens/ad_popup.h"
#include "content/screens/game_panel.h"
#include "content/screens/interact_popup.h"
#include "content/screens/item_unlock_popup.h"
#include "content/screens/minigame_screens.h"
#include "content/screens/overlay_panels.h"
#include "content/screens/sort_order.h"
#include "content/screens/top_bar.h"
#include "content/screens/upgrade_popup.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/ui/main_scene/minigame_panel.h"
#include "game/ui/processing_popup.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

Label& AddFrameCounter(Object& canvas)
{
    Label& label = Ui::AddText(canvas, "", Ui::kCaption, Ui::Pinned(Anchor::kBottom, {0, Ui::kSafeBottom}, {240, 60}));
    // Stays off until other code turns it on.
    label.GetObject().SetActive(false);
    return label;
}

}  // namespace

MainSceneUIManager& AddMainInterface(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "Interface", SortOrder::kInterface);
    auto& ui = canvas.Add<MainSceneUIManager>();

    // This group covers five of the six entries in m_panels. The minigame's panel is in the same
    // list but on another layer, so this group's alpha does not reach it.
    ui.m_panelCanvasGroup = Ui::AddLayer(canvas, "Panels");
    Object& panels = ui.m_panelCanvasGroup->GetObject();
    ui.m_panels.emplace_back(AddGamePanel(panels));
    ui.m_panels.emplace_back(AddMapPanel(panels));
    ui.m_panels.emplace_back(AddSettingsPanel(panels));
    ui.m_panels.emplace_back(AddAchievementPanel(panels));
    ui.m_panels.emplace_back(AddCollectionPanel(panels));
    // On a layer of its own: the result offer fades the other panels out, and the game's gauge and banner stay behind
    // it.
    ui.m_panels.emplace_back(AddMinigamePanel(Ui::AddLayer(canvas, "Minigame").GetObject()));

    ui.m_topUiCanvasGroup = Ui::AddLayer(canvas, "TopCanvases");
    ui.m_topCanvases.emplace_back(AddTopBar(ui.m_topUiCanvasGroup->GetObject()));

    ui.m_popUpCanvasGroup = Ui::AddLayer(canvas, "Popups");
    Object& popups = ui.m_popUpCanvasGroup->GetObject();
    ui.m_popups.emplace_back(AddUpgradePopup(popups));
    ui.m_popups.emplace_back(AddInteractPopup(popups));
    ui.m_popups.emplace_back(AddAdPopup(popups));
    // The builder's header only declares ItemUnlockPopup, so the game's own header is included as
    // well: the list needs the full class to take it as a popup.
    ui.m_popups.emplace_back(AddItemUnlockPopup(popups));

    // The counter and the processing overlay hang on the canvas itself, so fading the panels, the
    // top canvases or the popups leaves them as they are.
    ui.m_fpsLabel = AddFrameCounter(canvas);
    ui.m_processingPopup = Ui::AddProcessingOverlay(canvas);
    return ui;
}

}  // namespace Quillo::Content
