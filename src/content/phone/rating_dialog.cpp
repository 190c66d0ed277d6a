/*
 * Builds a hidden popup once and lets the platform's rating service drive it. The service's
 * onOpened event shows the popup with a short pop, and a press on one of the three buttons hides
 * it and passes that button's answer to Close. The popup is then ready for the next opening.
 */
#include "content/kit/ui_frames.h"
#include "content/phone/phone_overlays.h"
#include "engine/motion/tweens.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/rating_prompt.h"

namespace Quillo::Content {
namespace {

using Answer = RatingPrompt::Answer;

class RatingDialog final : public Component {
public:
    Handle<Object> m_popup;
    Handle<Object> m_card;

    void AnswerWith(UI::PushButton& button, Answer answer)
    {
        // The answer is captured by value, because the press comes long after this call has
        // returned.
        button.onClick.Add(this, [this, answer] {
            m_popup->SetActive(false);
            Platform::Current().rating.Close(answer);
        });
    }

private:
    void OnCreate() override { Platform::Current().rating.onOpened.Add(this, &RatingDialog::Open); }

    void Open()
    {
        constexpr float kPopTime = 0.3f;
        m_popup->SetActive(true);
        // Every opening starts again from 0.6, or a second one would find the card at full size
        // and show no pop.
        m_card->SetLocalScale(Vec3(0.6f));
        Tweens::Scale(m_card, Vec3(1), kPopTime).SetEase(Ease::OutBack);
    }
};

/// Five in an arch, the middle one largest.
void AddStars(Object& body)
{
    // Works inwards, so the largest star is added last. The outer pair lands at x ±290, y -160
    // with size 140, the middle one at y -120 with size 190.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        const Vec2 offset{place * 145, -120 - place * place * 10};
        Ui::AddIcon(body, "star", Ui::Astride(Anchor::kTop, offset, Vec2(190 - std::abs(place) * 25)));
    }
}

}  // namespace

void AddRatingDialog(Object& canvas)
{
    Object& popup = Ui::AddNode(canvas, "RatingDialog");
    popup.SetActive(false);
    Ui::AddDimmer(popup);

    const Ui::Dialog frame = Ui::AddDialog(popup, "Enjoying Quillo?", Ui::kPurple, Ui::Centered({880, 980}));
    AddStars(frame.body);
    Ui::AddText(frame.body, "Put in a good word for the Boss!", Ui::kBody, Ui::TopBand(260, 140));

    // The component sits on the canvas rather than on the popup, so that hiding the popup does not
    // switch off the object that must reopen it.
    RatingDialog& dialog = canvas.Add<RatingDialog>();
    dialog.m_popup = popup;
    dialog.m_card = frame.card;
    const auto addAnswer = [&](const char* name, Color color, const char* text, const Ui::Spot& spot, Answer answer) {
        dialog.AnswerWith(Ui::AddButton(frame.body, name, color, text, spot), answer);
    };
    constexpr Vec2 kHalfWidth{370, 135};
    addAnswer("RateBtn", Ui::kGreen, "Rate it", Ui::BottomBand(170, 160), Answer::Rate);
    addAnswer("RateLaterBtn", Ui::kBlue, "Later", Ui::Pinned(Anchor::kBottomLeft, {}, kHalfWidth), Answer::Later);
    addAnswer("RateNeverBtn", Ui::kRed, "No, thanks", Ui::Pinned(Anchor::kBottomRight, {}, kHalfWidth), Answer::Never);
}

}  // namespace Quillo::Content
