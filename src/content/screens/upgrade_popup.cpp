/*
 * Builds the upgrade popup: a sheet at the foot of the screen with a title, a level bar and a row
 * of upgrade cards, connected to the UpgradePopup component. AddUpgradePopup makes the dialog,
 * then the levels, then the cards through AddUpgradeRow, and last a blocker over the whole sheet.
 * Later children lie over earlier ones, so the order of these steps matters. PointingHand is a
 * separate template for a hand picture.
 */
#include "content/screens/upgrade_popup.h"

#include "content/kit/ui.h"
#include "content/screens/fading_screen.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

// Three cards of 300 take 900 of the sheet's 1016, which leaves 116 for gaps and margins. A fourth
// would not fit.
constexpr int kRows = 3;
constexpr Vec2 kSheetSize{1016, 900};
constexpr Vec2 kRowSize{300, 590};

// Shared by the cash button and the video button, which therefore lie exactly on top of each
// other.
Ui::Spot BuyButtonSpot() { return Ui::BottomBand(12, Ui::kTouchSize, 12); }

GameUpgrade& AddUpgradeRow(Object& rows, int index)
{
    Object& root = Ui::AddWell(rows, "Upgrade", Ui::Centered(kRowSize));
    auto& row = root.Add<GameUpgrade>();
    row.m_displayTFM = Ui::AddNode(root, "Display", Ui::TopBand(12, 276, 12));
    row.m_statsUpgrade = Ui::AddText(root, "", Ui::kCaption.Wrapped(), Ui::TopBand(296, 100, 2));
    row.m_textSizeWhenUpgradeLeft = 40;
    row.m_textSizeWhenNoUpgradeLeft = 48;
    // Measured from the top of a 590 high card, the bar runs from 402 to 436, just under the text,
    // which ends at 396.
    row.m_progressBar = Ui::AddSegmentBar(root, Ui::BottomBand(154, 34, 20));

    // The tutorial puts its backdrop first among the row's children: it darkens every other row and this one's well,
    // and leaves the picture, the value and the buttons lit.
    row.m_moneyUpgradeButton =
        Ui::AddButton(root, fmt::format("UpgradeBtn{}", index), Ui::kGreen, "", BuyButtonSpot(), "cash");
    row.m_moneyUpgradeButton->m_btnType = Quillo::UI::PushButton::BtnType::Upgrade;
    row.m_rvUpgradeButton = Ui::AddVideoButton(root, fmt::format("UpgradeVideoBtn{}", index), "", BuyButtonSpot());
    // After both buttons, so that it covers them when it is on.
    row.m_blockClickGO = Ui::AddBlocker(root);
    return row;
}

// The label for the last level fills the same band but hangs from the body and not from "Levels",
// so it can show while the progress container is hidden.
void AddLevels(UpgradePopup& popup, Object& body)
{
    const Ui::Spot band = Ui::TopBand(0, 100);
    const Ui::Type type = Ui::kCardHeading.Sized(44);
    Object& levels = Ui::AddNode(body, "Levels", band);
    popup.m_progressContainerGO = levels;
    popup.m_baseLevelText = Ui::AddText(levels, "", type, Ui::Pinned(Anchor::kLeft, {}, {150, 100}));
    popup.m_nextLevelText = Ui::AddText(levels, "", type, Ui::Pinned(Anchor::kRight, {}, {150, 100}));
    // The side insets of 160 clear the two 150 wide labels by 10.
    popup.m_progressBar = Ui::AddSegmentBar(levels, Ui::Filling({160, 22, 160, 28}));
    popup.m_maxLevelText = Ui::AddText(body, "", Ui::kHeading.Colored(Ui::kGold), band);
}

}  // namespace

UpgradePopup& AddUpgradePopup(Object& layer)
{
    auto& popup = AddFadingScreen<UpgradePopup>(layer, "UpgradePopup", 0.25f);
    Object& root = popup.GetObject();

    const Ui::Spot sheet = Ui::Pinned(Anchor::kBottom, {0, Ui::kSafeBottom}, kSheetSize);
    const Ui::Dialog dialog = Ui::AddDialog(root, "", Ui::kPurple, sheet);
    popup.m_upgradeTitleText = dialog.title;
    popup.m_upgradeImage = Ui::AddIcon(dialog.card, {}, Ui::Astride(Anchor::kTopLeft, {80, 10}, Vec2(190)));
    popup.m_closeButton = Ui::AddCloseButton(dialog.card, "UpgradeCloseBtn",
                                             Ui::Astride(Anchor::kTopRight, {-50, 0}, Vec2(Ui::kTouchSize)));
    AddLevels(popup, dialog.body);

    // After the close button, which the tutorial's backdrop must cover.
    popup.m_horizontalLayoutGroup = Ui::AddRow(dialog.card, "Rows", Ui::BottomBand(56, kRowSize.y));
    for (int index = 0; index < kRows; ++index)
        popup.m_gameUpgrades.emplace_back(AddUpgradeRow(popup.m_horizontalLayoutGroup->GetObject(), index));
    // A second node on the sheet's spot, added after the dialog so that its blocker covers the
    // cards too. The popup's m_sheet is this node's rectangle, not the card's.
    Object& cover = Ui::AddNode(root, "Sheet", sheet);
    popup.m_blockClickGO = Ui::AddBlocker(cover);
    popup.m_sheet = cover.Get<RectTransform>();
    return popup;
}

Template<> PointingHand()
{
    return {"PointingHand", [](Object& root) {
                // The root has no size; the picture is set off to the right and downwards from it.
                Ui::Place(root, Ui::Centered({}));
                Ui::AddIcon(root, "hand", Ui::Centered(Vec2(220), {50, -100}).Pivoted({0.4f, 0.9f}));
            }};
}

}  // namespace Quillo::Content
