/*
 * Runs two animations on one set of widgets: a short greeting with a city's name, and a longer
 * claim in which the player's colour sweeps over the band. Both go through ResetValues, which
 * stops the kept tweens and puts the widgets at their starting places, then through Dress for
 * texts and colours, and then start the same entry tweens. The greeting's tweens carry their own
 * exits and the last of them hides the object. The claim is a coroutine that starts each stage
 * after a timed wait, and it holds a lock that makes ShowCityTransition return at once.
 */
#include "game/ui/main_scene/city_transition_banner.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

#include <cctype>

namespace Quillo {
namespace {

constexpr float kSweepStart = -1500;  ///< Where the player's band waits, left of the screen.
// The claimed text slides from this x to 0.
constexpr float kClaimedTextStart = -300;
constexpr float kLateStart = 0.1f;  ///< Seconds by which the city's name and the logo follow.
// Seconds from the start of the entries to the sweep. With the default 0.3 second entry, the late
// ones end at 0.1 + 0.3 = 0.4, so the dressed band rests for another 0.4.
constexpr float kClaimEntry = 0.8f;
constexpr float kSweepTime = 0.2f;
constexpr float kClaimedSlideTime = 0.4f;
constexpr float kLogoFallTime = 0.7f;
// The x is where the falling logo ends; the y is added to its shown height.
constexpr Vec2 kLogoFall{200, -100};
constexpr float kLogoFallAngle = -45;
// As long as the claimed text's slide, so the text has arrived when it is punched.
constexpr float kPunchWait = 0.4f;
constexpr Vec3 kClaimPunch{0.35f};
constexpr float kClaimPunchTime = 0.4f;
// One way of the blink; two yoyo loops make it 0.4 seconds there and back.
constexpr float kBlinkHalf = 0.2f;
constexpr float kClaimHold = 2;

// Works byte by byte on its own copy. The cast matters because toupper is undefined for negative
// values, which a plain char can hold for bytes above 127.
std::string Upper(std::string text)
{
    for (char& letter : text)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// Null when the index is outside the gang array, which callers use as their test for an unknown
// gang.
const GangInfo* GangAt(int index) { return TryAt(ApplicationManager::Assets().gangInfoArray, index); }

}  // namespace

// Records the authored height and opacity before any animation changes them; ClaimCR and
// OnLateUpdate start from these values.
void CityTransitionBanner::OnCreate()
{
    m_claimedTextHeight = m_claimedText->GetRect().AnchoredPosition().y;
    if (m_claimedPlate)
        m_claimedPlateAlpha = m_claimedPlate->m_color.a;
}

// The plate copies the label instead of having tweens of its own, so every slide, punch and fade
// given to the label moves both. The opacities are multiplied: a plate authored at 0.5 under a
// label at 0.4 is drawn at 0.2.
void CityTransitionBanner::OnLateUpdate()
{
    if (!m_claimedPlate)
        return;
    const Label& claimed = *m_claimedText;
    m_claimedPlate->GetObject().SetActive(claimed.GetObject().IsActiveSelf());
    RectTransform& plate = m_claimedPlate->GetRect();
    plate.SetAnchoredPosition(claimed.GetRect().AnchoredPosition());
    m_claimedPlate->GetTransform().SetLocalScale(claimed.GetTransform().LocalScale());
    m_claimedPlate->m_color.a = m_claimedPlateAlpha * claimed.m_color.a;
}

void CityTransitionBanner::OnDisable()
{
    // A claim that is cut short, by the map say, must not keep city banners away for good.
    m_lockCityTransitionAnimation = false;
    // The kept tweens are stopped here as well, because the object can be disabled without going
    // through HideInstant.
    ResetValues();
    GetObject().SetActive(false);
}

// Replaces a greeting that is still running. With the default times the band and the welcome text
// end after 2.1 seconds, the logo after 2.0 and the city's name after 2.2.
void CityTransitionBanner::ShowCityTransition(const std::string& cityName, int gangIndex)
{
    if (m_lockCityTransitionAnimation)
        return;
    // Comes before the gang check, so an unknown gang leaves the banner hidden and not showing the
    // previous city.
    HideInstant();
    if (!GangAt(gangIndex)) {
        Log::Error("City banner: gang {} of {} is unknown", gangIndex, cityName);
        return;
    }
    GetObject().SetActive(true);
    if (m_claimPS)
        m_claimPS->Stop();
    // The claimed text belongs to the claim only, and ResetValues does not touch it.
    m_claimedText->GetObject().SetActive(false);
    Dress(cityName, gangIndex);

    m_maskSeq = OpenBand(true);
    m_welcomeSeq = ShowText(*m_welcomeText, 0, true);
    // The name starts kLateStart after the welcome text and takes the same steps, so it finishes
    // last and is the one that hides the banner.
    m_citySeq = ShowText(*m_cityText, kLateStart, true).OnComplete(this, [this] { HideInstant(); });
    m_logoSeq = RaiseLogo(true);
}

// Finds the city through the tile's zone index on the city layer. A missing tilemap, tile or layer
// and an index out of range all end in the same error, before anything on screen changes.
void CityTransitionBanner::OnClaimCurrentTerritory()
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    const Tile* tile = tilemap ? tilemap->FindTile(ApplicationManager::Datas().playerTilePosition()) : nullptr;
    const int index = tile ? tile->ZoneIn(kCityLayer) : -1;
    const ZoneLayer* cities = tilemap ? TryAt(tilemap->zoneLayers, kCityLayer) : nullptr;
    if (!cities || index < 0 || index >= int(cities->zones.size())) {
        Log::Error("city Index {} not found", index);
        return;
    }
    ResetValues();
    GetObject().SetActive(true);
    const TileZone& city = (*cities)[index];
    // The zone's integer value serves as the gang index, so the band first opens in the colour of
    // the gang recorded for the zone.
    StartRoutine(ClaimCR(city.zoneName, city.zoneIntValue));
}

void CityTransitionBanner::HideInstant()
{
    ResetValues();
    GetObject().SetActive(false);
}

// Brings back the state that the entry tweens assume, since they set targets but mostly no
// starting values. Each tween is killed before its widget is placed, otherwise it could go on
// writing over the reset value.
void CityTransitionBanner::ResetValues()
{
    m_maskSeq.Kill();
    m_maskImg->GetRect().SetHeight(0);
    m_welcomeSeq.Kill();
    m_citySeq.Kill();
    // Only x changes; each text keeps its authored height.
    for (Label* text : {m_welcomeText.Get(), m_cityText.Get()})
        text->GetRect().SetAnchoredPosition({-m_xBigOffset, text->GetRect().AnchoredPosition().y});
    m_logoSeq.Kill();
    m_gangLogoImg->GetRect().SetAnchoredPosition({0, m_logoYOffOnPoses.x});
    // The claim turns, moves and fades the logo, so rotation and group opacity have to be undone
    // for the next greeting.
    m_gangLogoImg->GetTransform().SetLocalRotation(Quat());
    m_gangLogoGroup->m_alpha = 1;
    m_claimOverColorImg->GetRect().SetAnchoredPosition({kSweepStart, 0});
}

// Looks up both gangs before it changes a widget, so a false result leaves the previous look
// whole. Gang 0 is the player's, and its colour goes to the sweeping image.
bool CityTransitionBanner::Dress(const std::string& cityName, int gangIndex)
{
    const GangInfo* gang = GangAt(gangIndex);
    const GangInfo* players = GangAt(0);
    if (!gang || !players) {
        Log::Error("City banner: gang {} of {} is unknown", gangIndex, cityName);
        return false;
    }
    m_cityText->SetText(Upper(cityName));
    // Looked up by the name as given, not in the upper case that the label shows, so the keys must
    // match the zone's spelling. A city without a colour has its trims hidden.
    const Color* trim = m_cityColors.Find(cityName);
    for (const Handle<Image>& each : m_cityTrims) {
        each->GetObject().SetActive(trim != nullptr);
        if (trim)
            each->m_color = *trim;
    }
    m_maskImg->m_color = gang->gangColor;
    m_gangLogoImg->m_color = gang->gangColor;
    m_gangLogoIcon->m_sprite = gang->gangIcon;
    m_gangLogoImg->GetObject().SetActive(bool(gang->gangIcon));
    m_claimOverColorImg->m_color = players->gangColor;
    return true;
}

// Animates the height alone and keeps the current width. With the defaults, opening, holding and
// closing take 0.3 + 1.5 + 0.3 = 2.1 seconds; without the closing part the band stays open until
// ClaimCR shuts it.
Tween CityTransitionBanner::OpenBand(bool closesAfterwards)
{
    RectTransform& band = m_maskImg->GetRect();
    const float width = band.Size().x;
    TweenSequence sequence = Tweens::Sequence(this).Append(
        Tweens::Resize(&band, {width, m_ySizeDelta}, m_showHideDuration).SetEase(Ease::OutQuad));
    if (closesAfterwards) {
        sequence.AppendInterval(m_visibleDuration)
            .Append(Tweens::Resize(&band, {width, 0}, m_showHideDuration).SetEase(Ease::InQuad));
    }
    return sequence;
}

// Expects the text at minus m_xBigOffset, where ResetValues left it. A greeting stops first at
// minus m_xSmallOffset and drifts across to plus m_xSmallOffset, while a claim brings the text to
// rest at 0.
Tween CityTransitionBanner::ShowText(Label& text, float delay, bool leavesAfterwards)
{
    RectTransform& rect = text.GetRect();
    text.m_color.a = 0;
    const float restingX = leavesAfterwards ? -m_xSmallOffset : 0;
    TweenSequence sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Fade(&text, 1, m_showHideDuration).SetEase(Ease::Linear))
            .Insert(delay, Tweens::AnchoredMove(&rect, Axis::X, restingX, m_showHideDuration).SetEase(Ease::Linear));
    if (leavesAfterwards) {
        sequence.Append(Tweens::AnchoredMove(&rect, Axis::X, m_xSmallOffset, m_visibleDuration).SetEase(Ease::Linear))
            .Append(LeaveText(text));
    }
    return sequence;
}

