/*
 * Places a note on the timeline, pulses it on the beats and plays out its judgement. Init must
 * come first: it stores the data that picks the look and subscribes to the beat. AnimateNote ends
 * that subscription, after which m_scaleTween belongs to the closing animation.
 */
#include "game/minigames/lowrider/lowrider_note_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"

namespace Quillo {
namespace {

constexpr float kBeatPunch = 0.1f;
constexpr float kBeatPunchDuration = 0.3f;
constexpr float kMissScale = 0.9f;
constexpr float kMissDuration = 0.5f;
constexpr float kHitScale = 1.7f;
constexpr float kHitDuration = 0.3f;

}  // namespace

void LowriderNoteUI::Init(const LowriderNoteData& data, float xPos)
{
    LowriderMinigameBehaviour::onBeatAction.Add(this, &LowriderNoteUI::BounceInRhythm);
    m_rectTransformParent->SetAnchoredPosition({xPos, 0});
    // Set before ShowLook, which picks the look by m_data.noteType.
    m_data = data;
    for (const Handle<Object>& look : m_idleNoteSkinContainer)
        look->SetActive(false);
    ShowLook(m_idleNoteSkinContainer, true);
    for (const Handle<Object>& look : m_missNoteSkinContainer)
        look->SetActive(false);
}

void LowriderNoteUI::ShowLook(const std::vector<Handle<Object>>& looks, bool visible)
{
    // A type without a look of its own shows none.
    if (HasIndex(looks, int(m_data.noteType)) && looks[size_t(m_data.noteType)])
        looks[size_t(m_data.noteType)]->SetActive(visible);
}

void LowriderNoteUI::BounceInRhythm()
{
    m_scaleTween.Kill();
    Transform& frame = m_rectTransformParent->GetTransform();
    // A beat can cut off the previous punch, so the next one starts from scale 1 again.
    frame.SetLocalScale(1);
    m_scaleTween = Tweens::PunchScale(&frame, Vec3(kBeatPunch), kBeatPunchDuration, 0, 0);
}

void LowriderNoteUI::AnimateNote(TimingJudgement judgement)
{
    // Unsubscribes first: a later beat would kill the closing scale tween and put the frame back
    // to 1.
    Clear();
    m_scaleTween.Kill();
    m_fadeTween.Kill();
    // BAD is a mix: it wears the miss look, yet takes the hit's path below, popping to 1.7 instead
    // of shrinking to 0.9.
    const bool isMissed = judgement == TimingJudgement::BAD || judgement == TimingJudgement::MISS;
    if (isMissed) {
        ShowLook(m_idleNoteSkinContainer, false);
        ShowLook(m_missNoteSkinContainer, true);
    }
    Object& frame = m_rectTransformParent->GetObject();
    // A miss stays under the scrolling parent, so it drifts on past the hit line as it fades.
    if (judgement == TimingJudgement::MISS) {
        m_scaleTween = Tweens::Scale(&frame, kMissScale, kMissDuration).SetEase(Ease::Linear);
        m_fadeTween = Tweens::Fade(m_canvasGroup.Get(), 0, kMissDuration).SetEase(Ease::Linear);
        return;
    }
    // A hit pops where it was met, and no longer scrolls.
    if (Object* container = frame.Parent(); container && container->Parent())
        frame.SetParent(container->Parent());
    m_scaleTween = Tweens::Scale(&frame, kHitScale, kHitDuration).SetEase(Ease::OutQuart);
    m_fadeTween = Tweens::Fade(m_canvasGroup.Get(), 0, kHitDuration).SetEase(Ease::Linear);
}

void LowriderNoteUI::Clear() { LowriderMinigameBehaviour::onBeatAction.Remove(this, &LowriderNoteUI::BounceInRhythm); }

// Clear may have run already, from AnimateNote or the screen's Clean, so removing the listener has
// to bear repeating.
void LowriderNoteUI::OnDestroy()
{
    Clear();
    m_scaleTween.Kill();
    m_fadeTween.Kill();
}

}  // namespace Quillo
