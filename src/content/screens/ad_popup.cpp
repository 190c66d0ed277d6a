/*
 * Builds the popup that offers a reward for an advert, and wires its parts into the AdPopup
 * component. The card has two ribbons, a picture, an outcome line and a column of buttons. Which
 * picture and headline belong to an offer is looked up by its placement, from a table that is
 * copied into the popup here.
 */
#include "content/screens/ad_popup.h"

#include "content/kit/ui.h"
#include "engine/canvas/icons.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

constexpr Vec2 kCardSize{900, 1120};
constexpr Vec2 kPictureSize{360, 360};
// The picture starts at 30 and is 360 high, so it ends at 390 and leaves 20 free.
constexpr float kOutcomeTop = 410;  ///< Below the picture, from the top of the card's body.
constexpr Vec2 kOutcomeSize{780, 140};
constexpr Vec2 kClaimSize{620, 170};
constexpr Vec2 kDeclineSize{560, Ui::kTouchSize};

/// What each offer shows, by its placement: its picture and, for an offer that has no description, the ribbon's
/// words.
struct OfferLook {
    const char* placement;
    const char* picture;
    const char* headline = nullptr;
};

// The placement is the key for both lookups, so it must match the offer's own spelling exactly.
constexpr OfferLook kLooks[] = {
    {"RV_BribeAdEvent", "handcuffs"},
    {"RV_ReviveAdEvent", "revive"},
    {"RV_OfferAdEvent", "cash_case", "Cash Drop!"},
    {"RV_MinigameEndx3AdEvent", "cash_bag"},
};

// Registers a picture for every look but a headline only where there is one, here just "Cash
// Drop!".
void AddPicture(AdPopup& popup, Object& body)
{
    Object& stage = Ui::AddNode(body, "Picture", Ui::TopBand(30, kPictureSize.y));
    Ui::AddGlow(stage, Ui::kGold.WithAlpha(0.55f), Ui::Centered(kPictureSize * 1.3f));
    popup.m_pictureImage = Ui::AddIcon(stage, {}, Ui::Centered(kPictureSize));
    for (const OfferLook& look : kLooks) {
        popup.m_pictures.Add(look.placement, Icons::Get(look.picture));
        if (look.headline)
            popup.m_headlines.Add(look.placement, look.headline);
    }
}

void AddOutcome(AdPopup& popup, Object& body)
{
    popup.m_outcomeText = Ui::AddText(body, "", Ui::kBody, Ui::Pinned(Anchor::kTop, {0, -kOutcomeTop}, kOutcomeSize));
    popup.m_outcomeText->GetObject().SetName("AdOutcome");
}

void AddButtons(AdPopup& popup, Object& body)
{
    // The height holds one claim button, a gap and the decline button, so it fits when one of the
    // two claim buttons is hidden.
    auto& column = Ui::AddColumn(body, "Buttons", Ui::BottomBand(0, kClaimSize.y + Ui::kTouchGap + kDeclineSize.y));
    Object& buttons = column.GetObject();
    const Ui::Spot claim = Ui::Centered(kClaimSize);
    popup.m_rewardedBtn = Ui::AddVideoButton(buttons, "AdClaimBtn", "", claim);
    popup.m_fakeRvBtn = Ui::AddButton(buttons, "AdFreeBtn", Ui::kGreen, "", claim, "gift");
    popup.m_noThanksBtn = Ui::AddButton(buttons, "AdNoThanksBtn", Ui::kRed, "", Ui::Centered(kDeclineSize));
    // A group of its own lets this button fade apart from the rest of the card.
    popup.m_noThanksBtn->GetObject().Add<CanvasGroup>();
    popup.m_rectTransformsToRebuild.emplace_back(column);
}

}  // namespace

AdPopup& AddAdPopup(Object& layer)
{
    Object& root = Ui::AddNode(layer, "AdPopup");
    auto& popup = root.Add<AdPopup>();
    popup.m_showDuration = popup.m_hideDuration = 0.3f;

    // Cast to the plain popup's frame: these offers end through their own buttons, never a close button.
    const Ui::PopupFrame frame =
        Ui::AddPopupFrame(static_cast<Quillo::UI::AUIPopup&>(popup), "", Ui::kRed, Ui::Centered(kCardSize));
    popup.m_canvasGroup = frame.group;
    // Starts invisible, so the card does not flash up before it is shown.
    popup.m_canvasGroup->m_alpha = 0;
    popup.m_descText = frame.title;
    // The label's parent is the ribbon, kept so that the band can be hidden along with its words.
    popup.m_descRibbon = frame.title.GetTransform().Parent();
    Label& goodNews = Ui::AddRibbon(frame.card, "", Ui::kGold, Ui::RibbonSpot());
    goodNews.GetTransform().Parent()->SetName("GoodNewsRibbon");
    popup.m_goodNewsText = goodNews;
    popup.m_goodNewsRibbon = goodNews.GetTransform().Parent();
    popup.m_card = frame.card.Get<RectTransform>();
    popup.m_dimmer = frame.dimmer.GetObject();
    AddPicture(popup, frame.body);
    AddOutcome(popup, frame.body);
    AddButtons(popup, frame.body);
    return popup;
}

}  // namespace Quillo::Content
