/*
 * Drives a button's feedback, its hold-to-repeat and its dependence on ad availability. Taps and
 * hold repeats both end in OnClick, which plays the sound and raises `onClick`. The wish of the
 * caller and the ad state are combined in UpdateInteractableState, whose change event starts or
 * stops the shine, the bounce and the hold. Press, release and bounce all scale the same
 * transform, so each has to make way for the next.
 */
#include "game/ui/widgets/push_button.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/haptics.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo::UI {
namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kClickedScale = 1.1f;
constexpr float kScaleTime = 0.07f;

const SoundInfo* ClickSoundOf(PushButton::BtnType type)
{
    switch (type) {
    case PushButton::BtnType::Claim: return SoundKeys::UI::ClaimBtn;
    case PushButton::BtnType::Upgrade: return SoundKeys::UI::UpgradeBtn;
    case PushButton::BtnType::Normal: break;
    }
    return SoundKeys::UI::ClickBtn;
}

void Show(Object* part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

void SetSprites(const std::vector<Handle<Image>>& images, const Sprite& sprite)
{
    for (const Handle<Image>& image : images) {
        // An empty sprite hides its image, and a later one that is set brings it back.
        image->m_sprite = sprite;
        image->GetObject().SetActive(bool(sprite));
    }
}

}  // namespace

void PushButton::OnCreate()
{
    onTapped.Add(this, &PushButton::OnClick);
    onInteractableChange.Add(this, &PushButton::OnInteractableChange);
    m_canvasGroup = GetObject().Find<CanvasGroup>();

    if (m_adButton) {
        const GameConfig& config = ApplicationManager::Config();
        if (!config.application.enableAds)
            GetObject().SetActive(false);
        if (m_reviewModeText)
            m_reviewModeText->GetObject().SetActive(config.ads.reviewMode);
    }
}

void PushButton::OnEnable()
{
    if (m_adButton)
        RefreshAdState();
    // An ad button whose state has not changed needs its looks too.
    OnInteractableChange(IsInteractable());
}

void PushButton::OnUpdate()
{
    if (!m_repeatOnHold || !m_isHolding)
        return;
    // Both timers count seconds, and m_holdFrequency is the interval between clicks, not a rate.
    // The second timer starts full, so the first repeat comes as soon as the delay is over. The
    // reset to 0 drops the excess: with an interval of 0.1 and frames of 0.03 s, a click comes on
    // every fourth frame, 0.12 s apart.
    m_holdTimer += Time::Delta();
    if (m_holdTimer < m_holdDelay)
        return;
    m_holdFrequencyTimer += Time::Delta();
    if (m_holdFrequencyTimer > m_holdFrequency) {
        m_holdFrequencyTimer = 0;
        OnClick();
    }
}

void PushButton::OnDisable()
{
    if (IsInteractable() && m_isBouncing)
        StopBounce();
    // No release will reach it now.
    if (std::exchange(m_isPressed, false))
        PlayRelease(false);
    m_isHolding = false;
}

// A pause ends the hold for good; resuming does not take it up again without a new press.
void PushButton::OnPause(bool paused) { m_isHolding &= !paused; }

void PushButton::SetInteractable(bool interactable)
{
    m_isInteractable = interactable;
    UpdateInteractableState();
}

void PushButton::UpdateInteractableState()
{
    // m_isInteractable keeps what the caller asked for, apart from the state in effect. An ad
    // button that was enabled while no ad is available stays off, and comes on by itself once
    // RefreshAdState finds one.
    const bool wanted = m_isInteractable && (!m_adButton || m_isAdAvailable);
    if (wanted == IsInteractable())
        return;
    // The base state changes before the event is raised, so a listener that asks IsInteractable
    // gets the new answer.
    Button::SetInteractable(wanted);
    onInteractableChange.Raise(wanted);
}

void PushButton::OnInteractableChange(bool interactable)
{
    if (m_isShining)
        interactable ? StartShine() : StopShine();
    if (m_isBouncing)
        interactable ? StartBounce() : StopBounce();
    Show(m_veil, !interactable);
    // Losing interactivity ends a hold, and regaining it does not start one.
    m_isHolding &= interactable;
}

