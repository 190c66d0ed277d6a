/*
 * Times the player's stay in an upgrade zone and asks for the popup when the wait is over. Derived
 * zones call ResetPopupTimer on entry and TryShowPopup during the stay; each step shortens
 * m_popupTimer, and the marker fills to match. m_hasAskedForPopup limits a stay to one request,
 * while m_isPopupShown remembers that a popup must be closed again.
 */
#include "game/world/upgrades/upgradable_element.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/interactive_marker.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

constexpr int kFirstChapterWithUpgrades = 3;
constexpr int kFirstObjectiveWithUpgrades = 4;

float TimeToOpenPopup() { return ApplicationManager::Config().idleArcade.timeToOpenUpgradePopup; }

}  // namespace

bool UpgradableElement::CanShowPopup() const
{
    const GameDatas& datas = ApplicationManager::Datas();
    // The configuration decides which measure of progress counts; the other one is not looked at.
    if (ApplicationManager::Config().idleArcade.useObjectiveSystem)
        return datas.objectiveIndex() >= kFirstObjectiveWithUpgrades;
    return datas.TutorialChapterIndex() >= kFirstChapterWithUpgrades || datas.haveCompleteTutorial();
}

void UpgradableElement::TryShowPopup()
{
    if (!CanShowPopup()) {
        // Holds the wait at its full length, so that it starts only once popups are allowed.
        ResetPopupTimer();
    } else if (!m_hasAskedForPopup) {
        SetPopupTimer(m_popupTimer - Time::Delta());
        // SetPopupTimer has just set this flag if the time ran out.
        if (m_hasAskedForPopup) {
            // Set before the event, so that a HidePopup called by a listener still closes the
            // popup.
            m_isPopupShown = true;
            onPopupShouldShow.Raise(*this);
        }
    }
}

void UpgradableElement::Upgrade(IUpgradable& upgradable)
{
    // Compares addresses, so an equal line from another zone does not count.
    if (std::ranges::any_of(m_upgradableList, [&](const auto& line) { return line.get() == &upgradable; }))
        upgradable.Upgrade();
}

void UpgradableElement::OnEnable() { TakeMarker(); }

void UpgradableElement::TakeMarker()
{
    // Both OnEnable and SetPopupTimer come here, and a second marker would leave the first one
    // unreturned.
    if (m_interactiveMarker)
        return;
    m_interactiveMarker = InteractiveMarkerPool::Take();
    if (m_interactiveMarker) {
        m_interactiveMarker->Init(&GetTransform());
        m_interactiveMarker->m_uiFollower->BelongTo(&Figure());
    }
}

void UpgradableElement::OnDisable()
{
    HidePopup();
    InteractiveMarkerPool::PutBack(m_interactiveMarker);
    // Emptied so that TakeMarker fetches a new one when the zone is enabled again.
    m_interactiveMarker = {};
}

void UpgradableElement::HidePopup()
{
    // Clears the flag before raising, so each shown popup is closed once, even if a listener calls
    // back.
    if (std::exchange(m_isPopupShown, false))
        onPopupShouldHide.Raise();
}

void UpgradableElement::SetPopupTimer(float seconds)
{
    m_popupTimer = seconds;
    m_hasAskedForPopup = seconds <= 0;
    // With no time to wait the marker is full at once.
    const float wait = TimeToOpenPopup();
    // A zone enabled before the pool was made takes its marker now.
    if (IsEnabled() && GetObject().IsActive())
        TakeMarker();
    // With a wait of 2 seconds and 0.5 left, the fill is 1 - 0.25 = 0.75.
    if (m_interactiveMarker)
        m_interactiveMarker->SetLoadFill(wait > 0 ? 1 - seconds / wait : 1, false);
}

bool UpgradableElement::IsPlayer(const Collider& collider)
{
    return collider.GetObject().Find<PlayerCharacter>() != nullptr;
}

Int2 UpgradableElement::TilePosition() const { return TilemapUtilities::WorldPosToTilePos(GetTransform().Position()); }

void UpgradableElement::ResetPopupTimer()
{
    SetPopupTimer(TimeToOpenPopup());
    // With a wait of 0 SetPopupTimer has just set this flag, and TryShowPopup would never ask.
    // Cleared, it lets the next step ask at once.
    m_hasAskedForPopup = false;
}

}  // namespace Quillo