// Shared by the end of a greeting and the end of a claim; slides and fades at the same time.
Tween CityTransitionBanner::LeaveText(Label& text)
{
    return Tweens::Sequence(this)
        .Append(Tweens::AnchoredMove(&text.GetRect(), Axis::X, m_xBigOffset, m_showHideDuration).SetEase(Ease::Linear))
        .Join(Tweens::Fade(&text, 0, m_showHideDuration).SetEase(Ease::Linear));
}

Tween CityTransitionBanner::RaiseLogo(bool lowersAfterwards)
{
    RectTransform& logo = m_gangLogoImg->GetRect();
    TweenSequence sequence =
        Tweens::Sequence(this)
            .AppendInterval(kLateStart)
            .Append(
                Tweens::AnchoredMove(&logo, Axis::Y, m_logoYOffOnPoses.y, m_showHideDuration).SetEase(Ease::OutQuad));
    if (lowersAfterwards) {
        // Shortened by twice the late start so that the logo is down before the band has shut: by
        // default it drops from 1.7 to 2.0 seconds, and the band closes from 1.8 to 2.1. This
        // needs an m_visibleDuration of at least 0.2.
        sequence.AppendInterval(m_visibleDuration - 2 * kLateStart)
            .Append(
                Tweens::AnchoredMove(&logo, Axis::Y, m_logoYOffOnPoses.x, m_showHideDuration).SetEase(Ease::InQuad));
    }
    return sequence;
}