void PushButton::SetAdButton(bool adButton)
{
    m_adButton = adButton;
    // AddIfAbsent keeps repeated calls from subscribing this button twice.
    if (adButton)
        ApplicationManager::onRewardedVideoAvailabilityChange.AddIfAbsent(this, &PushButton::RefreshAdState);
}

void PushButton::UpdateIsAdAvailable()
{
    // Every ad button asks about this one placement, whichever it goes on to show.
    m_isAdAvailable = ApplicationManager::CanWatchRewardedVideo("RV_WinPanel_GaugeMultiplyReward");
}

void PushButton::RefreshAdState()
{
    // The availability has to be read first, because the interactable state is worked out from it.
    UpdateIsAdAvailable();
    UpdateInteractableState();
}

void PushButton::OnPointerDown(const Pointer&)
{
    // Cleared even when the press is refused, so that a click from an earlier press cannot colour
    // the next release.
    m_isClicked = false;
    if (!CanInteract())
        return;

    if (m_bounceOnClick) {
        // The idle bounce would fight the press over the same scale. m_isBouncing stays set, which
        // lets OnPointerUp start the bounce again.
        if (m_isBouncing)
            StopBounce();
        m_isPressed = true;
        m_pressScale.Kill();
        m_pressScale = Tweens::Scale(&m_animationTransform->GetTransform(), kPressedScale, kScaleTime);
    }
    if (m_repeatOnHold) {
        m_isHolding = true;
        m_holdTimer = 0;
        // Filled in advance so that the first repeat does not wait a further interval after
        // m_holdDelay.
        m_holdFrequencyTimer = m_holdFrequency;
    }
}

void PushButton::OnPointerUp(const Pointer& pointer)
{
    m_isHolding = false;
    m_isPressed = false;
    if (m_bounceOnClick) {
        if (m_isBouncing && IsInteractable())
            StartBounce();
        // m_isClicked is true here if OnClick has run since the press, as it does for a hold that
        // has repeated; the release then overshoots.
        PlayRelease(m_isClicked);
    }
    m_isClicked = false;
    Button::OnPointerUp(pointer);
}

// Runs once for a tap and again for each repeat of a hold, so one long press can raise `onClick`,
// play the sound and send the analytics event many times.
void PushButton::OnClick()
{
    m_isClicked = true;
    if (m_bounceOnClick)
        PlayRelease(true);
    SoundManager::Instance()->PlaySound(ClickSoundOf(m_btnType));
    onClick.Raise();
    AnalyticsManager::SendEvent("button_clicked", {{"button_name", GetObject().Name()}});
    Platform::Current().haptics.Play(HapticType::Selection);
    if (m_playPSOnClick && m_clickParticles)
        m_clickParticles->Play();
}

void PushButton::PlayRelease(bool overshoots)
{
    Transform* body = &m_animationTransform->GetTransform();
    const TweenSequence sequence = Tweens::Sequence(this);
    // With the overshoot the body goes to 1.1 and then to 1, taking 0.14 s; without it, straight
    // to 1 in 0.07 s.
    if (overshoots)
        sequence.Append(Tweens::Scale(body, kClickedScale, kScaleTime));
    // The press tween may still be shrinking the body, and two tweens on one scale would overwrite
    // each other.
    m_pressScale.Kill();
    m_pressScale = sequence.Append(Tweens::Scale(body, 1, kScaleTime));
}

void PushButton::StartShine()
{
    // A repeated start replaces the pending one, so the delay counts from the latest call.
    m_shineStart.Kill();
    m_shineStart = Tweens::After(m_shineStartDelay, {this, &PushButton::ActivateShine});
}

