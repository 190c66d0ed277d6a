/*
 * Drives the popup that offers a reward for a video, using an offer that counts how often it was
 * claimed or declined. Open() shows the popup, hands it the offer through Init() and waits for it
 * to appear. The test and the popup then share the same offer object, so a test can change a field
 * while the popup is up and either call Init() again or let the popup notice. The outcomes are
 * read from the offer's counters, the rest from the popup's widgets.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "game/activities/offers/ad_event.h"
#include "game/core/helpers/math_helper.h"
#include "game/ui/main_scene/ad_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::AdPopup;
using Scene::MainScene::UI::MainSceneUIManager;

/// An offer that counts its outcomes.
struct CountingOffer final : ARewardedAdEvent {
    std::string GetAdBtnEventName() const override { return "RV_CountingOffer"; }
    std::string GetAdBtnText() const override { return "TAKE"; }
    std::string GetAdDescText() const override { return description; }
    // An amount of 0 stands for no amount, and the claim button then shows GetAdBtnText() instead.
    Currency GetAdCurrencyValue() const override { return {Currency::Type::Soft, amount}; }
    // Asked again while the popup is open, not just at Init(): some tests change it afterwards and
    // expect the popup to react.
    bool HoldsThePlayer() const override { return holds; }
    bool IsGoodNews() const override { return goodNews; }
    void RewardedBehaviour() override { ++claims; }
    void NoThanksBehaviour() override { ++declines; }

    std::string description = "Deal?";
    uint64_t amount = 0;
    bool holds = false;
    bool goodNews = false;
    int claims = 0;
    int declines = 0;
};

class AdPopupTest : public GameTest {
protected:
    void SetUp() override { Start(R"(--save {"haveCompleteTutorial":true})"); }

    AdPopup& Open()
    {
        AdPopup& popup = FindInScene<MainSceneUIManager>()->OpenPopup<AdPopup>();
        popup.Init(m_offer);
        Do("wait 0.5");
        return popup;
    }

    static bool Shows(const Handle<UI::PushButton>& button) { return button->GetObject().IsActive(); }

    // Held by the fixture as well, so the counters can still be read after the popup has closed.
    std::shared_ptr<CountingOffer> m_offer = std::make_shared<CountingOffer>();
};

TEST_F(AdPopupTest, TheFirstClaimIsFreeWithoutADeclineThenAVideoWithOne)
{
    AdPopup& popup = Open();
    EXPECT_TRUE(Shows(popup.m_fakeRvBtn));
    EXPECT_FALSE(Shows(popup.m_rewardedBtn));
    // With the half second in Open() this is longer than the wait after which a decline appears on
    // a video offer below, so its absence here is not a matter of time.
    Do("wait 4");
    EXPECT_FALSE(Shows(popup.m_noThanksBtn));
    Do("tap AdFreeBtn");
    EXPECT_EQ(m_offer->claims, 1);
    Do("wait 0.5");
    EXPECT_FALSE(popup.GetObject().IsActive());

    // The same offer again: its free claim is used up, so the button for a video takes the place
    // of the free one.
    Open();
    EXPECT_TRUE(Shows(popup.m_rewardedBtn));
    EXPECT_FALSE(Shows(popup.m_fakeRvBtn));
    EXPECT_FALSE(Shows(popup.m_noThanksBtn));
    // The decline is held back at first. It is missing half a second after opening and there after
    // four.
    Do("wait 3.5");
    EXPECT_TRUE(Shows(popup.m_noThanksBtn));
    // A second press, before the close has taken the popup away, changes nothing.
    popup.m_noThanksBtn->onClick.Raise();
    popup.m_noThanksBtn->onClick.Raise();
    EXPECT_EQ(m_offer->declines, 1);
    // The free claim left one entry in the save, and declining adds none.
    EXPECT_EQ(Datas().freeRVSaves.Count(), 1);
}

TEST_F(AdPopupTest, AnAmountShowsOnTheClaimWithItsIconAndNoneShowsTheOffersText)
{
    m_offer->amount = 15'300;
    AdPopup& popup = Open();
    const UI::PushButton& claim = *popup.m_fakeRvBtn;
    // The expected text comes from the game's own formatter, so the test checks that the amount is
    // shown, not how it is written.
    EXPECT_EQ(claim.Text(), Helpers::MathHelper::ConvertToEngineeringNotation(15'300, 3, 3));
    EXPECT_EQ(claim.Icon().texture,
              ApplicationManager::Assets().currencyAssetDictionary.At(Currency::Type::Soft).sprite.texture);
    EXPECT_EQ(claim.m_textMeshs.front()->m_style.alignment, Anchor::kLeft);

    m_offer->amount = 0;
    // Init() on an open popup must undo what the last offer left: the icon goes and the text
    // returns to the centre.
    popup.Init(m_offer);
    EXPECT_EQ(claim.Text(), "TAKE");
    EXPECT_FALSE(claim.Icon());
    EXPECT_EQ(claim.m_textMeshs.front()->m_style.alignment, Anchor::kCenter);
}

TEST_F(AdPopupTest, AnOfferWithoutADescriptionShowsNoEmptyRibbon)
{
    AdPopup& popup = Open();
    ASSERT_TRUE(popup.m_descRibbon);
    EXPECT_TRUE(popup.m_descRibbon->IsActive());

    m_offer->description.clear();
    popup.Init(m_offer);
    EXPECT_FALSE(popup.m_descRibbon->IsActive());
    m_offer->description = "Deal?";
    // A ribbon hidden for an empty description has to come back for the next offer that has one.
    popup.Init(m_offer);
    EXPECT_TRUE(popup.m_descRibbon->IsActive());
    EXPECT_EQ(popup.m_descText->Text(), "Deal?");
}

TEST_F(AdPopupTest, GoodNewsWearsItsOwnRibbon)
{
    m_offer->goodNews = true;
    AdPopup& popup = Open();
    EXPECT_TRUE(popup.m_goodNewsRibbon->IsActive());
    EXPECT_FALSE(popup.m_descRibbon->IsActive());
    EXPECT_EQ(popup.m_goodNewsText->Text(), "Deal?");

    m_offer->goodNews = false;
    // The two ribbons exclude each other, so Init() has to switch one off as well as the other on.
    popup.Init(m_offer);
    EXPECT_FALSE(popup.m_goodNewsRibbon->IsActive());
    EXPECT_TRUE(popup.m_descRibbon->IsActive());
}

TEST_F(AdPopupTest, ABandKeptClearAboveMovesTheCardDownUntilTheClose)
{
    AdPopup& popup = Open();
    RectTransform& card = *popup.m_card;
    const Vec2 home = card.AnchoredPosition();
    // Taken before the card moves. Screen y grows upwards, so a lower limit is a smaller number.
    const float ribbonTop = popup.m_descRibbon->Get<RectTransform>().ScreenRect().max.y;
    // The ribbon is the top of the card and must end at the limit: with its top at 900, a limit of
    // 700 moves the card down by 200. The dimmer goes off meanwhile.
    popup.KeepClearAbove(ribbonTop - 200);
    EXPECT_FLOAT_EQ(popup.m_descRibbon->Get<RectTransform>().ScreenRect().max.y, ribbonTop - 200);
    EXPECT_FALSE(popup.m_dimmer->IsActive());
    // A band that is clear already moves nothing.
    popup.KeepClearAbove(ribbonTop);
    EXPECT_FLOAT_EQ(popup.m_descRibbon->Get<RectTransform>().ScreenRect().max.y, ribbonTop - 200);

    Do("tap AdFreeBtn");
    Do("wait 0.5");
    // The popup is used again, so closing has to undo the shift and the dimmer; otherwise the next
    // offer would open out of place.
    EXPECT_EQ(card.AnchoredPosition(), home);
    // The popup is closed by now, so the dimmer's own flag is read rather than whether it can be
    // seen.
    EXPECT_TRUE(popup.m_dimmer->IsActiveSelf());
}

TEST_F(AdPopupTest, TheBackKeyClosesAnOfferWithoutAnOutcomeUnlessItHoldsThePlayer)
{
    m_offer->holds = true;
    AdPopup& popup = Open();
    Do("back");
    Do("wait 0.5");
    EXPECT_TRUE(popup.GetObject().IsActive());

    m_offer->holds = false;
    Do("back");
    Do("wait 0.5");
    EXPECT_FALSE(popup.GetObject().IsActive());
    // Closing with the back key is neither a claim nor a decline.
    EXPECT_EQ(m_offer->claims + m_offer->declines, 0);
}

TEST_F(AdPopupTest, AnOfferThatHeldThePlayerClosesWhenHeIsLetGoOtherwise)
{
    m_offer->holds = true;
    AdPopup& popup = Open();
    // It is the change from holding to not holding that closes the popup. An offer that never held
    // the player stays open, as the wait of four seconds in the first test shows.
    m_offer->holds = false;
    Do("wait 0.5");
    EXPECT_FALSE(popup.GetObject().IsActive());
    EXPECT_EQ(m_offer->claims + m_offer->declines, 0);
}

TEST_F(AdPopupTest, AnOfferThatHoldsThePlayerGivesWayToNoOtherUntilItIsAnswered)
{
    m_offer->holds = true;
    AdPopup& popup = Open();
    const auto next = std::make_shared<CountingOffer>();
    next->holds = true;
    // The popup keeps the offer it has and remembers the new one. Replacing it would lose an offer
    // that the player still has to answer.
    popup.Init(next);
    EXPECT_EQ(popup.AdEvent(), m_offer.get());

    Do("tap AdFreeBtn");
    EXPECT_EQ(m_offer->claims, 1);
    Do("wait 0.5");
    // The claim ends the first offer, and the popup stays up for the one that waited instead of
    // closing.
    EXPECT_TRUE(popup.GetObject().IsActive());
    EXPECT_EQ(popup.AdEvent(), next.get());

    next->holds = false;
    Do("wait 0.5");
    EXPECT_FALSE(popup.GetObject().IsActive());
    EXPECT_EQ(next->claims + next->declines, 0);
}

}  // namespace
}  // namespace Quillo
