/*
 * Builds the price list that floats over a trader and the picture for the upgrade popup.
 * AddTradeDisplays sets up a pool whose prefab is BuildConditionDisplay, and that widget in turn
 * carries BuildRow as the template for its rows. The builders only create nodes and hand them to
 * the display components; the texts start empty.
 */
#include "content/trade/trade_displays.h"

#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "game/ui/displays/currency_display.h"
#include "game/world/trade/trade_condition_display.h"
#include "game/world/trade/trade_upgradable.h"

namespace Quillo::Content {
namespace {

constexpr Vec2 kRowSize{330, 84};
constexpr float kAboveTrader = 0.2f;  ///< Units above the trader's head point, before projection.

/// An outlined icon with an optional amount beside it.
CurrencyDisplay& AddCurrency(Object& parent, std::string name, const Ui::Spot& spot, float height)
{
    Object& node = Ui::AddNode(parent, std::move(name), spot);
    auto& display = node.Add<CurrencyDisplay>();
    display.m_useOutline = true;
    const Ui::OutlinedIcon icon = Ui::AddOutlinedIcon(node, {}, Ui::Pinned(Anchor::kLeft, {}, Vec2(height)));
    display.m_currencyIcon = icon.icon;
    display.m_currencyOutlineIcon = icon.outline;
    // The icon is a square of side `height`, so the text starts a tenth of that beyond it: for 84
    // the icon ends at 84 and the text begins at 92.4.
    display.m_currencyText = Ui::AddText(node, "", Ui::kHeading.Sized(height * 0.62f).Aligned(Anchor::kLeft),
                                         Ui::Filling({height * 1.1f, 0, 0, 0}));
    return display;
}

/// Loot, an arrow, and what a piece of it pays.
void BuildRow(Object& root)
{
    Ui::Place(root, Ui::Centered(kRowSize));
    auto& row = root.Add<TradeDisplay>();
    const float height = kRowSize.y;
    row.m_baseCurrencyDisplay = AddCurrency(root, "Loot", Ui::Pinned(Anchor::kLeft, {4, 0}, Vec2(height)), height);
    Ui::AddText(root, ">", Ui::kHeading.Sized(56), Ui::Pinned(Anchor::kLeft, {height + 4, 0}, {44, height}));
    // Across the 330 units the loot takes 4 to 88, the arrow 88 to 132 and the pay 136 to 326, so
    // changing one width means shifting the others.
    row.m_givenCurrencyDisplay = AddCurrency(
        root, "Pays", Ui::Pinned(Anchor::kRight, {-4, 0}, {kRowSize.x - height - 56, height}), height * 0.8f);
}

void BuildConditionDisplay(Object& root)
{
    // The height starts at 0 because the column fits it to the rows; the pivot at the bottom makes
    // the list grow upwards, away from the trader's head.
    Ui::Place(root, Ui::Centered({kRowSize.x + 40, 0}).Pivoted(Anchor::kBottom));
    auto& display = root.Add<TradeConditionDisplay>();
    display.m_uiFollower = UIFollower::AddTo(root);
    root.Get<Board>().m_priority = BoardRank::kSign;
    display.m_uiFollower->m_worldOffset = {0, kAboveTrader, 0};
    auto& anim = root.Add<TransformTweenAnim>();
    anim.m_easeInType = Ease::OutBack;
    anim.m_easeOutType = Ease::InQuint;
    display.m_transformTweenAnim = anim;

    // The widget is its column of rows, so that its board is as tall as the rows that show.
    auto& column = root.Add<LayoutGroup>();
    column.m_kind = LayoutGroup::Kind::Column;
    column.m_spacing = Vec2(8);
    column.m_fitsHeight = true;
    column.m_padding = Insets::All(14);
    Image& pill = Ui::AddBox(root, "Pill", Palette::kInk.WithAlpha(0.82f), Ui::Inked(48, 4));
    // The pill is a child of the column too. Without this flag it would be laid out as one more
    // row instead of lying behind them all.
    pill.GetObject().Get<RectTransform>().m_ignoresLayout = true;
    display.m_tradeDisplaysRectTFM = &root;
    display.m_tradeDisplayPrefab = {"TradeDisplay", BuildRow};
}

void BuildUpgradePicture(Object& root)
{
    Ui::Place(root, Ui::Filling());
    auto& picture = root.Add<TradeUpgradableDisplay>();
    picture.m_upgradeImageBackground = Ui::AddBox(root, "Background", kWhite, Ui::Inked(36));
    const Ui::OutlinedIcon icon = Ui::AddOutlinedIcon(root, {}, Ui::Filling({34, 54, 34, 24}));
    picture.m_iconImage = icon.icon;
    picture.m_outlineIconImage = icon.outline;
    picture.m_upgradedName = Ui::AddText(root, "", Ui::kCaption.Sized(36), Ui::BottomBand(4, 46, 8));
}

}  // namespace

void AddTradeDisplays(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "TradeDisplays", SortOrder::kWorldDisplays);
    // The canvas stays inactive until the pool has its size and prefab, so that the pool does not
    // start up with those fields unset.
    canvas.SetActive(false);
    Object& node = Ui::AddNode(canvas, "TradeConditionDisplayPool", Ui::Pinned(Anchor::kBottomLeft, {}, {}));
    auto& pool = node.Add<TradeConditionDisplayPool>();
    pool.m_poolStartSize = 6;
    pool.m_poolPrefab = {"TradeConditionDisplay", BuildConditionDisplay};
    canvas.SetActive(true);
}

Template<AUpgradableDisplay> TradeUpgradePicture() { return {"TradeUpgradePicture", BuildUpgradePicture}; }

}  // namespace Quillo::Content