void PushButton::ActivateShine()
{
    if (!m_shineImage)
        return;
    // Puts the strip back at its start before the end is measured from its position; otherwise
    // each activation would begin further along.
    StopShine();
    Transform& strip = m_shineImage->GetTransform();
    // The strip travels its own width plus the button's: 40 wide on a button of 200, it moves by
    // 240.
    const float end = strip.LocalPosition().x + m_shineImage->GetRect().Size().x + GetRect().Size().x;
    m_shine = Tweens::Sequence(this)
                  .Append(Tweens::LocalMove(&strip, Axis::X, end, 0.8f * m_shineDuration).SetEase(Ease::Linear))
                  .AppendInterval(m_shinePauseDuration)
                  .SetLoops(kForever);
}

void PushButton::StopShine()
{
    if (!m_shineImage)
        return;
    m_shine.Kill();
    RectTransform& strip = m_shineImage->GetRect();
    // The start lies half the strip's size to the negative side of its anchor, so a strip of 40 by
    // 60 is put at (-20, -30).
    strip.SetAnchoredPosition(strip.Size() * -0.5f);
}

void PushButton::StartBounce()
{
    m_bounceStart.Kill();
    m_bounceStart = Tweens::After(m_bounceStartDelay, {this, &PushButton::ActivateBounce});
}

void PushButton::ActivateBounce()
{
    // Ends an earlier loop and resets the scale, so that the new punch starts from 1.
    StopBounce();
    m_bounce =
        Tweens::Sequence(this)
            .Append(Tweens::PunchScale(&m_animationTransform->GetTransform(), Vec3(0.1f), m_bounceDuration, 10, 0.6f))
            .AppendInterval(m_bouncePauseDuration)
            .SetLoops(kForever);
}

void PushButton::StopBounce()
{
    m_bounce.Kill();
    // A killed punch leaves the scale wherever it was, hence the reset. It assumes that the body
    // rests at scale 1, as the release does.
    m_animationTransform->GetTransform().SetLocalScale(1);
}

std::string PushButton::Text() const
{
    // Reading prefers m_texts and takes the first label, whereas SetText writes to both lists and
    // so keeps them alike.
    const std::vector<Handle<Label>>& labels = m_texts.empty() ? m_textMeshs : m_texts;
    return labels.empty() ? "" : labels.front()->Text();
}

void PushButton::SetText(std::string_view text)
{
    for (const auto* labels : {&m_texts, &m_textMeshs}) {
        for (const Handle<Label>& label : *labels)
            label->SetText(text);
    }
}

Vec2 PushButton::TextAligmentOption() const
{
    // Alignment concerns m_textMeshs alone; a button that has just m_texts reports a default
    // vector.
    return m_textMeshs.empty() ? Vec2() : m_textMeshs.front()->m_style.alignment;
}

void PushButton::SetTextAligmentOption(Vec2 alignment)
{
    for (const Handle<Label>& label : m_textMeshs)
        label->m_style.alignment = alignment;
}

Sprite PushButton::Icon() const { return m_icons.empty() ? Sprite() : m_icons.front()->m_sprite; }

void PushButton::SetIcon(const Sprite& sprite) { SetSprites(m_icons, sprite); }

Sprite PushButton::OutlineIcon() const { return m_outlineIcons.empty() ? Sprite() : m_outlineIcons.front()->m_sprite; }

void PushButton::SetOutlineIcon(const Sprite& sprite) { SetSprites(m_outlineIcons, sprite); }

void PushButton::ShowNotification(std::string_view notificationTxt)
{
    // The badge appears even without a text label, as a plain mark.
    Show(m_notificationParent, true);
    if (m_notificationText)
        m_notificationText->SetText(notificationTxt);
}

void PushButton::HideNotification() { Show(m_notificationParent, false); }

void PushButton::SetSelected(bool active) { Show(m_selectionMark, active); }

void PushButton::Fade(float fadeValue, float time)
{
    if (!m_canvasGroup)
        return;
    // The fade is not kept in a member, so an earlier one is stopped through its target. Without
    // this it would go on writing the alpha, even after an immediate change with a time of 0.
    Tweens::Kill(m_canvasGroup);
    if (time > 0)
        Tweens::Fade(m_canvasGroup, fadeValue, time);
    else
        m_canvasGroup->m_alpha = fadeValue;
}

}  // namespace Quillo::UI
