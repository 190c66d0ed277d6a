#pragma once

#include "engine/base/color.h"
#include "engine/base/containers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"

#include <string>

namespace Quillo {

class CanvasGroup;
class Image;
class Label;
class ParticleEmitter;

/// Greets the player in each city he walks into, on a band in the colour of the gang that holds it; and plays the
/// longer sequence in which his own gang takes a city over.
class CityTransitionBanner final : public Component {
public:
    float m_showHideDuration = 0.3f;  ///< Seconds of each entry and exit.
    float m_visibleDuration = 1.5f;   ///< Seconds that a city's banner stays.
    float m_xSmallOffset = 0;         ///< Canvas pixels: the texts drift from minus this to this while they show.
    float m_xBigOffset = 0;           ///< Where the texts wait, at minus this, and where they leave to.
    float m_ySizeDelta = 0;           ///< The band's open height.
    Handle<Label> m_welcomeText;
    Handle<Label> m_cityText;
    Handle<Image> m_maskImg;  ///< The band, which clips what it holds.
    Handle<Image> m_gangLogoImg;
    Handle<Image> m_gangLogoIcon;  ///< On the logo, which takes the gang's colour.
    Handle<CanvasGroup> m_gangLogoGroup;
    Vec2 m_logoYOffOnPoses;             ///< The logo's heights: x hidden, y shown.
    Handle<Image> m_claimOverColorImg;  ///< The player's gang, sweeping over the band.
    Handle<ParticleEmitter> m_claimPS;  ///< Optional.
    Handle<Label> m_claimedText;
    /// Optional: drawn behind the claimed label, whose place, scale and fade it follows.
    Handle<Image> m_claimedPlate;
    Color m_claimBlinkColor;
    /// Optional: trims inside the band, in the colour of the city that it names, so that a city reads as itself
    /// whichever gang holds it.
    std::vector<Handle<Image>> m_cityTrims;
    Dictionary<std::string, Color> m_cityColors;  ///< By the city's name.

    /// Ignored while a city is being claimed.
    void ShowCityTransition(const std::string& cityName, int gangIndex);
    /// For the city of the tile where the player stands.
    void OnClaimCurrentTerritory();
    void HideInstant();

    /// While a claim runs, city banners are refused.
    bool IsLocked() const { return m_lockCityTransitionAnimation; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ResetValues();
    bool Dress(const std::string& cityName, int gangIndex);
    Tween OpenBand(bool closesAfterwards);
    Tween ShowText(Label& text, float delay, bool leavesAfterwards);
    Tween LeaveText(Label& text);
    Tween RaiseLogo(bool lowersAfterwards);
    Routine ClaimCR(std::string cityName, int gangIndex);

    Tween m_maskSeq;
    Tween m_welcomeSeq;
    Tween m_citySeq;
    Tween m_logoSeq;
    float m_claimedTextHeight = 0;
    float m_claimedPlateAlpha = 1;  ///< As authored; the plate fades with the label from it.
    bool m_lockCityTransitionAnimation = false;
};

}  // namespace Quillo
