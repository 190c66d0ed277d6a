#pragma once

#include "engine/canvas/button.h"
#include "engine/motion/tween.h"
#include "engine/render/texture.h"

#include <string>
#include <vector>

namespace Quillo {
class CanvasGroup;
class Image;
class Label;
class ParticleEmitter;
}  // namespace Quillo

namespace Quillo::UI {

/// The button of every screen: it bounces, sounds, buzzes and reports its clicks, and can repeat while it is held.
/// Every part but the animated rectangle is optional. Times are seconds.
class PushButton : public Button {
public:
    enum class BtnType { Normal, Claim, Upgrade };

    BtnType m_btnType = BtnType::Normal;  ///< Chooses the click's sound.
    Handle<RectTransform> m_animationTransform;
    Handle<Object> m_veil;  ///< Shown while it cannot be pressed.
    Handle<Object> m_selectionMark;
    bool m_playPSOnClick = true;
    Handle<ParticleEmitter> m_clickParticles;
    std::vector<Handle<Label>> m_texts;
    std::vector<Handle<Label>> m_textMeshs;  ///< Labels that also follow SetTextAligmentOption().
    std::vector<Handle<Image>> m_icons;
    std::vector<Handle<Image>> m_outlineIcons;
    Handle<Object> m_notificationParent;
    Handle<Label> m_notificationText;
    Handle<Label> m_reviewModeText;

    bool m_isShining = false;
    Handle<Image> m_shineImage;
    float m_shineStartDelay = 0.5f;
    float m_shinePauseDuration = 2;
    float m_shineDuration = 2;

    bool m_isBouncing = false;
    float m_bounceStartDelay = 0.5f;
    float m_bouncePauseDuration = 2;
    float m_bounceDuration = 0.4f;
    bool m_bounceOnClick = false;

    bool m_repeatOnHold = false;
    float m_holdFrequency = 0.12f;  ///< Between repeats.
    float m_holdDelay = 0.4f;       ///< Before the first.

    Event<> onClick;
    Event<bool> onInteractableChange;

    /// The screen's wish. IsInteractable() also asks, of an ad button, that a video be ready.
    void SetInteractable(bool interactable) override;
    void UpdateInteractableState();

    bool IsAdButton() const { return m_adButton; }
    /// At run time, follow it with UpdateIsAdAvailable() and UpdateInteractableState().
    void SetAdButton(bool adButton);
    void UpdateIsAdAvailable();

    /// Each getter reads the first label or image, and is empty without one.
    std::string Text() const;
    void SetText(std::string_view text);
    Vec2 TextAligmentOption() const;
    void SetTextAligmentOption(Vec2 alignment);
    Sprite Icon() const;
    void SetIcon(const Sprite& sprite);
    Sprite OutlineIcon() const;
    void SetOutlineIcon(const Sprite& sprite);

    void ShowNotification(std::string_view notificationTxt = {});
    void HideNotification();
    void SetSelected(bool active);
    /// Needs a CanvasGroup on its object.
    void Fade(float fadeValue, float time);

    virtual void OnClick();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    void RefreshAdState();
    void OnInteractableChange(bool interactable);
    void PlayRelease(bool overshoots);

    void StartShine();
    void ActivateShine();
    void StopShine();
    void StartBounce();
    void ActivateBounce();
    void StopBounce();

    Handle<CanvasGroup> m_canvasGroup;
    Tween m_shine;
    Tween m_shineStart;
    Tween m_bounce;
    Tween m_bounceStart;
    Tween m_pressScale;
    float m_holdTimer = 0;
    float m_holdFrequencyTimer = 0;
    bool m_isPressed = false;
    bool m_isHolding = false;
    bool m_isClicked = false;  ///< Since the finger came down.
    bool m_adButton = false;
    bool m_isInteractable = true;
    bool m_isAdAvailable = false;
};

}  // namespace Quillo::UI
