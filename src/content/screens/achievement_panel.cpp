/*
 * Lays out the achievements panel and hands its component the parts to fill in. The rows and
 * headers are not built here: the panel gets a template for each, made from the two build
 * functions, and a scrolling list whose content is to hold them. Texts and icons that depend on an
 * achievement start out empty.
 */
#include "content/kit/ui.h"
#include "content/screens/overlay_panels.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr float kRowWidth = 900;

void BuildRow(Object& root)
{
    Ui::Place(root, Ui::Centered({kRowWidth, 170}));
    auto& row = root.Add<AchievementDisplayUI>();
    row.m_backImg = Ui::AddBox(root, "Back", Palette::kCardShade, {.radius = 30});
    const Ui::OutlinedIcon picture = Ui::AddOutlinedIcon(root, {}, Ui::Pinned(Anchor::kLeft, {16, 0}, Vec2(130)));
    row.m_icon = picture.icon;
    row.m_outline = picture.outline;

    row.m_title = Ui::AddText(root, "", Ui::kCardHeading.Sized(40).Aligned(Anchor::kLeft),
                              Ui::Pinned(Anchor::kTopLeft, {164, -20}, {450, 56}));
    // One spot for both the gauge and its text, and the text is added second so that it lies over
    // the fill.
    const Ui::Spot bar = Ui::Pinned(Anchor::kBottomLeft, {160, 24}, {450, 60});
    row.m_progressFill = Ui::AddGauge(root, "Progress", Ui::kBlue, bar);
    // Blue comes first, matching the colour the gauge is created with.
    row.m_fillColorArray = {Ui::kBlue, Ui::kGreen};
    row.m_progressText = Ui::AddText(root, "", Ui::kCaption.Sized(38), bar);

    // The reward, the claim button and the medal all take this spot, so they stand in for one
    // another and would overlap if shown together.
    const Ui::Spot prize = Ui::Pinned(Anchor::kRight, {-16, 0}, {256, Ui::kTouchSize});
    Object& reward = Ui::AddNode(root, "Reward", prize);
    row.m_rewardContainer = reward;
    row.m_rewardIcon = Ui::AddIcon(reward, {}, Ui::Pinned(Anchor::kLeft, {8, 0}, Vec2(76)));
    row.m_rewardTMP = Ui::AddText(reward, "", Ui::kCardHeading.Sized(44), Ui::Filling({88, 0, 4, 0}));
    row.m_claimBtn = Ui::AddButton(root, "AchievementClaimBtn", Ui::kGreen, "", prize, "cash");
    row.m_claimBtn->m_btnType = UI::PushButton::BtnType::Claim;
    row.m_claimBtn->m_isBouncing = true;
    row.m_doneGO = Ui::AddIcon(root, "medal", prize).GetObject();
}

void BuildHeader(Object& root)
{
    Ui::Place(root, Ui::Centered({kRowWidth, 80}));
    Ui::AddText(root, "", Ui::kHeading.Colored(Ui::kGold));
}

}  // namespace

AchievementPanel& AddAchievementPanel(Object& layer)
{
    Object& root = Ui::AddNode(layer, "AchievementPanel");
    auto& panel = root.Add<AchievementPanel>();
    panel.m_canvasGroup = root.Add<CanvasGroup>();
    panel.m_rowTemplate = {"Achievement", BuildRow};
    panel.m_headerTemplate = {"Header", BuildHeader};

    const Ui::Dialog dialog =
        AddOverlayCard(panel, "Achievements", Ui::kGold, Ui::Filling({50, 110, 50, kUnderTopBar}));
    panel.m_closeBtn = Ui::AddCloseButton(dialog.card, "AchievementsCloseBtn");
    ScrollList& list = Ui::AddScrollList(dialog.body, "List", Ui::Filling(Insets::Sides(-12, 0)));
    list.m_showsWholeRows = true;
    // Rows go into the list's moving content; placed in the list itself, they would not scroll.
    panel.achievementDisplayContainer = list.m_content->GetObject();
    return panel;
}

}  // namespace Quillo::Content