// The name is taken by value because a coroutine keeps its parameters across waits, whereas a
// reference would depend on the zone staying in place. With the default times the whole claim
// lasts 0.8 + 0.4 + 2 + 0.3 = 3.5 seconds.
Routine CityTransitionBanner::ClaimCR(std::string cityName, int gangIndex)
{
    // Set before the first wait, so a greeting asked for at any later stage is turned away.
    m_lockCityTransitionAnimation = true;
    if (m_claimPS)
        m_claimPS->Stop();
    Label& claimed = *m_claimedText;
    RectTransform& claimedRect = claimed.GetRect();
    claimed.GetObject().SetActive(true);
    claimed.m_color.a = 0;
    claimedRect.SetAnchoredPosition({kClaimedTextStart, m_claimedTextHeight});
    if (!Dress(cityName, gangIndex)) {
        // The early exit has to give the lock back too, or greetings would stay refused.
        m_lockCityTransitionAnimation = false;
        HideInstant();
        co_return;
    }
    m_maskSeq = OpenBand(false);
    m_welcomeSeq = ShowText(*m_welcomeText, 0, false);
    m_citySeq = ShowText(*m_cityText, kLateStart, false);
    m_logoSeq = RaiseLogo(false);
    co_await Seconds(kClaimEntry);

    Tweens::AnchoredMove(&m_claimOverColorImg->GetRect(), Axis::X, 0, kSweepTime).SetEase(Ease::Linear);
    Tweens::Fade(&claimed, 1, kSweepTime).SetEase(Ease::Linear);
    Tweens::AnchoredMove(&claimedRect, Axis::X, 0, kClaimedSlideTime).SetEase(Ease::Linear);
    // The entry sequence is stopped before the fall begins, so two tweens do not drive the same
    // rectangle.
    m_logoSeq.Kill();
    RectTransform& logo = m_gangLogoImg->GetRect();
    m_logoSeq =
        Tweens::Sequence(this)
            .Append(Tweens::AnchoredMove(&logo, kLogoFall + Vec2(0, m_logoYOffOnPoses.y), kLogoFallTime)
                        .SetEase(Ease::OutQuad))
            .Join(
                Tweens::LocalRotate(&logo.GetTransform(), {0, 0, kLogoFallAngle}, kLogoFallTime).SetEase(Ease::OutQuad))
            .Join(Tweens::Fade(m_gangLogoGroup, 0, kLogoFallTime).SetEase(Ease::Linear));
    // The fall lasts 0.7 seconds, so the logo is still dropping and fading for 0.3 seconds after
    // the punch starts.
    co_await Seconds(kPunchWait);

    Tweens::PunchScale(&claimed.GetTransform(), kClaimPunch, kClaimPunchTime, 5, 0.8f);
    for (Graphic* blinking : {static_cast<Graphic*>(&claimed), static_cast<Graphic*>(m_claimOverColorImg.Get())})
        Tweens::Tint(blinking, m_claimBlinkColor, kBlinkHalf).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
    if (m_claimPS)
        m_claimPS->Play();
    co_await Seconds(kClaimHold);

    RectTransform& band = m_maskImg->GetRect();
    // Takes over the handle of the opening tween, which ended long before, so that ResetValues can
    // stop the closing one.
    m_maskSeq = Tweens::Resize(&band, {band.Size().x, 0}, m_showHideDuration).SetEase(Ease::InQuad);
    m_welcomeSeq = LeaveText(*m_welcomeText);
    m_citySeq = LeaveText(*m_cityText);
    Tweens::AnchoredMove(&claimedRect, Axis::Y, m_logoYOffOnPoses.x, m_showHideDuration).SetEase(Ease::InQuad);
    // Waits for the exits just started, which all last m_showHideDuration; hiding at once would
    // cut them off.
    co_await Seconds(m_showHideDuration);

    m_lockCityTransitionAnimation = false;
    HideInstant();
}

}  // namespace Quillo
