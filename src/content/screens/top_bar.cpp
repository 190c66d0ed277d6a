#include "content/screens/top_bar.h"

#include "content/kit/ui.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

namespace Quillo::Content {
namespace {

constexpr Vec2 kMainPill{330, 96};
constexpr Vec2 kLootPill{270, 78};
constexpr float kPillGap = 14;
constexpr float kSlideAway = -520;  ///< How far a main counter leaves to the left.
constexpr float kLootSlideAway = 420;
constexpr float kButtonsRow = 170;    ///< Room for the game panel's buttons over the loot column.
constexpr float kIconScale = 1.25f;   ///< Of the pill's height.
constexpr float kIconCentre = 0.28f;  ///< From the pill's left end, of its height.

/// A dark pill with the currency's sticker over its left end. It is opaque, so that no number of the city shows
/// through it beside its own. The counter's own rectangle is the slot
/// in its column; the pill inside it is what slides, fades or folds.
CurrencyCounter& DressCounter(Object& slot, Vec2 pill)
{
    Ui::MarkBoard(slot);
    auto& counter = slot.Add<CurrencyCounter>();
    counter.m_canvasGroup = slot.Add<CanvasGroup>();

    const float height = pill.y;
    const BoxStyle style{.radius = Ui::kRound, .outline = 4, .outlineColor = Color::Hex(0x0E1026)};
    // The sticker reaches beyond the pill's end, but not beyond the slot.
    const float overhang = height * (kIconScale / 2 - kIconCentre);
    Image& back =
        Ui::AddBox(slot, "Pill", Palette::kInk, style, Ui::Pinned(Anchor::kRight, {}, {pill.x - overhang, height}));
    counter.m_rectTransformParent = back.GetRect();

    Label& label = Ui::AddText(back.GetObject(), "0", Ui::kHeading.Sized(height * 0.62f),
                               Ui::Filling({height * 0.95f, 4, height * 0.3f, 0}));
    counter.m_counterTextArray = {label};

    const Ui::OutlinedIcon sticker = Ui::AddOutlinedIcon(
        back.GetObject(), {}, Ui::Astride(Anchor::kLeft, {height * kIconCentre, 2}, Vec2(height * kIconScale)));
    counter.m_iconRect = sticker.icon.GetObject().Get<RectTransform>();
    counter.m_currencyIcon = sticker.icon;
    counter.m_currencyOutlineIcon = sticker.outline;
    counter.m_useOutline = true;
    return counter;
}

CurrencyCounter& AddMainCounter(Object& column, Currency::Type type)
{
    Object& slot = Ui::AddNode(column, "Counter", Ui::Centered(kMainPill));
    CurrencyCounter& counter = DressCounter(slot, kMainPill);
    counter.m_type = type;
    counter.m_useMove = true;
    counter.m_useFade = true;
    counter.m_hiddenOffset = {kSlideAway, 0};
    counter.m_moveEase = Ease::OutBack;
    counter.m_animationDuration = 0.4f;
    return counter;
}

void BuildLootCounter(Object& root)
{
    Ui::Place(root, Ui::Centered(kLootPill));
    CurrencyCounter& counter = DressCounter(root, kLootPill);
    counter.m_useLootApparition = true;
    counter.m_moveEase = Ease::OutBack;
    counter.m_animationDuration = 0.4f;
}

}  // namespace

MoneyTopCanvas& AddTopBar(Object& layer)
{
    Object& root = Ui::AddNode(layer, "MoneyTopCanvas");
    auto& bar = root.Add<MoneyTopCanvas>();

    const Ui::Spot left = Ui::Pinned(Anchor::kTopLeft, {Ui::kSafeSide, -Ui::kSafeTop}, {kMainPill.x, 0});
    LayoutGroup& main = Ui::AddColumn(root, "MainCurrencies", left.Pivoted(Anchor::kTop), kPillGap);
    main.m_fitsHeight = true;
    for (const Currency::Type type : {Currency::Type::Soft, Currency::Type::Hard, Currency::Type::Tile})
        bar.m_leftCurrencyCounterArray.emplace_back(AddMainCounter(main.GetObject(), type));

    const Ui::Spot right =
        Ui::Pinned(Anchor::kTopRight, {-Ui::kSafeSide, -Ui::kSafeTop - kButtonsRow}, {kLootPill.x, 1400});
    MoveAndFadeRectTransform& loot = Ui::AddSliding(root, "Loot", right, {kLootSlideAway, 0});
    loot.m_setActiveFalseWhenNotVisible = true;
    bar.m_LootParentMoveAndFade = loot;
    LayoutGroup& column = Ui::AddColumn(loot.GetObject(), "LootCurrencies",
                                        Ui::Pinned(Anchor::kTop, {}, {kLootPill.x, 0}).Pivoted(Anchor::kTop), kPillGap);
    column.m_fitsHeight = true;
    bar.m_rightVerticalLayout = column;
    bar.m_lootCounterPrefab = {"LootCounter", BuildLootCounter};
    return bar;
}

}  // namespace Quillo::Content
